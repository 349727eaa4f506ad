#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

class changeLogoTool;

namespace Ui {
class ChangeLogo;
}

namespace settings {

/// Offers a picture from a USB disk as the boot logo; the root keeps it. After Change the page
/// stays busy for good, as the unit restarts once the logo is written.
class ChangeLogo : public QWidget
{
    Q_OBJECT

public:
    explicit ChangeLogo(QWidget *parent);
    ~ChangeLogo() override;

    void retranslateUi();

signals:
    void trigShowGeneralRoot();
    void back();

public slots:
    void onBackClicked() { emit trigShowGeneralRoot(); }

protected:
    void showEvent(QShowEvent *) override { retranslateUi(); }

private slots:
    void on_Key_Change_clicked();
    void on_Key_back_clicked();
    void onChangeLogo();
    void onUsbDiskChanged(bool connected);

private:
    void init();
    void loadImage();
    void setBusyViewVisible(bool visible);

    std::unique_ptr<Ui::ChangeLogo> m_ui;
    changeLogoTool *m_writer;
    QImage m_logo;
    bool m_writing = false;
};

} // namespace settings
