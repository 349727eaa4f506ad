/*
 * Runs the camera tab and the guide line editor behind it. The page is filled from the settings
 * when it is built; afterwards its signals lead to slots that store the choices and, for some of
 * them, tell the camera services or the MCU. The store's signals bring changes back to the page.
 * Unlike the page, which is kept, the editor is made for each request, and
 * closeRearCameraEditPage() has to hide it before deleting it.
 */
#include "plugin/root/q7setuprootpagesettings.h"
#include "ui_camerapage.h"

#include "common/hostrequests.h"
#include "common/settingkeys.h"
#include "common/tables.h"
#include "pages/display/camerapage.h"
#include "pages/display/guidelineeditor.h"
#include "platform/camera.h"
#include "platform/display.h"
#include "platform/mcu.h"
#include "platform/station.h"

#include <utility>

namespace settings {
namespace {

using Page = c20_060_setup_camera_root_widget;
using mem::SettingsUtil;

constexpr Setting<bool> frontCameraMirrored{"Setup_Front_Camera_View", false};
constexpr Setting<bool> parkingGuide{"Setup_Parking_Assist_Guideliness", false};
// Holds a step from 1 to 5, not seconds; viewDelayName turns it into seconds.
constexpr Setting<int> viewDelay{"Camera_Delay_Sec", 1};

// The seconds that each step of the delay stands for.
constexpr const char *viewDelayName[] = {"0", "0", "0.1", "0.5", "1", "2"};
constexpr int MinViewDelay = 1;
constexpr int MaxViewDelay = 5;

// Names for the bool that tells the page's setters which camera is meant.
constexpr bool Rear = false;
constexpr bool Front = true;
constexpr int RearCameraSetup = 1;
constexpr int GuideRefreshDelayMs = 600;
constexpr int ParkingGuideFlags = 0x100;
constexpr int CameraPageOption = 16;
constexpr int GuideEditorOption = 17;

QString viewDelayText(int delay)
{
    // Step 3 becomes 0.5S and step 5 becomes 2S. Steps 0 and 1 both read 0S, and a step outside
    // the table gives an empty text.
    return hasRow(viewDelayName, delay) ? QString(viewDelayName[delay]) + 'S' : QString();
}

} // namespace

void Q7SetupRootPageSettings::showCameraRoot(bool scrollTab)
{
    hideContainerChilds();
    if (!m_cameraPage) {
        buildCameraPage();
        connectCameraPage();
    }
    showUnderTab(m_cameraPage, CameraTabPage, scrollTab);
    // Sent at each showing, not just the first, because the editor sets its own option, 17, and
    // coming back here has to set 16 again.
    cm::StatusBarControl::instance()->option_key_change(CameraPageOption);
    showSetupPageKeyWidget();
}

void Q7SetupRootPageSettings::buildCameraPage()
{
    buildPage(m_cameraPage, m_cameraUi);
    const int delay = viewDelay.read();
    m_cameraPage->setCameraInputToggle(store()->getRearInput(), Rear);
    m_cameraPage->setCameraViewReverseToggle(stored::rearCameraMirrored.read(), Rear);
    m_cameraPage->setCameraInputToggle(store()->getFrontInput(), Front);
    m_cameraPage->setCameraViewReverseToggle(frontCameraMirrored.read(), Front);
    m_cameraPage->setAssistGuideToogle(parkingGuide.read());
    m_cameraPage->setViewDelayMax(MaxViewDelay);
    m_cameraPage->setViewDelayMin(MinViewDelay);
    m_cameraPage->setViewDelay(delay);
    // Called directly, since the store's signal is not connected yet, to fill in the text for the
    // stored step.
    onCameraViewDelayChanged(delay);
}

void Q7SetupRootPageSettings::connectCameraPage()
{
    const Page *page = m_cameraPage;
    connect(page, &Page::trigCameraInputToggle, this, &Root::onCameraTrigCameraInputToggle);
    connect(page, &Page::trigFrontCameraInputToggle, this,
            &Root::onCameraTrigFrontCameraInputToggle);
    connect(page, &Page::trigCameraViewReverseToggle, this,
            &Root::onCameraTrigCameraViewReverseToggle);
    connect(page, &Page::trigFrontCameraViewReverseToggle, this,
            &Root::onCameraTrigFrontCameraViewReverseToggle);
    connect(page, &Page::trigAssistGuideToggle, this, &Root::onCameraTrigAssistGuideToggle);
    connect(page, &Page::trigAssistGuideAdjustUi, this, &Root::onCameraTrigAssistGuideAdjustUi);
    connect(page, &Page::trigViewDelayValue, this, &Root::onCameraTrigViewDelayValue);
    connect(page, &Page::trigCameraPowerToggle, this, &Root::onCameraTrigCameraPowerToggle);
    connect(page, &Page::trigFrontCameraPowerToggle, this,
            &Root::onCameraTrigFrontCameraPowerToggle);

    connect(store(), &SettingsUtil::delayLeaveCameraChanged, this, &Root::onCameraViewDelayChanged);
    connect(store(), &SettingsUtil::cameraInputChanged, this, &Root::onCameraInputChanged);
    connect(store(), &SettingsUtil::cameraMirrorChanged, this, &Root::onCameraReverseChanged);

    // Single shot, so the refresh runs once per burst and does not repeat every 600 ms.
    m_cameraFlushTimer.setSingleShot(true);
    connect(&m_cameraFlushTimer, &QTimer::timeout, this, &Root::onCameraFlushTimeout);
}

void Q7SetupRootPageSettings::onCameraTrigCameraInputToggle(bool on)
{
    store()->setRearInput(on, true);
}

void Q7SetupRootPageSettings::onCameraTrigFrontCameraInputToggle(bool on)
{
    store()->setFrontInput(on, true);
}

void Q7SetupRootPageSettings::onCameraTrigCameraViewReverseToggle(bool on)
{
    // The rear camera's mirroring goes to three places: the setting, the video input and the MCU.
    // The front camera's slot below only stores its value.
    stored::rearCameraMirrored.write(on);
    videoin::SPVideoIn::GetInstance()->setRearMirror(on);
    mcu::McuService::instance()->updateCamraSetup(RearCameraSetup);
}

void Q7SetupRootPageSettings::onCameraTrigFrontCameraViewReverseToggle(bool on)
{
    frontCameraMirrored.write(on);
}

// A burst of taps gives one refresh, after the last of them.
void Q7SetupRootPageSettings::onCameraTrigAssistGuideToggle(bool on)
{
    parkingGuide.write(on);
    // Starting a running timer sets it back to the full 600 ms: taps at 0, 300 and 500 ms give one
    // refresh at 1100 ms.
    m_cameraFlushTimer.start(GuideRefreshDelayMs);
}

void Q7SetupRootPageSettings::onCameraFlushTimeout()
{
    // Reads the setting again instead of keeping the tapped value, so the last tap of a burst
    // counts. Either service may be absent, and the other is still served.
    if (auto *control = spplfctrl::SPPlatformControl::GetInstance())
        control->setParkingGuide(parkingGuide.read(), ParkingGuideFlags);
    if (auto *reverseVideo = cm::ReverserVideoInService::getInstance())
        reverseVideo->updateWarning();
}

void Q7SetupRootPageSettings::onCameraTrigViewDelayValue(int delay)
{
    viewDelay.write(delay);
    // The MCU gets the step number, for example 4 for one second.
    mcu::McuService::instance()->setRearViewDelay(delay);
    onCameraViewDelayChanged(delay);
}

// After a change made elsewhere, the page's keys still count on from its own value.
void Q7SetupRootPageSettings::onCameraViewDelayChanged(int delay)
{
    m_cameraPage->setViewDelayText(viewDelayText(delay));
}

void Q7SetupRootPageSettings::onCameraTrigAssistGuideAdjustUi()
{
    hideContainerChilds();
    sendTask(Qx::TaskGuideLineEdit);

    m_rearCameraEditPage = new RearCameraEdit(this);
    connect(m_rearCameraEditPage, &RearCameraEdit::rearCameraSignalShowPage, this,
            &Root::onShowCameraRoot);
    DisplayControl::getInstance()->SetDoubleScreenDisplayMode(1, 1);
    m_rearCameraEditPage->show();
    cm::StatusBarControl::instance()->option_key_change(GuideEditorOption);
}

bool Q7SetupRootPageSettings::backOnCameraPage() { return anyVisible(m_rearCameraEditPage); }

void Q7SetupRootPageSettings::closeRearCameraEditPage()
{
    if (!m_rearCameraEditPage)
        return;
    m_rearCameraEditPage->hide(); // It gives the camera back when it is hidden.
    // The member is null before the destructor runs, so nothing called from there can reach the
    // half-deleted page through it.
    delete std::exchange(m_rearCameraEditPage, nullptr);
}

void Q7SetupRootPageSettings::retranslateCameraTab()
{
    retranslate(m_cameraPage, m_rearCameraEditPage);
}

} // namespace settings
