#pragma once

#include "common/translatedwidget.h"

#include <QPointer>
#include <QTimer>

namespace cm {
class bPopup;
}

namespace Ui {
class c20_060_setup_tab;
class c20_060_setup_wifi_info;
} // namespace Ui

namespace settings {

/// The Wi-Fi tab's page, which works the service itself. The root owns the form.
///
/// The popup is a child of the parent's parent, so that it covers the tab bar too, but it is closed
/// and deleted with the page.
class c20_060_setup_wifi_info_widget : public TranslatedWidget
{
    Q_OBJECT

public:
    c20_060_setup_wifi_info_widget(QWidget *parent, Ui::c20_060_setup_wifi_info *ui);
    ~c20_060_setup_wifi_info_widget() override;

    void retranslateUi() override;
    void updatewifiPwd();
    /// A notice without buttons, which goes away by itself.
    void showPopup(const QString &text);
    void hidePopup();
    void initTabWidget(Ui::c20_060_setup_tab *) {}

public slots:
    void onWifiSwitchChanged(bool st);
    void onWifiPowerClicked();
    /// Switches Wi-Fi over, but asks first if a projected phone depends on it.
    void on_wifi_offon();
    void onPopupClicked(int index);
    void onDeviceListCLicked();

    // The steps of a password reset.
    void onResetPassword();
    void resetWiFiPW();
    void onDelayDisableWifi();
    void onDelayEnableWifi();

signals:
    void reqDevicelistUi();
    void tabClicked(int index);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    using Page = c20_060_setup_wifi_info_widget;

    enum class Phone { CarPlay, AndroidAuto };

    void init();
    void initTimer(QTimer &timer, int intervalMs, void (Page::*step)());
    void askBeforeDropping(Phone phone);
    void dropPhone();
    void showPassword(const QString &password);

    Ui::c20_060_setup_wifi_info *m_ui;
    QPointer<cm::bPopup> m_popup;
    Phone m_phoneInQuestion = Phone::CarPlay;
    QString m_newPassword;
    QTimer m_applyTimer;
    QTimer m_restartTimer;
    QTimer m_enableTimer; // Nothing starts it.
};

} // namespace settings
