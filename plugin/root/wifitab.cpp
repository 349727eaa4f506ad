/*
 * Shows the Wi-Fi information page, which is built and connected on the first visit only, so that
 * later visits add no second connection. A request for the device list is passed on through
 * postTouch().
 */
#include "plugin/root/q7setuprootpagesettings.h"
#include "ui_wifipage.h"

#include "common/hostrequests.h"
#include "pages/connectivity/wifipage.h"

namespace settings {
namespace {

using Page = c20_060_setup_wifi_info_widget;

} // namespace

void Q7SetupRootPageSettings::showWifiInfo(bool scrollTab)
{
    hideContainerChilds();
    if (!m_wifiPage) {
        buildPage(m_wifiPage, m_wifiUi);
        connect(m_wifiPage, &Page::reqDevicelistUi, this, &Root::onShowWifiRootPage);
        connect(m_wifiPage, &Page::tabClicked, this, &Root::onPageChanged);
    }
    showUnderTab(m_wifiPage, WifiTabPage, scrollTab);
}

void Q7SetupRootPageSettings::onShowWifiRootPage() { postTouch(Qx::TouchWifiDeviceList); }

} // namespace settings
