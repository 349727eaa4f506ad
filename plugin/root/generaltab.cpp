/*
 * Runs the General tab: its root page, the sub-pages opened from it, and the clock, beep,
 * power-off and time sync settings. Most sub-pages are built on the first click, kept, and hidden
 * by hideContainerChilds(); their back signals lead to showGeneralRoot(). The wheel learning and
 * OEM pages are transient instead: they stay out of the kept list and are deleted through
 * discard(). Setting changes go to the store and, where the hardware is concerned, on to the MCU
 * or the audio service.
 */
#include "plugin/root/q7setuprootpagesettings.h"
#include "ui_factoryresetpage.h"
#include "ui_generalpage.h"

#include "common/clock.h"
#include "common/log.h"
#include "common/settingkeys.h"
#include "common/tables.h"
#include "pages/device/canbusboxpage.h"
#include "pages/device/gpspage.h"
#include "pages/general/bootlogopage.h"
#include "pages/general/datetimeset.h"
#include "pages/general/factoryresetpage.h"
#include "pages/general/generalpage.h"
#include "pages/general/languagepage.h"
#include "pages/general/lu_timezone.h"
#include "pages/general/wheellearningpage.h"
#include "platform/audio.h"
#include "platform/datetime.h"
#include "platform/devices.h"
#include "platform/mcu.h"
#include "platform/panels.h"
#include "plugin/factoryreset.h"
#include "plugin/tabbar.h"

#include <utility>

namespace settings {
namespace {

using Page = c20_060_setup_general_root_widget;
using ResetPage = c20_060_setup_factory_reset_widget;
using LearningPage = q7u_setup_general_swc_learning;

// Three flags for one choice: onTimeSyncTypeValue() rewrites them together, next to the single
// stored::timeSync value, so the four must be kept in step.
constexpr Setting<bool> syncWithRds{"Setup_RDS_SyncTime", false};
constexpr Setting<bool> syncWithPhone{"Setup_Phone_SyncTime", false};
constexpr Setting<bool> syncWithGps{"Setup_GPS_SyncTime", true};

constexpr int NoPowerOffDelay = 0;
constexpr int LongestPowerOffDelay = 3;
constexpr QPoint PanelPosition(0, 80); // Of the sub-pages that bring their own background.

// The page may be in the middle of asking for this, so it is deleted later.
template <typename Transient>
void discard(Transient *&page)
{
    if (!page)
        return;
    // Hidden at once, because deleteLater() does nothing until control is back in the event loop.
    page->hide();
    // The pointer is cleared before the page is gone, so later null checks pass over the dying
    // page and the next opening builds a new one.
    std::exchange(page, nullptr)->deleteLater();
}

void takeTimeFromPhone()
{
    // Without CarPlay attached there is no time to take, and the clock stays as it is.
    if (!kmdevice::DeviceManager::instance()->isCarPlayAttach())
        return;
    mem::SettingsExe handle;
    // Sets the MCU clock alone, in the stored format, whereas setSystemTime() also sets the host
    // clock and passes the 12-hour format.
    setMcuClock(kmdatetime::DateTimeManager::instance()->getCarplayTime(),
                stored::timeFormat.read(handle));
}

} // namespace

void Q7SetupRootPageSettings::showGeneralRoot(bool scrollTab)
{
    // hideContainerChilds() would merely hide the OEM page. Discarding it here means that the next
    // click on the OEM settings starts with a new one.
    onHideOEM();
    hideContainerChilds();
    if (!m_generalPage)
        buildGeneralPage();
    showUnderTab(m_generalPage, GeneralPage, scrollTab);
    showSetupPageKeyWidget();
}

void Q7SetupRootPageSettings::buildGeneralPage()
{
    buildPage(m_generalPage, m_generalUi);
    connectGeneralPage();

    // The ranges are set before the values that have to lie in them: the delay runs from 0 to 3,
    // the time sync from TimeSyncOff to TimeSyncPhone.
    m_generalPage->setPowerOffDelayMin(NoPowerOffDelay);
    m_generalPage->setPowerOffDelayMax(LongestPowerOffDelay);
    m_generalPage->setTimeSyncMin(TimeSyncOff);
    m_generalPage->setTimeSyncMax(TimeSyncPhone);
    m_generalPage->setTimeSync(stored::timeSync.read());
    m_generalPage->setPowerOffDelay(stored::powerOffDelay.read());
    // The setters above take bare numbers; the texts that go with them are looked up separately.
    showGeneralValueNames();
}

void Q7SetupRootPageSettings::connectGeneralPage()
{
    const Page *page = m_generalPage;
    connect(page, &Page::languageClicked, this, &Root::onLanguageClicked);
    connect(page, &Page::timeZoneClicked, this, &Root::onTimeZoneClicked);
    connect(page, &Page::daylightSavingTimeClicked, this, &Root::onDaylightSavingTimeClicked);
    connect(page, &Page::dateTimeClicked, this, &Root::onDateTimeClicked);
    connect(page, &Page::keyBeepClicked, this, &Root::onKeyBeepClicked);
    connect(page, &Page::trigPowerOffDelayValue, this, &Root::onTrigPowerOffDelayValue);
    connect(page, &Page::factoryResetClicked, this, &Root::onFactoryResetClicked);
    connect(page, &Page::trigTimeSyncTypeValue, this, &Root::onTimeSyncTypeValue);
    connect(page, &Page::oemSettingsClicked, this, &Root::onOemSettingsClicked);
    connect(page, &Page::canBusBoxClicked, this, &Root::onCanBusBoxClicked);
    connect(page, &Page::logoSettingClicked, this, &Root::onLogoSettingClicked);
    connect(page, &Page::gpsInformationClicked, this, &Root::onGPSInformationClicked);
    connect(page, &Page::triShowSWCLearningSetup, this, &Root::OnShowSWCLearningSetup);
}

void Q7SetupRootPageSettings::onLanguageClicked()
{
    // The back signal is connected only when the page is built, so repeated visits do not add
    // connections and one tap on back calls the slot once.
    prepareSubPage(m_languagePage, pageArea(), &LuLanguageSetting::languageSignalShowPage,
                   &Root::onShowGeneralRoot);
    m_languagePage->show();
}

void Q7SetupRootPageSettings::onTimeZoneClicked()
{
    prepareSubPage(m_timeZonePage, pageArea(), &LuTimeZoneSetting::timeZoneSignalShowPage,
                   &Root::onShowGeneralRoot);
    m_timeZonePage->show();
    // prepareSubPage() has hidden the page keys. Unlike the other sub-pages opened here, this one
    // shows them again.
    showSetupPageKeyWidget();
}

void Q7SetupRootPageSettings::onDateTimeClicked()
{
    prepareSubPage(m_dateTimePage, pageArea(), &DateTimeSet::dateSetPageSignalShowPage,
                   &Root::onShowGeneralRoot);
    m_dateTimePage->move(PanelPosition);
    m_dateTimePage->show();
}

void Q7SetupRootPageSettings::onCanBusBoxClicked()
{
    LOG_DEBUG;
    prepareSubPage(m_canBusBoxPage, pageArea(), &CanBusBox::backClicked, &Root::onShowGeneralRoot);
    m_canBusBoxPage->show();
}

void Q7SetupRootPageSettings::onLogoSettingClicked()
{
    LOG_DEBUG;
    prepareSubPage(m_logoPage, pageArea(), &ChangeLogo::back, &Root::onShowGeneralRoot);
    m_logoPage->show();
}

void Q7SetupRootPageSettings::showGeneralFactoryReset(bool)
{
    hideContainerChilds();
    if (!m_factoryResetPage) {
        buildPage(m_factoryResetPage, m_factoryResetUi);
        connect(m_factoryResetPage, &ResetPage::rejectClicked, this, &Root::onShowGeneralRoot);
        connect(m_factoryResetPage, &ResetPage::acceptClicked, m_functionHandler,
                &GeneralFunctionHandler::onFactoryReset);
        // Qt calls slots in the order they were connected, so the reset handler runs first and the
        // tab bar's keys are disabled after it.
        connect(m_factoryResetPage, &ResetPage::acceptClicked, m_tabWidget,
                &c20_060_setup_tab_widget::DisableAllKeys);
    }
    showUnderTab(m_factoryResetPage, GeneralPage, false);
}

void Q7SetupRootPageSettings::OnShowSWCLearningSetup()
{
    hideContainerChilds();
    // Built anew on each opening. hideContainerChilds() has just discarded any earlier one, so no
    // page is lost by overwriting the pointer. It must not go through keep(), or m_keptPages would
    // hold a dangling pointer once the page is deleted.
    m_swcLearningPage = new LearningPage(pageArea());
    m_swcLearningPage->move(PanelPosition);
    connect(m_swcLearningPage, &LearningPage::triShowGeneralRoot, this, &Root::onShowGeneralRoot);
    showUnderTab(m_swcLearningPage, GeneralPage, false);
}

// The host's page says when it is ready, and then covers the General page.
void Q7SetupRootPageSettings::onOemSettingsClicked()
{
    LOG_DEBUG;
    if (!m_oemPage) {
        // Not passed to keep() either, since onHideOEM() deletes it while the root lives on.
        m_oemPage = new OEMSettings(this);
        connect(m_oemPage, &OEMSettings::backClicked, this, &Root::onShowGeneralRoot);
        connect(m_oemPage, &OEMSettings::delayShowWidget, this, &Root::onShowOEMsettings);
    }
    LOG_DEBUG;
    // An explicit hide keeps Qt from showing the new child along with its parent. The page then
    // stays out of sight until delayShowWidget arrives.
    m_oemPage->hide();
}

void Q7SetupRootPageSettings::onShowOEMsettings()
{
    LOG_DEBUG;
    // A discarded page lives on until the event loop deletes it and may still emit its signal, by
    // which time the pointer is null.
    if (m_oemPage)
        m_oemPage->show();
}

void Q7SetupRootPageSettings::onHideOEM() { discard(m_oemPage); }

void Q7SetupRootPageSettings::hideGeneralTransients()
{
    // Only hidden, as its deletion is left to showGeneralRoot(); the learning page is deleted
    // right here.
    if (m_oemPage)
        m_oemPage->hide();
    discard(m_swcLearningPage);
}

bool Q7SetupRootPageSettings::backOnGeneralPage()
{
    // m_gpsPage is included because the General page can open it too, though it is declared with
    // the About tab.
    return anyVisible(m_languagePage, m_timeZonePage, m_dateTimePage, m_canBusBoxPage, m_logoPage,
                      m_swcLearningPage, m_gpsPage, m_factoryResetPage);
}

void Q7SetupRootPageSettings::onDaylightSavingTimeClicked()
{
    const bool on = !stored::daylightSaving.read();
    // Has to be stored before the clocks are set: setDayLightTime() ignores its argument, so the
    // stored switch is what carries the new state.
    stored::daylightSaving.write(on);
    setDayLightTime(on);
    m_generalPage->setDaylightSaveTimeButtonStatus(on);
    m_generalPage->updateDaylightTimeToggleKeyIcon(on);
}

// Whoever shifts the time reads the stored switch. From here the clocks are only set anew.
void Q7SetupRootPageSettings::setDayLightTime(bool) { setSystemTime(currentClock()); }

void Q7SetupRootPageSettings::setSystemTime(const QDateTime &dateTime) const
{
    setHostClock(dateTime);
    setMcuClock(dateTime, TimeFormat12H); // Whichever format is stored.
}

void Q7SetupRootPageSettings::onKeyBeepClicked()
{
    // The audio service holds the beep state, so the toggle starts from its answer and nothing is
    // written to the settings here.
    kmaudio::AudioService *audio = kmaudio::AudioService::instance();
    const bool on = !audio->getBeepState();
    LOG_DEBUG << "key beep state:" << on;
    audio->setBeepState(on);
    m_generalPage->setKeyBeepButtonStatus(on);
}

void Q7SetupRootPageSettings::onTrigPowerOffDelayValue(int value)
{
    m_generalPage->setPowerOffDelayText(toPowerOffDelayString(value));
    mcu::McuService::instance()->setPowerOffDelay(value);
    stored::powerOffDelay.write(value);
}

void Q7SetupRootPageSettings::onTimeSyncTypeValue(int value)
{
    m_generalPage->setTimeSyncText(toTimeSyncString(value));
    stored::timeSync.write(value);
    // The flags are written before the MCU call below, which reads the RDS one back. Choosing
    // TimeSyncPhone leaves just syncWithPhone true, takes the phone's time if there is one, and
    // sends false for RDS; TimeSyncOff clears all three.
    syncWithRds.write(value == TimeSyncRds);
    syncWithPhone.write(value == TimeSyncPhone);
    syncWithGps.write(value == TimeSyncGps);
    if (value == TimeSyncPhone)
        takeTimeFromPhone();
    mcu::McuService::instance()->setRdsClockSync(syncWithRds.read());
}

QString Q7SetupRootPageSettings::toTimeSyncString(int type) const
{
    return nameOf(cm::timeSyncTypeName, type);
}

QString Q7SetupRootPageSettings::toPowerOffDelayString(int delay) const
{
    const QString name = nameOf(cm::powerOffDelayName, delay);
    // Only a named delay other than 0 gets the unit. Delay 0 shows its name alone, and an empty
    // name stays empty rather than turning into a lone " Sec".
    return delay == NoPowerOffDelay || name.isEmpty() ? name : name + " Sec";
}

void Q7SetupRootPageSettings::showGeneralValueNames()
{
    m_generalPage->setPowerOffDelayText(toPowerOffDelayString(stored::powerOffDelay.read()));
    m_generalPage->setTimeSyncText(toTimeSyncString(stored::timeSync.read()));
}

void Q7SetupRootPageSettings::retranslateGeneralTab()
{
    retranslate(m_generalPage, m_languagePage, m_timeZonePage, m_dateTimePage, m_factoryResetPage,
                m_oemPage);
    // The value names are set from code, so they are looked up again once the page has its new
    // texts. The check is needed because showGeneralValueNames() uses the page without testing it.
    if (m_generalPage)
        showGeneralValueNames();
}

} // namespace settings
