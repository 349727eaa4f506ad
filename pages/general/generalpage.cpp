/*
 * Runs the root page of the general settings: it draws the stored values, handles some settings
 * itself and reports other key presses by signal for its owner to act on. The hand-drive,
 * steering-wheel preset and microphone keys take effect here, while language, time zone and
 * similar keys only announce themselves. Power-off delay and time sync are bounded values: their
 * setters update the value or a bound, then refresh the keys that step them. The toggles are
 * redrawn from settings or from copies kept in members, and showEvent() brings the page up to date
 * when it appears.
 */
#include "pages/general/generalpage.h"
#include "ui_generalpage.h"

#include "common/beep.h"
#include "common/log.h"
#include "common/microphone.h"
#include "common/pagescroller.h"
#include "common/togglekey.h"
#include "platform/devices.h"
#include "platform/theme.h"
#include "platform/translator.h"

#include <QElapsedTimer>

namespace settings {
namespace {

constexpr Setting<bool> keyBeep{"Setup_BEEP", false}; // The audio service writes it.
constexpr Setting<bool> swcPreset{"Setup_Swc", true};

// The ids given to the two buttons in connectKeys(), by which onSWCButGroupClicked() tells them
// apart.
enum SwcKey { PresetKey = 0, LearningKey = 1 };

void chooseMicrophone(Microphone microphone, QLabel *value)
{
    mcuBeep();
    switchMicrophone(microphone);
    // The label shows the microphone asked for; it is read from the stored choice again when the
    // page is next shown.
    value->setText(microphoneName(microphone));
}

} // namespace

c20_060_setup_general_root_widget::c20_060_setup_general_root_widget(
    QWidget *parent, Ui::c20_060_setup_general_root *ui)
    : TranslatedWidget(parent)
    , m_ui(ui)
    , m_daylightSavingOn(stored::daylightSaving.read())
    , m_keyBeepOn(keyBeep.read())
{
    followPageKeys(this, &Page::onSetupPrevPage, &Page::onSetupNextPage);

    QElapsedTimer buildTime;
    buildTime.start();
    m_ui->setupUi(this);
    LOG_ERROR << "================" << buildTime.elapsed();

    init();
}

c20_060_setup_general_root_widget::~c20_060_setup_general_root_widget() = default;

void c20_060_setup_general_root_widget::init()
{
    initCaptions();
    // Creates the toggle keys that retranslateUi() and the update methods draw on, so none of
    // those may run before it.
    initSwitches();
    connectKeys();

    addScrollBar(this, m_ui->scrollArea_item_01);
    m_scroller = std::make_unique<PageScroller>(m_ui->scrollArea_item_01,
                                                PageScroller::Stops::TopMiddleAndEnd,
                                                PageScroller::Overshoot::Yes);
    LOG_DEBUG << m_ui->scrollArea_item_01->height();

    maestro::IdlService *module = maestro::IdlService::instance();
    // Takes the state as it is now, so the OEM key is right from the start; the signal then brings
    // later changes.
    on_idlConnectStatus(module->getIDLConnectStates());
    connect(module, &maestro::IdlService::idlConnectStatus, this, &Page::on_idlConnectStatus);
}

void c20_060_setup_general_root_widget::initCaptions()
{
    m_ui->Txt_0002_item_7->setText("When ON, Ostrel SWC preset is used");
    m_ui->Txt_mic_val->setText(microphoneName(storedMicrophone()));

    letTouchesThrough({m_ui->Txt_0002_item_01, m_ui->Icn_0002_item_01, m_ui->Txt_0002_item_TZ,
                       m_ui->Icn_0002_item_TZ, m_ui->Txt_0002_item_03, m_ui->Icn_0002_item_03,
                       m_ui->Txt_Learning, m_ui->Icn_0002_item_11, m_ui->Txt_0002_item_05,
                       m_ui->Icn_0002_item_05, m_ui->Txt_oemsetting, m_ui->Icn_0002_item_4,
                       m_ui->Txt_can_bus_box, m_ui->Icn_0002_item_7, m_ui->Txt_logo_setting,
                       m_ui->Icn_0002_item_5, m_ui->Txt_gps_information, m_ui->Icn_0002_item_10});

    const std::pair<QPushButton *, QLabel *> rows[] = {
        {m_ui->Key_0002_item_01, m_ui->Txt_0002_item_01},
        {m_ui->Key_0002_item_03, m_ui->Txt_0002_item_03},
        {m_ui->Key_Learning, m_ui->Txt_Learning},
        {m_ui->Key_0002_item_05, m_ui->Txt_0002_item_05},
        {m_ui->Key_0002_item_TZ, m_ui->Txt_0002_item_TZ},
    };
    for (const auto &[key, caption] : rows)
        new cm::ColorControlNoOutLine(key, caption, "ColorGroup8");
}

void c20_060_setup_general_root_widget::initSwitches()
{
    m_daylightSaving = std::make_unique<LuSetupToggleKey>(m_ui->Key_0002_item_DL);
    m_keyBeep = std::make_unique<LuSetupToggleKey>(m_ui->Key_0002_item_04);
    m_rightHandDrive = std::make_unique<LuSetupToggleKey>(m_ui->Key_0002_item_6);
    m_swcPreset = std::make_unique<LuSetupToggleKey>(m_ui->swc_btn);

    // These two are drawn from the copies the constructor read, while the next two read their
    // settings themselves.
    m_daylightSaving->showToggleKey(m_daylightSavingOn);
    m_keyBeep->showToggleKey(m_keyBeepOn);
    updaterightkey();
    showSwcPreset();
}

void c20_060_setup_general_root_widget::connectKeys()
{
    auto *swcKeys = new QButtonGroup(this);
    swcKeys->addButton(m_ui->swc_btn, PresetKey);
    swcKeys->addButton(m_ui->Key_Learning, LearningKey);
    connect(swcKeys, buttonIdClicked, this, &Page::onSWCButGroupClicked);

    // The microphone keys are missing from this table because their slots follow the
    // on_<object>_clicked pattern, by which setupUi() connects them. Names beginning with "onKey_"
    // do not match it and need their entry here.
    connectClicks(this, {
                            {m_ui->Key_0002_item_01, &Page::onLanguageClicked},
                            {m_ui->Key_0002_item_03, &Page::onDateTimeClicked},
                            {m_ui->Key_0002_item_04, &Page::onKeyBeepClicked},
                            {m_ui->Key_0002_item_05, &Page::onFactoryResetClicked},
                            {m_ui->Key_0002_item_6, &Page::onKeyHandChanged},
                            {m_ui->Key_power_off_delay_inc, &Page::onPowerOffDelayIncClicked},
                            {m_ui->Key_power_off_delay_dec, &Page::onPowerOffDelayDecClicked},
                            {m_ui->Key_0002_item_TZ, &Page::onTimeZoneClicked},
                            {m_ui->Key_time_sync_inc, &Page::onTimeSyncIncClicked},
                            {m_ui->Key_0002_item_DL, &Page::onDaylightSavingTimeClicked},
                            {m_ui->Key_time_sync_dec, &Page::onTimeSyncDecClicked},
                            {m_ui->Key_oemsetting, &Page::onKey_oemsetting_clicked},
                            {m_ui->Key_can_bus_box, &Page::onKey_CanBusBox_clicked},
                            {m_ui->Key_logo_setting, &Page::onKey_logo_change_clicked},
                            {m_ui->Key_gps_information, &Page::onKey_gps_information_clicked},
                        });
}

void c20_060_setup_general_root_widget::retranslateUi()
{
    setTexts({
        {m_ui->Txt_0002_item_01, Text::SystemLanguage},
        {m_ui->Txt_0002_item_03, Text::SetDateTime},
        {m_ui->Txt_0002_item_04, Text::KeyBeep},
        {m_ui->Txt_0002_item_05, Text::FactoryDefault},
        {m_ui->Txt_0002_item_TZ, Text::TimeZone},
        {m_ui->Txt_gps_information, Text::GpsInformation},
        {m_ui->Txt_0002_item_07, Text::PowerOffDelay},
        {m_ui->Txt_0002_item_6, Text::RightHandDrive},
        {m_ui->Txt_0002_item_8, Text::TimeSync},
        {m_ui->Txt_logo_setting, Text::LogoChange},
        {m_ui->Txt_0002_item_DL, Text::DaylightSavingTime},
    });
    // Both states get the same caption, so the text stays put when the beep is switched.
    m_keyBeep->setLabelsString(translate(Text::KeyBeep), translate(Text::KeyBeep));
    m_daylightSaving->showToggleKey(m_daylightSavingOn);
    m_keyBeep->showToggleKey(m_keyBeepOn);
}

void c20_060_setup_general_root_widget::showEvent(QShowEvent *event)
{
    // Must come before retranslateUi(), which draws the toggle from this copy; the other way
    // round, the page would open with the state from the last visit.
    m_daylightSavingOn = stored::daylightSaving.read();
    retranslateUi();
    updateSWCState(swcPreset.read());
    m_ui->Txt_mic_val->setText(microphoneName(storedMicrophone()));
    QWidget::showEvent(event);
}

void c20_060_setup_general_root_widget::report(void (Page::*signal)())
{
    // The key sounds before the signal goes out, so a slot that switches pages does not hold it
    // up. A signal is an ordinary member function, which is why a pointer to it can be passed in
    // and called.
    keyClick();
    (this->*signal)();
}

void c20_060_setup_general_root_widget::onDaylightSavingTimeClicked()
{
    LOG_DEBUG;
    // The toggle is not flipped here. Whoever handles the signal reports the new state through
    // updateDaylightTimeToggleKeyIcon().
    report(&Page::daylightSavingTimeClicked);
}

void c20_060_setup_general_root_widget::onKey_CanBusBox_clicked()
{
    LOG_DEBUG;
    report(&Page::canBusBoxClicked);
}

void c20_060_setup_general_root_widget::onKey_logo_change_clicked()
{
    LOG_DEBUG;
    report(&Page::logoSettingClicked);
}

void c20_060_setup_general_root_widget::onKey_gps_information_clicked()
{
    LOG_DEBUG;
    report(&Page::gpsInformationClicked);
}

void c20_060_setup_general_root_widget::setPowerOffDelayMin(int minimum)
{
    m_powerOffDelay.minimum = minimum;
    // A new bound can only change which keys are enabled, so nothing is sent or stored.
    updatePwrDelayIncDecButtons(false);
}

void c20_060_setup_general_root_widget::setPowerOffDelayMax(int maximum)
{
    m_powerOffDelay.maximum = maximum;
    updatePwrDelayIncDecButtons(false);
}

void c20_060_setup_general_root_widget::setPowerOffDelay(int delay)
{
    // The value is taken as given, without a check against the bounds; stepPowerOffDelay() makes
    // that check before it calls. A call from outside is also sent to the microcontroller and
    // stored.
    m_powerOffDelay.value = delay;
    updatePwrDelayIncDecButtons(true);
}

void c20_060_setup_general_root_widget::setPowerOffDelayText(const QString &text)
{
    m_ui->Txt_power_off_delay_value->setText(text);
}

void c20_060_setup_general_root_widget::stepPowerOffDelay(int direction)
{
    // At a bound the press is ignored altogether, without even a key click.
    if (!m_powerOffDelay.canStep(direction))
        return;
    keyClick();
    setPowerOffDelay(m_powerOffDelay.value + direction);
    // Sent after the value has been updated, so it carries the new delay. The visible text does
    // not change here: it is set through setPowerOffDelayText().
    emit trigPowerOffDelayValue(m_powerOffDelay.value);
}

void c20_060_setup_general_root_widget::updatePwrDelayIncDecButtons(bool apply)
{
    // The microcontroller and the stored setting are given the value together, so the two do not
    // drift apart.
    if (apply) {
        mcu::McuService::instance()->setPowerOffDelay(m_powerOffDelay.value);
        stored::powerOffDelay.write(m_powerOffDelay.value);
    }
    m_ui->Key_power_off_delay_inc->setEnabled(m_powerOffDelay.canStep(+1));
    m_ui->Key_power_off_delay_dec->setEnabled(m_powerOffDelay.canStep(-1));
}

void c20_060_setup_general_root_widget::setTimeSyncMin(int minimum)
{
    m_timeSync.minimum = minimum;
    updateTimeSyncIncDecButtons(false);
}

void c20_060_setup_general_root_widget::setTimeSyncMax(int maximum)
{
    m_timeSync.maximum = maximum;
    updateTimeSyncIncDecButtons(false);
}

void c20_060_setup_general_root_widget::setTimeSync(int type)
{
    m_timeSync.value = type;
    // Passing true stores the type, even when the call comes from outside rather than from a key.
    updateTimeSyncIncDecButtons(true);
}

void c20_060_setup_general_root_widget::setTimeSyncText(const QString &text)
{
    m_ui->Txt_time_sync_value->setText(text);
}

void c20_060_setup_general_root_widget::stepTimeSync(int direction)
{
    if (direction > 0)
        LOG_DEBUG << m_timeSync.value;
    // As with the power-off delay, a press at a bound neither sounds nor reports anything.
    if (!m_timeSync.canStep(direction))
        return;
    keyClick();
    setTimeSync(m_timeSync.value + direction);
    emit trigTimeSyncTypeValue(m_timeSync.value);
}

void c20_060_setup_general_root_widget::updateTimeSyncIncDecButtons(bool save)
{
    LOG_DEBUG << m_timeSync.value;
    if (save)
        stored::timeSync.write(m_timeSync.value);
    m_ui->Key_time_sync_inc->setEnabled(m_timeSync.canStep(+1));
    m_ui->Key_time_sync_dec->setEnabled(m_timeSync.canStep(-1));
    // Needed after a change of bound too, because the minimum decides what counts as not
    // synchronised.
    updateDateTimeIcon();
}

// A synchronised clock only needs a zone; any other is set by hand.
void c20_060_setup_general_root_widget::updateDateTimeIcon()
{
    // The lowest type stands for a clock set by hand. With a minimum of 0, type 0 enables the date
    // and time key and disables the time zone key; type 1 or higher does the reverse.
    const bool synchronised = m_timeSync.value > m_timeSync.minimum;
    m_ui->Key_0002_item_03->setEnabled(!synchronised);
    m_ui->Key_0002_item_TZ->setEnabled(synchronised);
}

void c20_060_setup_general_root_widget::updateDaylightTimeToggleKeyIcon(bool on)
{
    // Only draws: m_daylightSavingOn keeps its value until showEvent() reads the stored setting
    // again.
    m_daylightSaving->showToggleKey(on);
}

void c20_060_setup_general_root_widget::setKeyBeepButtonStatus(bool on)
{
    // The copy is kept because retranslateUi() redraws the toggle from it, and would otherwise
    // bring back the old state.
    m_keyBeepOn = on;
    m_keyBeep->showToggleKey(on);
}

void c20_060_setup_general_root_widget::onKeyHandChanged()
{
    keyClick();
    store()->setCpWheelSwitch(!store()->getCpWheelSwitch(), true);
    // Reads the setting back, so the toggle shows what the store holds rather than what was asked
    // for.
    updaterightkey();
}

void c20_060_setup_general_root_widget::updaterightkey()
{
    updateHandToggleKeyIcon(store()->getCpWheelSwitch());
}

void c20_060_setup_general_root_widget::updateHandToggleKeyIcon(int on)
{
    m_rightHandDrive->showToggleKey(on != 0);
}

void c20_060_setup_general_root_widget::onSWCButGroupClicked(int id)
{
    keyClick();
    LOG_DEBUG << "settings SWC button id:" << id;
    // The preset is switched on this page; learning has a page of its own, which the signal asks
    // for.
    if (id == PresetKey)
        toggleSwcPreset();
    else if (id == LearningKey)
        emit triShowSWCLearningSetup();
}

void c20_060_setup_general_root_widget::toggleSwcPreset()
{
    // Flips the stored value rather than what the toggle shows. The new state is stored and sent
    // on before showSwcPreset() reads it back, so that order matters.
    const bool on = !swcPreset.read();
    swcPreset.write(on);
    LOG_DEBUG << on;
    mcu::McuService::instance()->setSteeringControl(on ? 1 : 0);
    showSwcPreset();
}

void c20_060_setup_general_root_widget::showSwcPreset()
{
    const bool on = swcPreset.read();
    m_swcPreset->showToggleKey(on);
    // Redrawing the toggle also settles the Learning key, which is usable only while the preset is
    // off.
    updateSWCState(on);
}

// The caption is enabled while its key is not. Its colour follows the key all the same.
void c20_060_setup_general_root_widget::updateSWCState(bool presetOn)
{
    m_ui->Key_Learning->setEnabled(!presetOn);
    m_ui->Txt_Learning->setEnabled(presetOn);
}

void c20_060_setup_general_root_widget::on_Key_mic_plus_clicked()
{
    // Plus and minus are two fixed choices, not steps through a list: plus picks the external
    // microphone and minus the internal one, so a repeated press picks the same one again.
    chooseMicrophone(ExternalMicrophone, m_ui->Txt_mic_val);
}

void c20_060_setup_general_root_widget::on_Key_mic_minus_clicked()
{
    chooseMicrophone(InternalMicrophone, m_ui->Txt_mic_val);
}

void c20_060_setup_general_root_widget::on_idlConnectStatus(bool state)
{
    // Without the connection the OEM settings cannot be opened from here.
    m_ui->Key_oemsetting->setEnabled(state);
}

void c20_060_setup_general_root_widget::onSetupPrevPage() { m_scroller->previous(); }
void c20_060_setup_general_root_widget::onSetupNextPage() { m_scroller->next(); }

} // namespace settings
