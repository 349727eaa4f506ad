#pragma once

#include <QWidget>

class QLabel;
class ScrollLabel;

namespace cm {
class IconButton;
}

namespace settings {

/// Shows which configuration the CAN-bus box has loaded, and the box's version. The root keeps it.
class CanbusInfo : public QWidget
{
    Q_OBJECT

public:
    explicit CanbusInfo(QWidget *parent);

    void retranslateUi() {}

signals:
    void bcakClickSig();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *) override {}

private slots:
    void showVersion();
    void on_back_clicked();

private:
    void init();
    void showCanInfo();

    QLabel *m_protocolLine = nullptr;
    QLabel *m_seriesLine = nullptr;
    ScrollLabel *m_modelLine = nullptr;
    QLabel *m_versionLine = nullptr;
    cm::IconButton *m_backKey = nullptr;
};

} // namespace settings
