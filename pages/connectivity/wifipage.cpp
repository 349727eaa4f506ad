#include "pages/connectivity/wifipage.h"
#include "ui_wifipage.h"

#include "common/beep.h"
#include "common/log.h"
#include "common/setting.h"
#include "common/widgets.h"
#include "platform/devices.h"
#include "platform/panels.h"
#include "platform/translator.h"
#include "platform/wifi.h"

#include <QThread>

namespace settings {
namespace {

using AndroidAutoServiceNS::AndroidAutoService;
using appleservice::CarPlayService;
using kmdevice::DeviceManager;

constexpr char PasswordKey[] = "wifi_pwd";
constexpr char PasswordFile[] = "/media/flash/nvm/never/keeped.ini"; // Outlasts a factory reset.

constexpr int ApplyDelayMs = 1000;
constexpr int RestartDelayMs = 3500;
constexpr int EnableDelayMs = 2000;
constexpr int RestartPauseUs = 50;
constexpr int NoticeMs = 3000;

enum Answer { TurnOff, KeepOn };

WifiControl *wifi() { return WifiControl::getInstance(); }

} // namespace

c20_060_setup_wifi_info_widget::c20_060_setup_wifi_info_widget(QWidget *parent,
                                                               Ui::c20_060_setup_wifi_info *ui)
    : TranslatedWidget(parent)
    , m_ui(ui)
    , m_popup(new cm::bPopup(parent->parentWidget()))
{
    m_ui->setupUi(this);
    init();
    Page::retranslateUi();
    initTimer(m_applyTimer, ApplyDelayMs, &Page::resetWiFiPW);
    initTimer(m_restartTimer, RestartDelayMs, &Page::onDelayDisableWifi);
    initTimer(m_enableTimer, EnableDelayMs, &Page::onDelayEnableWifi);
}

c20_060_setup_wifi_info_widget::~c20_060_setup_wifi_info_widget() { delete m_popup; }

void c20_060_setup_wifi_info_widget::init()
{
    letTouchesThrough({m_ui->Txt_01_label, m_ui->Txt_02_label, m_ui->Txt_03_label,
                       m_ui->Txt_04_label, m_ui->Icn_item_02_arrow});
    m_ui->Key_item_01_toggle->setCheckable(true);
    m_popup->hide();

    connect(wifi(), &WifiControl::wifiOnOffChanged, this, &Page::onWifiSwitchChanged);
    connectClicks(this, {
                            {m_ui->Key_item_01_toggle, &Page::onWifiPowerClicked},
                            {m_ui->Key_item_02, &Page::onDeviceListCLicked},
                            {m_ui->Key_item_03, &Page::onResetPassword},
                        });
    connect(store(), &mem::SettingsUtil::WifiOffOn, this, &Page::on_wifi_offon);
}

void c20_060_setup_wifi_info_widget::initTimer(QTimer &timer, int intervalMs, void (Page::*step)())
{
    timer.setSingleShot(true);
    timer.setInterval(intervalMs);
    connect(&timer, &QTimer::timeout, this, step);
}

void c20_060_setup_wifi_info_widget::retranslateUi()
{
    setTexts({
        {m_ui->Txt_03_label, Text::PasswordReset},
        {m_ui->Txt_04_label, Text::DeviceList},
        {m_ui->Txt_02_label, Text::Password},
    });
}

void c20_060_setup_wifi_info_widget::showEvent(QShowEvent *)
{
    retranslateUi();
    onWifiSwitchChanged(wifi()->isEnable());
    updatewifiPwd();
}

// Leaving the page withdraws an open question, and Wi-Fi stays on.
void c20_060_setup_wifi_info_widget::hideEvent(QHideEvent *) { hidePopup(); }

void c20_060_setup_wifi_info_widget::onWifiSwitchChanged(bool st)
{
    m_ui->Key_item_01_toggle->setChecked(st);
}

void c20_060_setup_wifi_info_widget::onWifiPowerClicked()
{
    keyClick();
    on_wifi_offon();
}

void c20_060_setup_wifi_info_widget::on_wifi_offon()
{
    LOG_DEBUG << "wifi";
    if (!wifi()->isEnable())
        wifi()->enable(false);
    else if (DeviceManager::instance()->isWiFiCPAttach())
        askBeforeDropping(Phone::CarPlay);
    else if (DeviceManager::instance()->isWifiAAConnected())
        askBeforeDropping(Phone::AndroidAuto);
    else
        wifi()->disable();
}

void c20_060_setup_wifi_info_widget::askBeforeDropping(Phone phone)
{
    m_phoneInQuestion = phone;
    const Text question =
        phone == Phone::CarPlay ? Text::WifiUsedByCarPlay : Text::WifiUsedByAndroidAuto;
    m_popup->setTitleText(translate(question), true);
    m_popup->setBtnText({translate(Text::WifiTurnOff), translate(Text::WifiKeepOn)});
    m_popup->raise();
    m_popup->show();
    // The test station can ask again while the popup shows.
    connect(m_popup, &cm::bPopup::btnClicked, this, &Page::onPopupClicked, Qt::UniqueConnection);
}

void c20_060_setup_wifi_info_widget::onPopupClicked(int index)
{
    if (index == TurnOff || index == KeepOn)
        keyClick();
    if (index == TurnOff) {
        wifi()->disable();
        dropPhone();
        onWifiSwitchChanged(false);
    } else {
        onWifiSwitchChanged(wifi()->isEnable()); // It may have gone off under the question.
    }
    hidePopup();
}

void c20_060_setup_wifi_info_widget::dropPhone()
{
    if (m_phoneInQuestion == Phone::CarPlay)
        CarPlayService::instance()->disconnectActivedDevice();
    else
        AndroidAutoService::instance()->disconnectAADevice();
}

void c20_060_setup_wifi_info_widget::showPopup(const QString &text)
{
    m_popup->setTitleText(text, false);
    m_popup->setTimeout(NoticeMs);
    m_popup->raise();
    m_popup->show();
}

void c20_060_setup_wifi_info_widget::hidePopup()
{
    m_popup->hide();
    disconnect(m_popup, &cm::bPopup::btnClicked, this, &Page::onPopupClicked);
}

void c20_060_setup_wifi_info_widget::onDeviceListCLicked()
{
    keyClick();
    emit reqDevicelistUi();
}

void c20_060_setup_wifi_info_widget::updatewifiPwd()
{
    showPassword(QString::fromStdString(wifi()->getWifiPassword()));
}

void c20_060_setup_wifi_info_widget::showPassword(const QString &password)
{
    m_ui->Txt_02_label->setText(translate(Text::Password) + ":" + password);
}

void c20_060_setup_wifi_info_widget::onResetPassword()
{
    AndroidAutoService::instance()->disconnectAADevice();
    keyClick();
    m_newPassword = wifi()->createRandomPwd();
    m_applyTimer.start();
    mem::SettingsExe().setOtherPathValue(PasswordKey, PasswordFile, DEFAULT_WIFI_PASSWORD,
                                         m_newPassword, true);
    showPassword(m_newPassword);
}

void c20_060_setup_wifi_info_widget::resetWiFiPW()
{
    wifi()->setWifiPwd(m_newPassword);
    m_restartTimer.start();
}

// Ends with Wi-Fi on, even if it was off before the reset.
void c20_060_setup_wifi_info_widget::onDelayDisableWifi()
{
    wifi()->disable();
    QThread::usleep(RestartPauseUs);
    wifi()->enable(false);
}

void c20_060_setup_wifi_info_widget::onDelayEnableWifi() { wifi()->enable(false); }

} // namespace settings
