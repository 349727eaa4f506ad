/*
 * Runs the learning of steering-wheel buttons as a small state machine between the touch keys, the
 * MCU and the stored settings. On an armed page a tap picks a function and starts it flashing; the
 * MCU's reply arrives in onStudyState, which stops the flashing and records the result. Reset, a
 * change of resistance range and leaving an armed page during a study go through resetStudy, which
 * clears the MCU, the bitsets and the store together. The store remembers learned keys between
 * pages, while m_studied covers this page since its last reset.
 */
#include "pages/general/wheellearningpage.h"
#include "ui_wheellearningpage.h"

#include "common/beep.h"
#include "common/log.h"
#include "common/setting.h"
#include "common/tables.h"
#include "common/widgets.h"

#include <QTimerEvent>

using namespace settings;

namespace {

using Form = Ui::q7u_setup_general_swc_learning;

constexpr int BlinkMs = 500;
constexpr int English = 0;

enum McuReply { ButtonLearned = 0, ButtonAlreadyAssigned = 1 };
enum ResistanceRange { LowRange = 0, MidRange = 1, HighRange = 2 };

// The member pointer lets a constant table name a widget before any form exists; initFunctionKeys
// applies it to the page's own form.
struct usrButtonKey_t {
    UsrDefinedButtonID id;
    int keyCode;
    QPushButton *Form::*key;
};

struct usrButtonMap_t {
    const char *normal;
    const char *pressed;
};

// Both tables are in the order of the ids. To the MCU, the presets are Next and Previous.
constexpr usrButtonKey_t usrButtonKeyTable[SwcFunctionCount] = {
    {SwcPower, 11, &Form::source_btn},
    {SwcMute, 5, &Form::mute_btn},
    {SwcMode, 10, &Form::menue_btn},
    {SwcVolumeUp, 6, &Form::volume_plus_btn},
    {SwcVolumeDown, 4, &Form::volume_decrease_btn},
    {SwcNext, 3, &Form::next_btn},
    {SwcPrevious, 2, &Form::previous_btn},
    {SwcBand, 14, &Form::band_btn},
    {SwcPlayPause, 12, &Form::phone_btn},
    {SwcAnswer, 7, &Form::answer_btn},
    {SwcHangUp, 8, &Form::hangup_btn},
    {SwcPresetDown, 2, &Form::preset_down_btn},
    {SwcPresetUp, 3, &Form::preset_plus_btn},
    {SwcVoice, 9, &Form::voice_btn},
    {SwcNavigation, 17, &Form::navi_btn},
    {SwcCamera, 18, &Form::camera_btn},
};

constexpr usrButtonMap_t usrButtonMapTable[SwcFunctionCount] = {
    {":/settingsicon/SWC/power_n.png", ":/settingsicon/SWC/power_p.png"},
    {":/settingsicon/SWC/mute_n.png", ":/settingsicon/SWC/mute_p.png"},
    {":/settingsicon/SWC/mode_n.png", ":/settingsicon/SWC/mode_p.png"},
    {":/settingsicon/SWC/Volume +_n.png", ":/settingsicon/SWC/Volume +_p.png"},
    {":/settingsicon/SWC/Volume-_n.png", ":/settingsicon/SWC/Volume-_p.png"},
    {":/settingsicon/SWC/Next_n.png", ":/settingsicon/SWC/Next_p.png"},
    {":/settingsicon/SWC/Previous_n.png", ":/settingsicon/SWC/Previous_p.png"},
    {":/settingsicon/SWC/Band_n.png", ":/settingsicon/SWC/Band_p.png"},
    {":/settingsicon/SWC/Phone_n.png", ":/settingsicon/SWC/Phone_p.png"},
    {":/settingsicon/SWC/Answer_n.png", ":/settingsicon/SWC/Answer_p.png"},
    {":/settingsicon/SWC/Hang up_n.png", ":/settingsicon/SWC/Hang up_p.png"},
    {":/settingsicon/SWC/preset-_n.png", ":/settingsicon/SWC/preset-_p.png"},
    {":/settingsicon/SWC/preset+_n.png", ":/settingsicon/SWC/preset+_p.png"},
    {":/settingsicon/SWC/Voice_n.png", ":/settingsicon/SWC/Voice_p.png"},
    {":/settingsicon/SWC/Navigation_n.png", ":/settingsicon/SWC/Navigation_p.png"},
    {":/settingsicon/SWC/Camera_n.png", ":/settingsicon/SWC/Camera_p.png"},
};

// By StrPromptState.
constexpr const char *prompts[] = {
    R"(Press "Reset" to begin programming. After all functions programmed, press "Confirm".)",
    "long press the steering wheel setting the function",
    "The button is assigned,please select other or change the Internal SWI Resistance relearn.",
    "Successfully learned the steering wheel function settings",
    "Programming saved successfully. Press back arrow to exit screen.",
    "Press reset and tap the function then long press the SWC",
    ("Successfully assigned resistance. To program, press a function on touchscreen. "
     "Selected function will flash."),
};

constexpr const char *rangeNames[] = {"Low", "Mid", "High"};

// Guards the table lookups by id. SwcNoFunction is 16, one past the last row.
bool isFunction(int id) { return hasRow(usrButtonKeyTable, id); }

// Volume up, id 3, is stored as SWCKeyStudied3, so renumbering the functions would tie saved
// values to the wrong keys.
QString studiedKey(int id) { return QString("SWCKeyStudied%1").arg(id); }

// Wraps at both ends: 2 stepped up gives 0, and 0 stepped down gives 2. The arrows are disabled at
// those ends, so the wrap is for direct calls of the slots.
int neighbouringRange(int range, int direction)
{
    if (direction > 0)
        return range >= HighRange ? LowRange : range + 1;
    return range <= LowRange ? HighRange : range - 1;
}

} // namespace

q7u_setup_general_swc_learning::q7u_setup_general_swc_learning(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Form>())
    , m_store(new mem::SettingsExe(this))
    , m_keys(new QButtonGroup(this))
{
    // The slots named on_..._clicked have no connect in this class; setupUi links them by object
    // name, so renaming one side breaks the link without a compile error.
    m_ui->setupUi(this);
    init();
}

// Defined here because unique_ptr needs the complete form type to delete it, and the header only
// forward-declares that type.
q7u_setup_general_swc_learning::~q7u_setup_general_swc_learning() = default;

void q7u_setup_general_swc_learning::init()
{
    mcu::McuService::instance()->setSteeringControl(0);
    // Has to precede updateKeyIcons, which looks the keys up in the button group that initUI
    // fills.
    initUI();
    updateKeyIcons();
    updateResistanceTextButton(curentSteerState());
}

void q7u_setup_general_swc_learning::initUI()
{
    setAllVisible(false, {m_ui->back_btn, m_ui->information_label_4});
    letTouchesThrough({m_ui->label_2, m_ui->cancel_label, m_ui->confirm_label});
    initFunctionKeys();

    connect(mcu::McuService::instance(), &mcu::McuService::wheelStudyState, this,
            &Page::onStudyState);
    connect(m_keys, buttonIdClicked, this, &Page::onButtonClicked);
    connect(m_ui->resistance_right_btn, &QPushButton::clicked, this,
            &Page::onGeneralHLResistanceIncreaseClicked);
    connect(m_ui->resistance_left_btn, &QPushButton::clicked, this,
            &Page::onGeneralHLResistanceDecreaseClicked);
}

void q7u_setup_general_swc_learning::initFunctionKeys()
{
    for (QLabel *caption : m_ui->btn_widget->findChildren<QLabel *>())
        letTouchesThrough({caption});
    // The group's ids are the function ids, so the index given to onButtonClicked can be used
    // directly as a table row.
    for (const usrButtonKey_t &function : usrButtonKeyTable)
        m_keys->addButton((*m_ui).*function.key, function.id);
}

void q7u_setup_general_swc_learning::retranslateUi()
{
    m_ui->system_label->setText(translate(Text::General) + translate(Text::Settings));
    setTexts({
        {m_ui->information_label, Text::WheelLearningTitle},
        {m_ui->information_label_3, Text::WheelLearningNote},
        {m_ui->cancel_label, Text::Reset},
        {m_ui->confirm_label, Text::Confirm},
        {m_ui->mute_label, Text::Mute},
        {m_ui->menue_label, Text::Mode},
        {m_ui->volume_label, Text::VolumeUp},
        {m_ui->volume_label_2, Text::VolumeDown},
        {m_ui->band_label, Text::Band},
        {m_ui->phone_label, Text::PlayPause},
        {m_ui->answer_label, Text::Answer},
        {m_ui->hangup_label, Text::HangUp},
        {m_ui->preset_down_label_2, Text::PresetDown},
        {m_ui->preset_plus_label, Text::PresetUp},
        {m_ui->voice_label, Text::Voice},
        {m_ui->navi_label, Text::Navigation},
        {m_ui->camera_label, Text::Camera},
    });
}

void q7u_setup_general_swc_learning::showEvent(QShowEvent *)
{
    // Each showing starts unarmed, so taps select no function until Reset.
    m_armed = false;
    retranslateUi();
    updateKeyIcons();
    updatePresetIcon();
}

void q7u_setup_general_swc_learning::hideEvent(QHideEvent *)
{
    LOG_DEBUG << mcurrent << m_studyMode << m_armed;
    m_blinkTimer.stop();
    // Does nothing if no function was ever selected, because updateKeyState ignores SwcNoFunction.
    updateKeyState(mcurrent, false);
    // The exchange clears the flag while testing it, so a hide after Confirm, or a second hide in
    // a row, sends the MCU nothing.
    if (!std::exchange(m_studyMode, false))
        return;

    // Learning that was not confirmed is thrown away. A tap on an unarmed page has begun none.
    if (m_armed)
        resetStudy();
    else
        McuManager::instance()->notifyWheelNormalMode();
}

void q7u_setup_general_swc_learning::onButtonClicked(int index)
{
    LOG_DEBUG << index << mcurrent;
    // Only the first tap of a study sends the notice. Reset leaves the flag alone, so taps after
    // it do not send the notice again.
    if (!std::exchange(m_studyMode, true))
        McuManager::instance()->notifyWheelStudyMode();
    if (m_armed && isFunction(index))
        selectFunction(UsrDefinedButtonID(index));
}

void q7u_setup_general_swc_learning::selectFunction(UsrDefinedButtonID id)
{
    mcuBeep();
    // The MCU gets the key code, not the id: power is id 0 but code 11.
    McuManager::instance()->notifyWheelStudyKey(usrButtonKeyTable[id].keyCode);
    // Must run while mcurrent still names the previous key, which may have stopped in either phase
    // of its flashing and here settles on its stored state.
    updateKeyState(mcurrent, isStudied(mcurrent));
    updatePromptShowState(PromptHoldButton);

    mcurrent = id;
    m_blinkPhase = true;
    updateKeyState(id, true);
    // Starting a running QBasicTimer restarts it, so the new key stays lit for a full 500 ms
    // before it first goes out.
    m_blinkTimer.start(BlinkMs, this);
}

void q7u_setup_general_swc_learning::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_blinkTimer.timerId())
        return;
    m_blinkPhase = !m_blinkPhase;
    updateKeyState(mcurrent, m_blinkPhase);
}

void q7u_setup_general_swc_learning::onStudyState(int state, int nn)
{
    LOG_DEBUG << state << nn << mcurrent;
    // A reply without a selected function is dropped. The timer has to stop before the key is
    // marked, or the next tick would flip its picture again.
    if (state == ButtonLearned && mcurrent != SwcNoFunction) {
        m_blinkTimer.stop();
        updatePromptShowState(PromptLearned);
        setStudied(mcurrent, true);
    } else if (state == ButtonAlreadyAssigned && !std::exchange(m_skipAssignedReply, false)) {
        // The flag starts true and is set again by each range change, so the first such reply
        // after either is swallowed. The key goes on flashing here.
        updatePromptShowState(PromptAlreadyAssigned);
    }
}

void q7u_setup_general_swc_learning::on_confirm_btn_clicked()
{
    LOG_DEBUG << mcurrent;
    mcuBeep();
    // A running timer means that the selected function has had no learned reply yet. If nothing
    // else was learned, Confirm only cancels the selection; otherwise it goes on and ends the
    // study.
    if (m_blinkTimer.isActive()) {
        m_blinkTimer.stop();
        // The call is also needed for its side effect: an unlearned key caught in its lit phase
        // would otherwise stay lit after saving.
        if (!isStudied()) {
            updatePromptShowState(PromptChooseFunction);
            return;
        }
    }
    confirmStudy();
    updatePromptShowState(PromptSaved);
}

// Writes nothing to the store, since setStudied has already saved each key as it was learned.
// Clearing m_studyMode keeps hideEvent from discarding that work.
void q7u_setup_general_swc_learning::confirmStudy()
{
    m_armed = false;
    m_studyMode = false;
    McuManager::instance()->notifyWheelNormalMode();
}

void q7u_setup_general_swc_learning::on_cancle_btn_clicked()
{
    LOG_DEBUG << mcurrent;
    mcuBeep();
    resetStudy();
    updatePromptShowState(PromptChooseFunction);
}

void q7u_setup_general_swc_learning::resetStudy()
{
    m_blinkTimer.stop();
    // This is also set when hideEvent discards a study; showEvent clears it again before the page
    // can be used.
    m_armed = true;
    McuManager::instance()->notifyWheelReset();
    swcButtonReset();
    // The stored marks have to go too, because updateKeyIcons reads them and would light the keys
    // again.
    for (const usrButtonKey_t &function : usrButtonKeyTable)
        setSWCKeyStudied(false, function.id);
}

void q7u_setup_general_swc_learning::swcButtonReset()
{
    // m_down needs no reset of its own, as updateKeyState clears each bit along with the picture.
    m_studied.reset();
    for (const usrButtonKey_t &function : usrButtonKeyTable)
        updateKeyState(function.id, false);
}

void q7u_setup_general_swc_learning::stepResistance(int direction)
{
    LOG_DEBUG << direction << mcurrent;
    mcuBeep();
    // While a key flashes, an arrow only cancels the selection and the range stays as it is; a
    // second tap changes it.
    if (m_blinkTimer.isActive()) {
        m_blinkTimer.stop();
        isStudied(); // Brings the flashing key up.
        updatePromptShowState(PromptChooseFunction);
        return;
    }

    // What was learned in one range does not hold in another.
    const int range = neighbouringRange(curentSteerState(), direction);
    m_skipAssignedReply = true;
    if (m_prompt != PromptRangeChanged)
        updatePromptShowState(PromptRangeChanged);
    resetStudy();
    setSteerState(range);
    updateResistanceTextButton(range);
}

void q7u_setup_general_swc_learning::on_back_btn_clicked()
{
    LOG_DEBUG;
    mcuBeep();
    emit triShowGeneralRoot();
}

// Keeps the bit in m_down and the picture in step. Ids outside the table are ignored, so callers
// may pass mcurrent unchecked.
void q7u_setup_general_swc_learning::updateKeyState(UsrDefinedButtonID id, bool on)
{
    if (!isFunction(id))
        return;
    m_down[id] = on;
    const usrButtonMap_t &pictures = usrButtonMapTable[id];
    m_keys->button(id)->setIcon(QIcon(QPixmap(on ? pictures.pressed : pictures.normal)));
}

void q7u_setup_general_swc_learning::updateKeyIcons()
{
    // The result is written back to m_down, so a key learned on an earlier page becomes down as
    // well as lit.
    for (const usrButtonKey_t &function : usrButtonKeyTable)
        updateKeyState(function.id, isDown(function.id) || isStudied(function.id));
}

// Changes the picture but not m_down, so the next updateKeyState for this key replaces it. A
// released key shows the normal picture.
void q7u_setup_general_swc_learning::updateKeyIcon(UsrDefinedButtonID id,
                                                   UsrDefinedKeyStateSwc keyState)
{
    if (!isFunction(id) || keyState < SwcKeyNormal || keyState > SwcKeyReleased)
        return;
    const usrButtonMap_t &pictures = usrButtonMapTable[id];
    QIcon icon(QPixmap(keyState == SwcKeyPressed ? pictures.pressed : pictures.normal));
    icon.addPixmap(QPixmap(pictures.pressed), QIcon::Selected);
    m_keys->button(id)->setIcon(icon);
}

// Range 0 shows "Low" with the left arrow disabled and the right one enabled. An unknown range
// leaves the text and arrows unchanged.
void q7u_setup_general_swc_learning::updateResistanceTextButton(int range)
{
    if (!hasRow(rangeNames, range))
        return;
    m_ui->text_Resistance_value->setText(rangeNames[range]);
    m_ui->resistance_left_btn->setEnabled(range > LowRange);
    m_ui->resistance_right_btn->setEnabled(range < HighRange);
}

void q7u_setup_general_swc_learning::updatePromptShowState(StrPromptState state)
{
    LOG_DEBUG << state;
    m_prompt = state;
    // The index is not checked, so a new state needs its text at the same position in prompts.
    m_ui->information_label_2->setText(prompts[state]);
}

void q7u_setup_general_swc_learning::updatePresetIcon()
{
    const bool english = Translator::getLanguage() == English;
    setAllVisible(english, {m_ui->preset_label_1, m_ui->preset_label_3});
    setAllVisible(!english, {m_ui->preset_label_2, m_ui->preset_label_4});
}

bool q7u_setup_general_swc_learning::isDown(UsrDefinedButtonID id) const
{
    return isFunction(id) && m_down[id];
}

void q7u_setup_general_swc_learning::setDown(UsrDefinedButtonID id, bool on)
{
    // With on false, or an id outside the table, this clears every bit.
    for (const usrButtonKey_t &function : usrButtonKeyTable)
        m_down[function.id] = on && function.id == id;
    updateKeyIcons();
}

// Answers from m_studied, which is empty on a new page, whereas the overload with an id asks the
// store. A key learned on an earlier page therefore counts there but not here.
bool q7u_setup_general_swc_learning::isStudied()
{
    for (const usrButtonKey_t &function : usrButtonKeyTable) {
        if (m_down[function.id] && !m_studied[function.id])
            updateKeyState(function.id, false);
    }
    return m_studied.any();
}

bool q7u_setup_general_swc_learning::isStudied(UsrDefinedButtonID id) const
{
    return isFunction(id) && currentSWCKeyStudied(id);
}

// Updates the bitset for Confirm, the store for later pages and the picture together, so that they
// agree.
void q7u_setup_general_swc_learning::setStudied(UsrDefinedButtonID id, bool studied)
{
    if (!isFunction(id))
        return;
    m_studied[id] = studied;
    setSWCKeyStudied(studied, id);
    updateKeyState(id, studied);
}

int q7u_setup_general_swc_learning::curentSteerState() const { return store()->getSteerState(); }

void q7u_setup_general_swc_learning::setSteerState(int range)
{
    // init reads the range back from this store to label a new page; the MCU is told separately.
    store()->setSteerState(range, true);
    mcu::McuService::instance()->setSteeringState(range);
}

bool q7u_setup_general_swc_learning::currentSWCKeyStudied(int id) const
{
    return m_store->getValue(studiedKey(id), false);
}

void q7u_setup_general_swc_learning::setSWCKeyStudied(bool studied, int id)
{
    m_store->setValue(studiedKey(id), false, studied, true);
}
