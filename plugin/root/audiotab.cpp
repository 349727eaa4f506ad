/*
 * Runs the audio tab. Taps on the page open one of the host's audio screens, open the volume or
 * input gain page, or change a sound setting. A change goes from the page's signal to a slot here,
 * which stores it, hands it to a service, or both; signals of the store come back the other way
 * and bring the page up to date. The subwoofer's on state is held both in its own setting and as a
 * flag in the stored level, so both have to be written together.
 */
#include "plugin/root/q7setuprootpagesettings.h"
#include "ui_audiopage.h"

#include "common/dragthrottle.h"
#include "common/hostrequests.h"
#include "common/log.h"
#include "common/settingkeys.h"
#include "common/tables.h"
#include "pages/audio/audiopage.h"
#include "pages/audio/inputgainpage.h"
#include "pages/audio/subwoofer.h"
#include "pages/audio/volumepage.h"
#include "platform/mcu.h"

#include <utility>

namespace settings {
namespace {

using Page = c20_060_setup_audio_root_widget;
using mem::SettingsUtil;

/// The parts of the host's own audio screen.
enum AudioSettingPage {
    // These numbers are what the store holds under AudioSetting_Page, so renumbering them would
    // send a tap to another part of the host's screen.
    CustomEqScreen = 0,
    FadeBalanceScreen = 1,
    CrossoverScreen = 2,
    TimeAlignmentScreen = 3,
    EqPresetsScreen = 4,
    AudioLevelsScreen = 5,
};

constexpr Setting<int> audioScreen{"AudioSetting_Page", FadeBalanceScreen};
constexpr Setting<int> micGainStep{"Setup_Mic_Gain", 5};
constexpr Setting<int> subwooferSlope{"lpfslope", 3};
constexpr Setting<bool> internalAmp{"internal", true};

constexpr int LastOfferedFilter = 4; // A fresh unit's filter lies beyond it.
constexpr int SubwooferIntervalMs = 100;
constexpr int MicGainIntervalMs = 500;
constexpr int MicGainOffset = 3;

// Step 0 gives exactly 0, without the offset, so the scale jumps: step 1 gives 4 and step 5 gives
// 8.
float micGainOf(int step) { return step == 0 ? 0 : float(step) + MicGainOffset; }

// Changes the flag and leaves the rest of the level as it is, so it may be used on a level whose
// flag is already right.
int withOnBit(int level, bool on) { return on ? level | SubwooferOnBit : level & ~SubwooferOnBit; }

void openAudioScreen(AudioSettingPage screen)
{
    // Written before the touch goes out, so that the host's screen can find the part it should
    // open. A tap on the presets leaves 4 here, for example.
    audioScreen.write(screen);
    postTouch(Qx::TouchAudioSettings);
}

} // namespace

void Q7SetupRootPageSettings::showAudioRoot(bool scrollTab)
{
    hideContainerChilds();
    if (!m_audioPage) {
        // The start values go in before connectAudioPage() runs, so setting them cannot come back
        // through its slots as if the user had moved a control.
        buildAudioPage();
        connectAudioPage();
    }
    showUnderTab(m_audioPage, AudioPage, scrollTab);
    showSetupPageKeyWidget();
}

void Q7SetupRootPageSettings::buildAudioPage()
{
    buildPage(m_audioPage, m_audioUi);
    m_audioPage->setSubwooferOutputOnOff(stored::subwooferOn.read());
    m_audioPage->setSubwooferFilterMin(0);
    m_audioPage->setSubwooferFilterMax(LastOfferedFilter);
    m_audioPage->updateReverVolState();
    m_audioPage->setAudioMicGainValue(micGainStep.read());
    // The range is set first; this then sets both the slider and its text.
    onAudioSubFilterChanged(stored::subwooferFilter.read());
    // The slider gets the bare level; with the flag left in, the value would be too high.
    m_audioPage->setSubwooferValueCur(withOnBit(stored::subwooferLevel.read(), false));
    m_audioPage->setLoudnessOnOff(stored::loudness.read());
    m_audioPage->setInternalAmpOnOff(internalAmp.read());
}

void Q7SetupRootPageSettings::connectAudioPage()
{
    const Page *page = m_audioPage;
    connect(page, &Page::reqFadeBalanceUi, this, &Root::onAudioReqFadeBalanceUi);
    connect(page, &Page::reqEqAdjustUi, this, &Root::onAudioReqEqAdjustUi);
    connect(page, &Page::reqEqPresetsUi, this, &Root::onAudioReqEqPresetsUi);
    connect(page, &Page::reqEqCrossvoerUi, this, &Root::onAudioReqEqCrossoverUi);
    connect(page, &Page::reqEqAudioLevelsUi, this, &Root::onAudioReqEqAudioLevelsUi);
    connect(page, &Page::reqTimeAlignmentUi, this, &Root::onAudioReqTimeAlignmentUi);
    connect(page, &Page::reqDefaultVolUi, this, &Root::onAudioReqDefaultVolUi);
    connect(page, &Page::reqSourceLevelUi, this, &Root::onAudioReqSourceLevelUi);
    connect(page, &Page::trigMicGainValue, this, &Root::onAudiotrigMicGainValue);
    connect(page, &Page::trigSubwooferOutputOnOff, this, &Root::onAudioTrigSubwooferOutputOnOff);
    connect(page, &Page::trigSubwofferLevelValue, this, &Root::onAudioTrigSubwooferLevelValue);
    connect(page, &Page::trigSubwooferFilterValue, this, &Root::onAudioTigSubwooferFilterValue);
    connect(page, &Page::trigLoudnessOnOff, this, &Root::onAudioTrigLoudnessOnOff);
    connect(page, &Page::trigInternalAmpOnOff, this, &Root::onAudioTrigInternalAmpOnOff);

    connect(store(), &SettingsUtil::subwooferChanged, this, &Root::onAudioSubOutputChanged);
    connect(store(), &SettingsUtil::lpfChanged, this, &Root::onAudioSubFilterChanged);
    connect(store(), &SettingsUtil::loudnesChanged, this, &Root::onAudioLoudnessChanged);
    connect(store(), &SettingsUtil::internalAmpChanged, this, &Root::onAudioInterAmpChnaged);
}

void Q7SetupRootPageSettings::onAudioReqFadeBalanceUi() { openAudioScreen(FadeBalanceScreen); }
void Q7SetupRootPageSettings::onAudioReqEqAdjustUi() { openAudioScreen(CustomEqScreen); }
void Q7SetupRootPageSettings::onAudioReqEqPresetsUi() { openAudioScreen(EqPresetsScreen); }
void Q7SetupRootPageSettings::onAudioReqEqCrossoverUi() { openAudioScreen(CrossoverScreen); }
void Q7SetupRootPageSettings::onAudioReqEqAudioLevelsUi() { openAudioScreen(AudioLevelsScreen); }
void Q7SetupRootPageSettings::onAudioReqTimeAlignmentUi() { openAudioScreen(TimeAlignmentScreen); }

void Q7SetupRootPageSettings::onAudioReqDefaultVolUi()
{
    prepareSubPage(m_volumePage, this, &LuAduioVolume::audioVolumeSignalShowPage,
                   &Root::onShowAudioRoot);
    m_volumePage->show();
    lendBackArrow();
}

void Q7SetupRootPageSettings::onAudioReqSourceLevelUi()
{
    prepareSubPage(m_inputGainPage, this, &LuAduioInputGain::audioInputGainSignalShowPage,
                   &Root::onShowAudioRoot);
    m_inputGainPage->show();
    showSetupPageKeyWidget();
    lendBackArrow();
}

void Q7SetupRootPageSettings::lendBackArrow()
{
    // A signal of the store is emitted from here, so whatever listens to the store learns that the
    // back arrow now belongs to the page. The flag remembers the loan for reclaimBackArrow().
    emit store()->updateStatuBarOption(BackGoesToPage);
    m_backArrowLent = true;
}

void Q7SetupRootPageSettings::reclaimBackArrow()
{
    // Clears the flag as it reads it, so a second call, or one with nothing lent, emits nothing.
    if (std::exchange(m_backArrowLent, false))
        emit store()->updateStatuBarOption(BackGoesToWindow);
}

void Q7SetupRootPageSettings::onAudiotrigMicGainValue(int value, bool isProcess)
{
    // While the slider is dragged, the throttle thins out the calls to the service, with 500 ms as
    // its interval. The timer is shared with the subwoofer's level slider.
    if (passesThrottle(m_throttleTimer, isProcess, MicGainIntervalMs))
        kmaudio::AudioService::instance()->setMicGain(micGainOf(value));
    // Only the value at the end of the drag is stored.
    if (!isProcess)
        micGainStep.write(value);
}

void Q7SetupRootPageSettings::onAudioTrigSubwooferOutputOnOff(bool isOn)
{
    stored::subwooferOn.write(isOn);
    const int level = stored::subwooferLevel.read();
    const int filter = stored::subwooferFilter.read();
    LOG_DEBUG << "subLevel:" << level << "subFreq:" << filter << "isOn:" << isOn;
    stored::subwooferLevel.write(withOnBit(level, isOn));
    // Switching off applies SubwooferOffFilter but leaves the stored filter alone, so switching on
    // again brings the user's filter back.
    applySubwoofer(isOn ? filter : SubwooferOffFilter, level);
}

// Unlike the other sliders' values, the level is also stored while the finger moves.
void Q7SetupRootPageSettings::onAudioTrigSubwooferLevelValue(int value, bool isProcess)
{
    // The slider's value carries no on flag, so the flag is added from the switch's own setting.
    // Otherwise storing the level would record the output as off.
    const bool on = stored::subwooferOn.read();
    const int level = withOnBit(value, on);
    LOG_DEBUG << level << "subOnOff:" << on << "value:" << value << "subLevel:" << level;
    // A value held back by the throttle is neither applied nor stored.
    if (!passesThrottle(m_throttleTimer, isProcess, SubwooferIntervalMs))
        return;

    const int filter = stored::subwooferFilter.read();
    if (isProcess) {
        stored::subwooferLevel.write(level);
        LOG_DEBUG << filter << level;
        applySubwoofer(filter, level);
    } else {
        applySubwoofer(filter, level);
        stored::subwooferLevel.write(level);
    }
}

void Q7SetupRootPageSettings::onAudioTigSubwooferFilterValue(int value)
{
    stored::subwooferFilter.write(value);
    m_audioPage->setSubwooferFilterText(toLpfString(value));
    subwooferSlope.write(value);

    const int filter = stored::subwooferFilter.read();
    const int level = stored::subwooferLevel.read();
    LOG_DEBUG << "subFreq:" << filter << "subLevel:" << level;
    applySubwoofer(filter, level);
}

void Q7SetupRootPageSettings::onAudioTrigLoudnessOnOff(bool isOn)
{
    kmaudio::AudioService::instance()->setCustomLoudness(isOn, false);
}

void Q7SetupRootPageSettings::onAudioTrigInternalAmpOnOff(bool isOn)
{
    internalAmp.write(isOn);
    mcu::McuService::instance()->setInternalAmp(isOn ? 1 : 0);
}

void Q7SetupRootPageSettings::onAudioSubFilterChanged(int value)
{
    m_audioPage->setSubwooferFilterCur(value);
    m_audioPage->setSubwooferFilterText(toLpfString(value));
}

void Q7SetupRootPageSettings::onAudioLoudnessChanged(bool isOn)
{
    m_audioPage->setLoudnessOnOff(isOn);
}

void Q7SetupRootPageSettings::onAudioInterAmpChnaged(bool isOn)
{
    m_audioPage->setInternalAmpOnOff(isOn);
}

QString Q7SetupRootPageSettings::toLpfString(int filter) const
{
    return nameOf(cm::lpfName, filter);
}

void Q7SetupRootPageSettings::retranslateAudioTab()
{
    if (m_audioPage) {
        m_audioPage->retranslateUi();
        // The filter's name is chosen by code, so it is put in again once the page has renewed its
        // own texts.
        m_audioPage->setSubwooferFilterText(toLpfString(stored::subwooferFilter.read()));
    }
    retranslate(m_volumePage, m_inputGainPage);
}

} // namespace settings
