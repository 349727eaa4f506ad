/*
 * Declares a page whose sliders each pair a widget with a record of the value and bounds last
 * given. Value setters store and show a value; bound setters change one bound in the record and
 * hand the whole record to the widget. In the other direction, a slider's two private slots turn
 * its movement and its release into one signal with a flag. The records are filled while the page
 * is built, before a setter can be called from outside.
 */
#pragma once

#include "common/translatedwidget.h"
#include "common/widgets.h"

#include <memory>

class QButtonGroup;

namespace Ui {
class c20_060_setup_display_root;
}

namespace settings {

class PageScroller;
class SwitchRow;

/// The Display tab's page. It only shows and reports: the root, which owns the form, applies and
/// stores the values. The four LED sliders lie outside the part of the form that can be seen.
class c20_060_setup_display_root_widget : public TranslatedWidget
{
    Q_OBJECT

public:
    // Fills the given form with widgets and keeps its pointer, so the form must not be null and
    // must outlive the page's use of it.
    c20_060_setup_display_root_widget(QWidget *parent, Ui::c20_060_setup_display_root *ui);
    // Defined in the .cpp, where PageScroller and SwitchRow are complete; the unique_ptrs could
    // not delete them from here.
    ~c20_060_setup_display_root_widget() override;

    void setScreenIlluminationOnOff(bool on);
    void setAnimationOnOff(bool on);
    /// Anything but a LedColor leaves all colour keys unchecked.
    void setLedPanelLightValue(int id);
    void setLedPanelLightEnabled(bool enabled);
    void retranslateUi() override;

    // The value is stored as given, even outside the current bounds; the widget does its own
    // limiting.
    void setScreenGammaDayValue(int value) { m_gammaDay.setValue(value); }
    void setScreenGammaNightValue(int value) { m_gammaNight.setValue(value); }
    void setScreenDayBrightValue(int value) { m_dayBright.setValue(value); }
    void setScreenNightBrightValue(int value) { m_nightBright.setValue(value); }
    void setLedDayColorValue(int value) { m_ledDayColor.setValue(value); }
    void setLedNightColorValue(int value) { m_ledNightColor.setValue(value); }
    void setLedDayBrightValue(int value) { m_ledDayBright.setValue(value); }
    void setLedNightBrightValue(int value) { m_ledNightBright.setValue(value); }
    void setBgBrightValue(int value) { m_bgBright.setValue(value); }

    // One line a setter, so that they read as a table.
    // clang-format off
    void setScreenGammaDayMaxValue(int v) { m_gammaDay.range.maximum = v; updateScreenGammaDay(); }
    // A bound setter changes one field and then sends the whole record. With value 15, maximum 20
    // and minimum 1, a new maximum of 10 passes on 15, 10 and 1.
    void setScreenGammaDayMinValue(int v) { m_gammaDay.range.minimum = v; updateScreenGammaDay(); }
    void setScreenGammaNightMaxValue(int v) { m_gammaNight.range.maximum = v; updateScreenGammaNight(); }
    void setScreenGammaNightMinValue(int v) { m_gammaNight.range.minimum = v; updateScreenGammaNight(); }
    // The bounds are not compared with each other. Going from a range of 1 to 10 to one of 20 to
    // 30, setting the maximum first keeps the minimum below it between the two calls.
    void setScreenDayBrightMaxValue(int v) { m_dayBright.range.maximum = v; updateScreenDayBright(); }
    void setScreenDayBrightMinValue(int v) { m_dayBright.range.minimum = v; updateScreenDayBright(); }
    void setScreenNightBrightMaxValue(int v) { m_nightBright.range.maximum = v; updateScreenNightBright(); }
    void setScreenNightBrightMinValue(int v) { m_nightBright.range.minimum = v; updateScreenNightBright(); }
    void setLedDayColorMaxValue(int v) { m_ledDayColor.range.maximum = v; updateLedDayColor(); }
    void setLedDayColorMinValue(int v) { m_ledDayColor.range.minimum = v; updateLedDayColor(); }
    void setLedNightColorMaxValue(int v) { m_ledNightColor.range.maximum = v; updateLedNightColor(); }
    void setLedNightColorMinValue(int v) { m_ledNightColor.range.minimum = v; updateLedNightColor(); }
    void setLedDayBrightMaxValue(int v) { m_ledDayBright.range.maximum = v; updateLedDayBright(); }
    void setLedDayBrightMinValue(int v) { m_ledDayBright.range.minimum = v; updateLedDayBright(); }
    void setLedNightBrightMaxValue(int v) { m_ledNightBright.range.maximum = v; updateLedNightBright(); }
    void setLedNightBrightMinValue(int v) { m_ledNightBright.range.minimum = v; updateLedNightBright(); }
    void setBgBrightMaxValue(int v) { m_bgBright.range.maximum = v; updateBgBright(); }
    void setBgBrightMinValue(int v) { m_bgBright.range.minimum = v; updateBgBright(); }
    // clang-format on

signals:
    void trigScreenIlluminationOnOff(bool isOn);
    void trigAnimationOnOff(bool isOn);
    void trigLedPanelLightValue(int value);
    void trigReqWallpaperUi();

    // `isProgress` is true while the finger moves, and false when it lifts.
    void trigScreenGammaDayValue(int value, bool isProgress);
    // The flag lets a receiver tell the passing values of a drag from the final one.
    void trigScreenGammaNightValue(int value, bool isProgress);
    void trigScreenDayBrightValue(int value, bool isProgress);
    void trigScreenNightBrightValue(int value, bool isProgress);
    void trigLedDayColorValue(int value, bool isProgress);
    void trigLedNightColorValue(int value, bool isProgress);
    void trigLedDayBrightValue(int value, bool isProgress);
    void trigLedNightBrightValue(int value, bool isProgress);
    void trigBgBrightValue(int value, bool isProgress);

protected:
    // The page draws nothing itself. Its children still appear, because Qt sends them their own
    // paint events.
    void paintEvent(QPaintEvent *) override {}

private slots:
    void onIllCtrlOnOffClicked();
    void onAnimationOnOffClicked();
    void onButtonGroupClicked(int idx);
    void onUiWallpaperClicked();
    void onSetupPrevPage();
    void onSetupNextPage();
    void onSliderDayChange(int val);
    void onSliderNightChange(int val);
    void onExternalStorageDialogOK(int /*id*/) {}
    void onExternalStorageDialogCancel(int /*id*/) {}

    // Two slots a slider, because follow() connects plain member functions that take just the
    // value: the slot itself adds the flag, true while moving and false on release.
    void onSliderScreenGammaDayChanged(int v) { emit trigScreenGammaDayValue(v, true); }
    void onSliderScreenGammaDayChangOver(int v) { emit trigScreenGammaDayValue(v, false); }
    void onSliderScreenGammaNightChanged(int v) { emit trigScreenGammaNightValue(v, true); }
    void onSliderScreenGammaNightChangOver(int v) { emit trigScreenGammaNightValue(v, false); }
    void onSliderScreenDayBrightChanged(int v) { emit trigScreenDayBrightValue(v, true); }
    void onSliderScreenDayBrightChangOver(int v) { emit trigScreenDayBrightValue(v, false); }
    void onSliderScreenNightBrightChanged(int v) { emit trigScreenNightBrightValue(v, true); }
    void onSliderScreenNightBrightChangOver(int v) { emit trigScreenNightBrightValue(v, false); }
    void onSliderLedDayColorChanged(int v) { emit trigLedDayColorValue(v, true); }
    void onSliderLedDayColorChangOver(int v) { emit trigLedDayColorValue(v, false); }
    void onSliderLedNightColorChanged(int v) { emit trigLedNightColorValue(v, true); }
    void onSliderLedNightColorChangOver(int v) { emit trigLedNightColorValue(v, false); }
    void onSliderLedDayBrightChanged(int v) { emit trigLedDayBrightValue(v, true); }
    void onSliderLedDayBrightChangOver(int v) { emit trigLedDayBrightValue(v, false); }
    void onSliderLedNightBrightChanged(int v) { emit trigLedNightBrightValue(v, true); }
    void onSliderLedNightBrightChangOver(int v) { emit trigLedNightBrightValue(v, false); }
    void onSliderUiBackgroudBrightChanged(int v) { emit trigBgBrightValue(v, true); }
    void onSliderUiBackgroudBrightChangOver(int v) { emit trigBgBrightValue(v, false); }

private:
    using Page = c20_060_setup_display_root_widget;

    /// A slider, and what it was last given. The slider clamps the value; the range does not.
    struct Slider {
        // Null until createSliders() fills the record, so nothing may set or update a slider
        // before that.
        CustomSlider *widget = nullptr;
        range_value range{};

        // Also resets the stored value to the minimum.
        void setRange(int minimum, int maximum);
        void setValue(int value);
        // Hands over the stored value together with the bounds, so a value that a narrow range cut
        // off is offered again when the range widens.
        void update() { setSliderRangeValue(widget, &range); }
    };

    // Runs once, from the constructor, after the form is set up; it calls the three functions
    // below in their order.
    void init();
    void createSliders();
    void createColorGroup();
    void connectSliders();
    // Reads the widget pointer at once, so the slider must already be created.
    void follow(const Slider &slider, void (Page::*moved)(int), void (Page::*released)(int));

    void updateScreenGammaDay() { m_gammaDay.update(); }
    void updateScreenGammaNight() { m_gammaNight.update(); }
    void updateScreenDayBright() { m_dayBright.update(); }
    void updateScreenNightBright() { m_nightBright.update(); }
    void updateLedDayColor() { m_ledDayColor.update(); }
    void updateLedNightColor() { m_ledNightColor.update(); }
    void updateLedDayBright() { m_ledDayBright.update(); }
    void updateLedNightBright() { m_ledNightBright.update(); }
    void updateBgBright() { m_bgBright.update(); }

    Ui::c20_060_setup_display_root *m_ui;
    std::unique_ptr<PageScroller> m_scroller;
    std::unique_ptr<SwitchRow> m_illumination;
    std::unique_ptr<SwitchRow> m_animation;
    // A child of the page, which deletes it, hence the plain pointer.
    QButtonGroup *m_colorGroup = nullptr;
    // The nine records are independent: a new day bound leaves the night slider alone.
    Slider m_gammaDay;
    Slider m_gammaNight;
    Slider m_dayBright;
    Slider m_nightBright;
    Slider m_ledDayColor;
    Slider m_ledNightColor;
    Slider m_ledDayBright;
    Slider m_ledNightBright;
    Slider m_bgBright;
};

} // namespace settings
