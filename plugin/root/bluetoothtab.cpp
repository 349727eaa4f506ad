/*
 * Runs the Bluetooth tab: the page's switches go straight to the Bluetooth service, and
 * onBtCarPlayAaChanged() reads the service and the connected phones back into the page. That
 * refresh runs at every showing and whenever CarPlay or Android Auto comes or goes. The reset page
 * is made anew for each request, unlike the tab's own page, which is kept.
 */
#include "plugin/root/q7setuprootpagesettings.h"
#include "ui_bluetoothpage.h"

#include "pages/connectivity/bluetoothpage.h"
#include "pages/connectivity/pairingresetdialog.h"
#include "platform/bluetooth.h"
#include "platform/devices.h"

#include <utility>

namespace settings {
namespace {

using Page = c20_060_setup_bt_root_widget;
using kmdevice::DeviceManager;

bt::BtService *bluetooth() { return bt::BtService::instance(); }

} // namespace

void Q7SetupRootPageSettings::showBtRoot(bool scrollTab)
{
    hideContainerChilds();
    if (!m_btPage)
        buildBtPage();
    // Needs the page to exist, so it follows the build, and it runs before the showing so that no
    // old switch states appear.
    onBtCarPlayAaChanged();
    showUnderTab(m_btPage, BtPage, scrollTab);
    showSetupPageKeyWidget();
}

void Q7SetupRootPageSettings::buildBtPage()
{
    buildPage(m_btPage, m_btUi);
    connect(m_btPage, &Page::trigConnectionToggle, this, &Root::onBtTrigConnectionToggle);
    connect(m_btPage, &Page::trigAutoConnectToggle, this, &Root::onBtTrigAutoConnectToggle);
    connect(m_btPage, &Page::trigAutoAnswerToggle, this, &Root::onBtTrigAutoAnswerToggle);
    connect(m_btPage, &Page::trigReqClearRecordsUi, this, &Root::onBtTrigReqClearRecordsUi);

    const DeviceManager *devices = DeviceManager::instance();
    connect(devices, &DeviceManager::carplayAttach, this, &Root::onBtCarPlayAaChanged);
    connect(devices, &DeviceManager::androidAutoStateChanged, this, &Root::onBtCarPlayAaChanged);

    // Address and name are read once, when the page is built.
    m_btPage->setBtAddressText(bluetooth()->localAddress(1, 16).toUpper());
    m_btPage->setDeviceNameText(bluetooth()->getLocalName());
}

void Q7SetupRootPageSettings::onBtTrigConnectionToggle(bool on)
{
    bluetooth()->setBtOnOff(on, true);
}

void Q7SetupRootPageSettings::onBtTrigAutoConnectToggle(bool on)
{
    bluetooth()->setBtAutoConnect(on, true);
    // Switching on also starts connecting at once; switching off makes only the setter call.
    if (on)
        bluetooth()->btAutoConnectStart();
}

void Q7SetupRootPageSettings::onBtTrigAutoAnswerToggle(bool on)
{
    bluetooth()->getBtPhoneService()->setBtPhoneAutoAnswer(on);
}

// Android Auto needs Bluetooth on and CarPlay needs it off, so either phone locks the switches.
void Q7SetupRootPageSettings::onBtCarPlayAaChanged()
{
    const bool androidAuto = DeviceManager::instance()->isAndroidAutoConnected();
    const bool carPlay = DeviceManager::instance()->isCarPlayAttach();
    const bool projected = androidAuto || carPlay;

    for (const int line : {Page::ConnectLine, Page::AutoConnectLine, Page::AutoAnswerLine})
        m_btPage->setLineEnbled(line, !projected);
    // The reset stays open under CarPlay and is barred only by Android Auto.
    m_btPage->setLineEnbled(Page::ResetLine, !androidAuto);
    m_btPage->setCarplayWarningHidden(!carPlay);

    // A projected phone decides what the switch shows: on for Android Auto, off for CarPlay alone,
    // and on if both are reported. Only the display changes here; the service is not switched.
    m_btPage->setConnectionOnOff(projected ? androidAuto : bluetooth()->getBtOnOff());
    m_btPage->setAutoConnectOnOff(bluetooth()->getBtAutoConnect());
    m_btPage->setAutoAnswerOnOff(bluetooth()->getBtPhoneService()->getBtPhoneAutoAnswer());
}

void Q7SetupRootPageSettings::onBtTrigReqClearRecordsUi()
{
    hideContainerChilds();
    m_btResetPage = new BTReset(this);
    connect(m_btResetPage, &BTReset::notifyCleanStatus, this, &Root::onBtResetProcess);
    connect(m_btResetPage, &BTReset::close_clicked, this, &Root::onShowBtRoot);
    m_btResetPage->show();
}

// Abandons a reset that is still waiting to remove the bonds.
void Q7SetupRootPageSettings::closeBtResetPage() { delete std::exchange(m_btResetPage, nullptr); }

void Q7SetupRootPageSettings::retranslateBtTab() { retranslate(m_btPage, m_btResetPage); }

} // namespace settings
