/*
 * Runs the about tab with its version texts, its upgrade line and the CAN-bus and GPS pages behind
 * it. The about and GPS pages are built at first use and then kept, so the version texts are read
 * once. The upgrade line is worked out afresh at each showing and whenever DeviceManager reports a
 * change. Both pages behind the tab lead back through onShowAboutRoot().
 */
#include "plugin/root/q7setuprootpagesettings.h"
#include "ui_aboutpage.h"
#include "ui_gpspage.h"

#include "common/hostrequests.h"
#include "common/log.h"
#include "pages/device/aboutpage.h"
#include "pages/device/canbusinfopage.h"
#include "pages/device/gpspage.h"
#include "pages/device/versions.h"
#include "platform/devices.h"
#include "platform/mcu.h"

namespace settings {
namespace {

using Page = c20_060_setup_about_root_widget;
using kmdevice::DeviceManager;

constexpr int McuTestPrefixLength = 4; // Only the test station is told these characters.
constexpr int UpdateFileKinds = 3;

bool hasUpdateFile()
{
    // With |= there is no early exit, so findUpdateFile() is asked for kinds 0, 1 and 2 even after
    // a hit.
    bool found = false;
    for (int kind = 0; kind < UpdateFileKinds; ++kind)
        found |= !McuManager::instance()->findUpdateFile(kind).isEmpty();
    return found;
}

} // namespace

void Q7SetupRootPageSettings::showAboutRoot(bool)
{
    hideContainerChilds();
    if (!m_aboutPage)
        buildAboutPage();
    showUnderTab(m_aboutPage, AboutPage, false);
    // Comes after showUnderTab(), because the slot leaves the page keys alone while the page is
    // hidden.
    onUpdateAboutUpgradeItem();
}

void Q7SetupRootPageSettings::buildAboutPage()
{
    m_aboutUi = new Ui::c20_060_setup_about_root;
    m_aboutPage = keep(new Page(pageArea(), m_aboutUi));
    // A text of four characters or fewer comes out empty; ABCD12 would show as 12.
    m_aboutPage->setMcuVerItemText(
        McuManager::instance()->mcuTestVersion().mid(McuTestPrefixLength));
    m_aboutPage->setSocVerItemText(socVersion());
    m_aboutPage->setHwVerItemText(HardwareVersion);
    m_aboutPage->setSwVerItemText(SoftwareVersion);
    m_aboutPage->setSdkVerItemText(sdkVersion());

    const DeviceManager *devices = DeviceManager::instance();
    connect(m_aboutPage, &Page::trigUpgradeSwUi, this, &Root::onAboutTrigUpgradeSwUi);
    // Connected only now that m_aboutPage is set, since the slot uses it unchecked. A second
    // connection would run the slot twice for each signal.
    connect(devices, &DeviceManager::usbDiskStateChanged, this, &Root::onUpdateAboutUpgradeItem);
    connect(devices, &DeviceManager::UpdateAboutUpgradeItem, this, &Root::onUpdateAboutUpgradeItem);
    connect(m_aboutPage, &Page::canBusBoxClicked, this, &Root::onAboutCanbusClicked);
    connect(m_aboutPage, &Page::gpsInformationClicked, this, &Root::onGPSInformationClicked);
}

void Q7SetupRootPageSettings::onUpdateAboutUpgradeItem()
{
    LOG_DEBUG;
    const bool available = hasUpdateFile();
    m_aboutPage->setSwUpgradeItemVisible(available);

    // A disk can come and go while the page keys belong to another page.
    if (m_aboutPage->isHidden())
        return;
    if (available)
        showSetupPageKeyWidget();
    else
        hideSetupPageKeyWidget();
}

void Q7SetupRootPageSettings::onAboutTrigUpgradeSwUi() { postTouch(Qx::TouchUpgrade); }

void Q7SetupRootPageSettings::onAboutCanbusClicked()
{
    prepareSubPage(m_canbusInfoPage, pageArea(), &CanbusInfo::bcakClickSig, &Root::onShowAboutRoot);
    LOG_DEBUG;
    m_canbusInfoPage->show();
}

void Q7SetupRootPageSettings::showGPSInformationReset(bool)
{
    LOG_DEBUG;
    hideContainerChilds();
    if (!m_gpsPage) {
        m_gpsUi = new Ui::gps_Information_Widget;
        m_gpsPage = keep(new GpsInformationWidget(pageArea(), m_gpsUi));
        connect(m_gpsPage, &GpsInformationWidget::back, this, &Root::onShowAboutRoot);
    }
    // Passes AboutPage, since the GPS page belongs to the about tab.
    showUnderTab(m_gpsPage, AboutPage, false);
    LOG_DEBUG;
}

bool Q7SetupRootPageSettings::backOnAboutPage() { return anyVisible(m_canbusInfoPage, m_gpsPage); }

void Q7SetupRootPageSettings::retranslateAboutTab()
{
    if (m_gpsPage)
        m_gpsPage->retranslate();
    retranslate(m_aboutPage);
}

} // namespace settings
