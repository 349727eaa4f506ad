/*
 * Builds the display page from its form: two switch rows, six colour keys and nine sliders that
 * replace the form's placeholders. A setter writes to the widgets; a tap or a slider movement
 * reaches a slot that emits the matching signal. Brightness changes reported by the store go to
 * the same setters, so those sliders follow values changed elsewhere. Widgets are created before
 * they are connected, and the constructor does both, so the setters find them ready.
 */
#include "pages/display/displaypage.h"
#include "ui_displaypage.h"

#include "common/beep.h"
#include "common/log.h"
#include "common/pagescroller.h"
#include "common/settingkeys.h"
#include "common/switchrow.h"

#include <QElapsedTimer>

namespace settings {
namespace {

// The first upper bounds, given in createSliders(); the page's maximum setters can replace them
// later.
constexpr int MaxGamma = 20;
constexpr int MaxScreenBrightness = 10;
constexpr int MaxLedBrightness = 30;
constexpr int MaxBackgroundBrightness = 10;

} // namespace

c20_060_setup_display_root_widget::c20_060_setup_display_root_widget(
    QWidget *parent, Ui::c20_060_setup_display_root *ui)
    : TranslatedWidget(parent)
    , m_ui(ui)
{
    QElapsedTimer stopwatch;
    stopwatch.start();
    m_ui->setupUi(this);
    // Reports how many milliseconds the form took to build; it marks no failure.
    LOG_ERROR << "================" << stopwatch.elapsed();

    init();
    followPageKeys(this, &Page::onSetupPrevPage, &Page::onSetupNextPage);
    // Comes after init(), since it also translates the two switch rows created there.
    Page::retranslateUi();
}

c20_060_setup_display_root_widget::~c20_060_setup_display_root_widget() = default;

void c20_060_setup_display_root_widget::init()
{
    letTouchesThrough({m_ui->Txt_0003_item_05, m_ui->Icn_0003_item_05});
    m_scroller = std::make_unique<PageScroller>(m_ui->scrollArea_item_03,
                                                PageScroller::Stops::TopMiddleAndEnd);
    m_illumination = std::make_unique<SwitchRow>(m_ui->Key_0003_item_02, m_ui->Txt_0003_item_a2);
    m_animation = std::make_unique<SwitchRow>(m_ui->Key_0003_item_3, m_ui->Txt_0003_item_a9);
    // The sliders must exist before connectSliders(), which connects to their widgets. The first
    // ranges are set while nothing is connected, so they send no signal from this page.
    createSliders();
    createColorGroup();

    connect(m_ui->Key_0003_item_02, &QPushButton::clicked, this, &Page::onIllCtrlOnOffClicked);
    connect(m_ui->Key_0003_item_3, &QPushButton::clicked, this, &Page::onAnimationOnOffClicked);
    connect(m_colorGroup, buttonIdClicked, this, &Page::onButtonGroupClicked);
    connect(m_ui->Key_0003_item_05, &QPushButton::clicked, this, &Page::onUiWallpaperClicked);
    connectSliders();
    addScrollBar(this, m_ui->scrollArea_item_03);
}

void c20_060_setup_display_root_widget::createSliders()
{
    const auto create = [](QSlider *placeholder,
                           CustomSlider::Type type = CustomSlider::ValueSlider) {
        CustomSlider *slider = replaceSlider(placeholder, type);
        // The record holds value, maximum and minimum in that order, and starts with what the new
        // widget reports.
        return Slider{slider, {slider->value(), slider->maximum(), slider->minimum()}};
    };
    // The colour sliders keep the bounds they come with until a setter changes them; no range is
    // set for them below.
    m_ledDayColor = create(m_ui->horizontalSlider_01, CustomSlider::ColorSlider);
    m_ledNightColor = create(m_ui->horizontalSlider_02, CustomSlider::ColorSlider);
    m_bgBright = create(m_ui->horizontalSlider_bgb);
    m_dayBright = create(m_ui->horizontalSlider_sdb);
    m_nightBright = create(m_ui->horizontalSlider_snb);
    m_ledDayBright = create(m_ui->horizontalSlider_LDB);
    m_ledNightBright = create(m_ui->horizontalSlider_LNB);
    m_gammaDay = create(m_ui->horizontalSlider_gaaday);
    m_gammaNight = create(m_ui->horizontalSlider_gaanight);

    // The screen and gamma sliders start at 1, while the LED and background brightness can go down
    // to 0.
    m_dayBright.setRange(1, MaxScreenBrightness);
    m_nightBright.setRange(1, MaxScreenBrightness);
    m_ledDayBright.setRange(0, MaxLedBrightness);
    m_ledNightBright.setRange(0, MaxLedBrightness);
    m_bgBright.setRange(0, MaxBackgroundBrightness);
    m_gammaDay.setRange(1, MaxGamma);
    m_gammaNight.setRange(1, MaxGamma);
}

void c20_060_setup_display_root_widget::createColorGroup()
{
    m_colorGroup = new QButtonGroup(this);
    // The ids are LedColor values, so the id of a clicked key is already the value to report, and
    // button(id) finds the key for a given one.
    m_colorGroup->addButton(m_ui->key_0003_color_red, LedRed);
    m_colorGroup->addButton(m_ui->key_0003_color_yellow, LedYellow);
    m_colorGroup->addButton(m_ui->key_0003_color_blue, LedBlue);
    m_colorGroup->addButton(m_ui->key_0003_color_green, LedGreen);
    m_colorGroup->addButton(m_ui->key_0003_color_white, LedWhite);
    m_colorGroup->addButton(m_ui->key_0003_color_purple, LedPurple);
    // A key that is not checkable would ignore setChecked() in setLedPanelLightValue().
    for (QAbstractButton *key : m_colorGroup->buttons())
        key->setCheckable(true);
}

void c20_060_setup_display_root_widget::connectSliders()
{
    follow(m_ledDayColor, &Page::onSliderLedDayColorChanged, &Page::onSliderLedDayColorChangOver);
    follow(m_ledNightColor, &Page::onSliderLedNightColorChanged,
           &Page::onSliderLedNightColorChangOver);
    follow(m_bgBright, &Page::onSliderUiBackgroudBrightChanged,
           &Page::onSliderUiBackgroudBrightChangOver);
    follow(m_dayBright, &Page::onSliderScreenDayBrightChanged,
           &Page::onSliderScreenDayBrightChangOver);
    follow(m_nightBright, &Page::onSliderScreenNightBrightChanged,
           &Page::onSliderScreenNightBrightChangOver);
    follow(m_ledDayBright, &Page::onSliderLedDayBrightChanged,
           &Page::onSliderLedDayBrightChangOver);
    follow(m_ledNightBright, &Page::onSliderLedNightBrightChanged,
           &Page::onSliderLedNightBrightChangOver);
    follow(m_gammaDay, &Page::onSliderScreenGammaDayChanged,
           &Page::onSliderScreenGammaDayChangOver);
    follow(m_gammaNight, &Page::onSliderScreenGammaNightChanged,
           &Page::onSliderScreenGammaNightChangOver);

    connect(store(), &mem::SettingsUtil::dayBrightnessChange, this, &Page::onSliderDayChange);
    connect(store(), &mem::SettingsUtil::nightBrightnessChange, this, &Page::onSliderNightChange);
}

// Both slots get the slider's value; they differ in the flag they send on, true for a move and
// false for a release.
void c20_060_setup_display_root_widget::follow(const Slider &slider, void (Page::*moved)(int),
                                               void (Page::*released)(int))
{
    connect(slider.widget, &CustomSlider::valChanged, this, moved);
    connect(slider.widget, &CustomSlider::valSave, this, released);
}

void c20_060_setup_display_root_widget::Slider::setRange(int minimum, int maximum)
{
    // The record's value falls to the minimum: setRange(1, 20) stores value 1, maximum 20, minimum
    // 1. Until setValue() stores another, update() hands over that minimum.
    range = {minimum, maximum, minimum};
    widget->setMaximum(maximum);
    widget->setMinimum(minimum);
}

void c20_060_setup_display_root_widget::Slider::setValue(int value)
{
    // Kept as given. With a maximum of 10, setValue(15) shows 10 but records 15, so a later
    // maximum of 20 passes 15 to the widget again.
    range.value = value;
    widget->setValue(value);
    widget->update();
}

void c20_060_setup_display_root_widget::setScreenIlluminationOnOff(bool on)
{
    m_illumination->setOn(on);
}

void c20_060_setup_display_root_widget::setAnimationOnOff(bool on) { m_animation->setOn(on); }

void c20_060_setup_display_root_widget::setLedPanelLightValue(int id)
{
    m_colorGroup->setExclusive(false); // An exclusive group would keep one key checked.
    for (QAbstractButton *key : m_colorGroup->buttons())
        key->setChecked(false);
    // Made exclusive again before a key is checked, so that a later tap unchecks the previous
    // colour.
    m_colorGroup->setExclusive(true);

    // button() returns null for an id that no key has, which leaves the keys unchecked.
    // setChecked() raises no click, so trigLedPanelLightValue() is not emitted.
    if (QAbstractButton *key = m_colorGroup->button(id))
        key->setChecked(true);
}

void c20_060_setup_display_root_widget::setLedPanelLightEnabled(bool enabled)
{
    for (QAbstractButton *key : m_colorGroup->buttons())
        key->setEnabled(enabled);
}

void c20_060_setup_display_root_widget::retranslateUi()
{
    setTexts({
        {m_ui->Txt_003_title_Screen, Text::Screen},
        {m_ui->Txt_0003_item_02, Text::AutoDimming},
        {m_ui->Txt_0003_item_2, Text::GammaDay},
        {m_ui->Txt_0003_item_3, Text::GammaNight},
        {m_ui->Txt_0003_item_01, Text::DayBrightness},
        {m_ui->Txt_0003_item_03, Text::NightBrightness},
        {m_ui->Txt_0003_item_04, Text::LedColor},
        {m_ui->Txt_0003_item_5, Text::LedDayColor},
        {m_ui->Txt_0003_item_6, Text::LedNightColor},
        {m_ui->Txt_0003_item_7, Text::LedDayBrightness},
        {m_ui->Txt_0003_item_8, Text::NightBrightness},
        {m_ui->Txt_0003_item_4, Text::LedAnimation},
        {m_ui->Txt_003_title_LED_2, Text::UiSettings},
        {m_ui->Txt_0003_item_05, Text::Wallpaper},
        {m_ui->Txt_0003_item_bgb, Text::BackgroundBrightness},
    });
    m_illumination->retranslate();
    m_animation->retranslate();
}

void c20_060_setup_display_root_widget::onIllCtrlOnOffClicked()
{
    emit trigScreenIlluminationOnOff(m_illumination->acknowledgeTap());
}

void c20_060_setup_display_root_widget::onAnimationOnOffClicked()
{
    emit trigAnimationOnOff(m_animation->acknowledgeTap());
}

void c20_060_setup_display_root_widget::onButtonGroupClicked(int idx)
{
    // The group has already moved the check mark by the time the click arrives.
    keyClick();
    emit trigLedPanelLightValue(idx);
}

void c20_060_setup_display_root_widget::onUiWallpaperClicked()
{
    keyClick();
    emit trigReqWallpaperUi();
}

void c20_060_setup_display_root_widget::onSetupPrevPage() { m_scroller->previous(); }
void c20_060_setup_display_root_widget::onSetupNextPage() { m_scroller->next(); }

// Called for a change in the store rather than a finger, so it updates the slider and emits no
// signal itself.
void c20_060_setup_display_root_widget::onSliderDayChange(int val)
{
    LOG_DEBUG << val;
    setScreenDayBrightValue(val);
}

void c20_060_setup_display_root_widget::onSliderNightChange(int val)
{
    LOG_DEBUG << val;
    setScreenNightBrightValue(val);
}

} // namespace settings
