/*
 * Fills the Display page from the settings, then applies and stores what its controls report. The
 * gamma, brightness and background controls go through a Slider, which passes values on at a
 * limited rate during a drag and writes the setting once the drag ends. Gamma and brightness exist
 * twice, for day and for night, and the headlights decide which of the two takes effect. The page
 * is built once and kept, so brightness values changed elsewhere reach it through the two refresh
 * methods.
 */
#include "plugin/root/q7setuprootpagesettings.h"
#include "ui_displaypage.h"

#include "common/dragthrottle.h"
#include "common/log.h"
#include "common/settingkeys.h"
#include "pages/display/displaypage.h"
#include "pages/display/wallpaperlist.h"
#include "platform/display.h"
#include "platform/mcu.h"

namespace settings {
namespace {

using Page = c20_060_setup_display_root_widget;
using mem::SettingsUtil;

constexpr Setting<bool> autoDimming{"illctr", true};
constexpr Setting<int> gammaDay{"gammaDayLevel", 11};
constexpr Setting<int> gammaNight{"gammaNightLevel", 11};
constexpr Setting<bool> ledAnimation{"dimmerManualToggle", true};
constexpr Setting<int> backgroundBrightness{"Background_Brightness", 10};

constexpr int DragIntervalMs = 500;
constexpr int ContrastAboveGamma = 4;
constexpr int LedAnimationBit = 0x100;

enum Period { Day = 0, Night = 1 };

// It is night while the headlights are on. The other period's values are only stored.
bool isNow(Period period)
{
    // With the headlights off, Day compares false with false and holds; with them on, Night
    // compares true with true.
    return McuVechicleBridge::instance()->headlight() == (period == Night);
}

template <Period period>
void applyGamma(int gamma)
{
    // The panel gets a contrast 4 above the gamma level, so the default gamma of 11 is sent as 15.
    // The setting itself keeps the 11.
    if (isNow(period))
        DisplayControl::getInstance()->setPanelContrast(gamma + ContrastAboveGamma);
}

template <Period period>
void applyBrightness(int level)
{
    if (isNow(period))
        platform::PlatformService::instance()->setDimmerLevel(level, period);
}

void applyBackgroundBrightness(int level) { emit store()->BackgroundBrightness(level); }

// Ties a stored setting to the function that makes its value take effect. A plain function pointer
// keeps this a literal type, which the constexpr sliders below require.
struct Slider {
    Setting<int> setting;
    void (*apply)(int value);

    // Nothing is stored while moving is true: a drag from 10 to 14 may apply some values on the
    // way, but writes only the 14 it ends on.
    void follow(QTimer &throttle, int value, bool moving) const
    {
        if (passesThrottle(throttle, moving, DragIntervalMs))
            apply(value);
        // Does not depend on the throttle, so the final value is stored even if passesThrottle()
        // held it back from being applied.
        if (!moving)
            setting.write(value);
    }
};

// The template argument fixes the period at compile time, which leaves the plain void(int)
// signature that Slider can hold.
constexpr Slider gammaDaySlider{gammaDay, applyGamma<Day>};
constexpr Slider gammaNightSlider{gammaNight, applyGamma<Night>};
constexpr Slider dayBrightnessSlider{stored::dayBrightness, applyBrightness<Day>};
constexpr Slider nightBrightnessSlider{stored::nightBrightness, applyBrightness<Night>};
constexpr Slider backgroundSlider{backgroundBrightness, applyBackgroundBrightness};

} // namespace

void Q7SetupRootPageSettings::showDisplayRoot(bool scrollTab)
{
    // This hides the page keys as well, so they have to be shown again after the page.
    hideContainerChilds();
    if (!m_displayPage) {
        buildDisplayPage();
        // Connected only after the page has been filled, so that no signal from the setters can
        // reach the handlers and be applied or stored as if the user had made a choice.
        connectDisplayPage();
    }
    showUnderTab(m_displayPage, DisplayPage, scrollTab);
    showSetupPageKeyWidget();
}

void Q7SetupRootPageSettings::buildDisplayPage()
{
    buildPage(m_displayPage, m_displayUi);
    const bool animated = ledAnimation.read();
    m_displayPage->setScreenIlluminationOnOff(autoDimming.read());
    m_displayPage->setScreenGammaDayValue(gammaDay.read());
    m_displayPage->setScreenGammaNightValue(gammaNight.read());
    m_displayPage->setScreenDayBrightValue(stored::dayBrightness.read());
    m_displayPage->setScreenNightBrightValue(stored::nightBrightness.read());
    m_displayPage->setLedPanelLightValue(stored::ledColor.read());
    m_displayPage->setBgBrightValue(backgroundBrightness.read());
    m_displayPage->setAnimationOnOff(animated);
    // Sets the starting state of the rule that the colour control is enabled only with the
    // animation off; onDispTrigAnimationOnOff() keeps to it afterwards.
    m_displayPage->setLedPanelLightEnabled(!animated);
}

void Q7SetupRootPageSettings::connectDisplayPage()
{
    const Page *page = m_displayPage;
    connect(page, &Page::trigScreenIlluminationOnOff, this,
            &Root::onDispTrigScreenIlluminationOnOff);
    connect(page, &Page::trigScreenGammaDayValue, this, &Root::onDispTrigScreenGammaDayValue);
    connect(page, &Page::trigScreenGammaNightValue, this, &Root::onDispTrigScreenGammaNightValue);
    connect(page, &Page::trigScreenDayBrightValue, this, &Root::onDispTrigScreenDayBrightValue);
    connect(page, &Page::trigScreenNightBrightValue, this, &Root::onDispTrigScreenNightBrightValue);
    connect(page, &Page::trigLedPanelLightValue, this, &Root::onDispTrigLedPanelLightValue);
    connect(page, &Page::trigAnimationOnOff, this, &Root::onDispTrigAnimationOnOff);
    connect(page, &Page::trigBgBrightValue, this, &Root::onDispTrigBgBrightValue);
    connect(page, &Page::trigReqWallpaperUi, this, &Root::onDispTrigWallpaperUi);
    connect(page, &Page::trigLedDayColorValue, this, &Root::onDispTrigLedDayColorValue);
    connect(page, &Page::trigLedNightColorValue, this, &Root::onDispTrigLedNightColorValue);
    connect(page, &Page::trigLedDayBrightValue, this, &Root::onDispTrigLedDayBrightValue);
    connect(page, &Page::trigLedNightBrightValue, this, &Root::onDispTrigLedNightBrightValue);

    // These two come from the store rather than from the page, and their handlers only log.
    connect(store(), &SettingsUtil::dimmerChanged, this, &Root::onDispScreenIlluCtrlChanged);
    connect(store(), &SettingsUtil::ledAnimationgChanged, this,
            &Root::onDispLedAnimationEffectChanged);
}

void Q7SetupRootPageSettings::onDispTrigScreenIlluminationOnOff(bool on)
{
    mcu::McuService::instance()->setHeadlightDetect(on);
    autoDimming.write(on);
}

void Q7SetupRootPageSettings::onDispTrigScreenGammaDayValue(int value, bool moving)
{
    gammaDaySlider.follow(m_throttleTimer, value, moving);
}

void Q7SetupRootPageSettings::onDispTrigScreenGammaNightValue(int value, bool moving)
{
    gammaNightSlider.follow(m_throttleTimer, value, moving);
}

void Q7SetupRootPageSettings::onDispTrigScreenDayBrightValue(int value, bool moving)
{
    dayBrightnessSlider.follow(m_throttleTimer, value, moving);
}

void Q7SetupRootPageSettings::onDispTrigScreenNightBrightValue(int value, bool moving)
{
    nightBrightnessSlider.follow(m_throttleTimer, value, moving);
}

void Q7SetupRootPageSettings::onDispTrigBgBrightValue(int value, bool moving)
{
    backgroundSlider.follow(m_throttleTimer, value, moving);
}

// A colour can only be chosen while the animation is off.
void Q7SetupRootPageSettings::onDispTrigLedPanelLightValue(int color)
{
    // Choosing the stored colour again skips the write, but the colour is still sent to the MCU,
    // without the animation bit.
    if (color != stored::ledColor.read())
        stored::ledColor.write(color);
    mcu::McuService::instance()->setLedConfig(stored::ledColor.read());
}

void Q7SetupRootPageSettings::onDispTrigAnimationOnOff(bool on)
{
    const int color = stored::ledColor.read();
    // The bit is added only to what the MCU receives. With colour 3 stored, switching on sends
    // 0x103 and switching off sends 3; the stored colour stays 3 both times.
    mcu::McuService::instance()->setLedConfig(on ? color | LedAnimationBit : color);
    ledAnimation.write(on);
    m_displayPage->setLedPanelLightEnabled(!on);
}

void Q7SetupRootPageSettings::onDispTrigWallpaperUi()
{
    hideContainerChilds();
    if (!m_wallpaperPage) {
        // Built by hand because prepareSubPage() passes just a parent, while this constructor
        // takes two arguments. keep() still has it hidden with the other pages.
        m_wallpaperPage = keep(new FileList(0, this));
        connect(m_wallpaperPage, &FileList::backKey_click, this, &Root::onShowDisplayRoot);
        connect(m_wallpaperPage, &FileList::saveWallpaper, this, &Root::onDispSaveWallPaper);
    }
    m_wallpaperPage->show();
}

void Q7SetupRootPageSettings::onDispSaveWallPaper(const QString &suffix, int size)
{
    LOG_DEBUG << suffix << size;
}

void Q7SetupRootPageSettings::onDispScreenIlluCtrlChanged(int level) { LOG_DEBUG << level; }
void Q7SetupRootPageSettings::onDispLedAnimationEffectChanged(bool on) { LOG_DEBUG << on; }

// A visible wallpaper page is the one thing backEvent() can go back from on this tab.
bool Q7SetupRootPageSettings::backOnDisplayPage() { return anyVisible(m_wallpaperPage); }

void Q7SetupRootPageSettings::refreshScreenBrightness()
{
    // showEvent() calls this whether or not the tab has been opened. An unbuilt page needs no
    // refresh, since buildDisplayPage() reads the same settings.
    if (!m_displayPage)
        return;
    LOG_DEBUG;
    m_displayPage->setScreenDayBrightValue(stored::dayBrightness.read());
    m_displayPage->setScreenNightBrightValue(stored::nightBrightness.read());
}

void Q7SetupRootPageSettings::refreshBackgroundBrightness()
{
    // resume() calls this after showing a page, because a Display page built earlier is not filled
    // a second time.
    if (m_displayPage)
        m_displayPage->setBgBrightValue(backgroundBrightness.read());
}

void Q7SetupRootPageSettings::retranslateDisplayTab() { retranslate(m_displayPage); }

} // namespace settings
