#pragma once

#include "platform/gps.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace cm {
class ScrollManage;
}

namespace Ui {
class gps_Information_Widget;
}

namespace settings {

/// Shows what the GPS receiver reports, from its next refresh on and only while visible. It takes
/// over its form.
class GpsInformationWidget : public QWidget
{
    Q_OBJECT

public:
    GpsInformationWidget(QWidget *parent, Ui::gps_Information_Widget *ui);
    ~GpsInformationWidget() override;

    void retranslate();

signals:
    void back();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_back_btn_clicked();
    void onNmeaInfoRefresh(kmnmINFO info);

private:
    void updateAll();
    void updateSatellites();
    void compactLabels();
    /// Shrinks a caption to its text and moves the value up to it.
    static void compactLabel(QLabel *caption, QLabel *value, int gap, int dy);

    std::unique_ptr<Ui::gps_Information_Widget> m_ui;
    std::unique_ptr<cm::ScrollManage> m_scrollManage;
};

} // namespace settings
