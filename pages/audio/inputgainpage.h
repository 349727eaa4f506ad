/*
 * Declares the page that steps the input level of each audio source. A slot for a key fixes the
 * source, the direction and the beep and leaves the work to step(), apart from the empty ones,
 * which do nothing. onUpdate() then shows the result in the matching row. The form's class and the
 * scroller are only named here, so code that creates or deletes them belongs in the source file.
 */
#pragma once

#include "common/pageids.h"

#include <QWidget>

#include <memory>
#include <vector>

class Ui_c50_018_audio_input_gain;

namespace settings {

class PageScroller;

/// The input level of each audio source, which it applies and stores itself. The root keeps it once
/// it has been opened, and it does not follow changes made elsewhere.
class LuAduioInputGain : public QWidget
{
    Q_OBJECT

public:
    explicit LuAduioInputGain(QWidget *parent);
    // Must not be defaulted here, where the classes behind the two unique pointers are still
    // incomplete.
    ~LuAduioInputGain() override;

    // Sets the row names and the title; it runs at construction and again at each show, and leaves
    // the gains alone.
    void retranslateUi();

signals:
    // Emitted with AudioSubPageBack when the user goes back.
    void audioInputGainSignalShowPage(SettingPageType id);

public slots:
    // By the form's row numbers; 03 is the hidden SD row. Only the Clicked slots are connected.
    void onVol_01_PlusClicked() { step(Radio, +1, Beep::On); }
    void onVol_01_PlusLongPressed() { step(Radio, +1, Beep::On); }
    void onVol_01_PlusLongRepeat() { step(Radio, +1, Beep::Off); }
    void onVol_02_PlusClicked() { step(Usb, +1, Beep::On); }
    void onVol_02_PlusLongPressed() { step(Usb, +1, Beep::On); }
    void onVol_02_PlusLongRepeat() { step(Usb, +1, Beep::Off); }
    // Has to stay empty: step() would use Sd, which is 8, as an index into a table of seven
    // sources.
    void onVol_03_PlusClicked() {}
    void onVol_03_PlusLongPressed() {}
    void onVol_03_PlusLongRepeat() {}
    void onVol_04_PlusClicked() { step(BtAudio, +1, Beep::On); }
    void onVol_04_PlusLongPressed() { step(BtAudio, +1, Beep::On); }
    void onVol_04_PlusLongRepeat() { step(BtAudio, +1, Beep::Off); }
    void onVol_05_PlusClicked() { step(Aux, +1, Beep::On); }
    void onVol_05_PlusLongPressed() { step(Aux, +1, Beep::On); }
    void onVol_05_PlusLongRepeat() { step(Aux, +1, Beep::Off); }
    void onVol_06_PlusClicked() { step(CarPlay, +1, Beep::On); }
    void onVol_06_PlusLongPressed() { step(CarPlay, +1, Beep::On); }
    void onVol_06_PlusLongRepeat() { step(CarPlay, +1, Beep::Off); }
    void onVol_07_PlusClicked() { step(AndroidAuto, +1, Beep::On); }
    void onVol_07_PlusLongPressed() { step(AndroidAuto, +1, Beep::On); }
    void onVol_07_PlusLongRepeat() { step(AndroidAuto, +1, Beep::Off); }
    void onVol_08_PlusClicked() { step(Sxm, +1, Beep::On); }
    // This source moves by single clicks alone; the long press slots do nothing in either
    // direction.
    void onVol_08_PlusLongPressed() {}
    void onVol_08_PlusLongRepeat() {}

    // The minus slots mirror the plus ones with -1, and step() stops them at step 0.
    void onVol_01_MinusClicked() { step(Radio, -1, Beep::On); }
    void onVol_01_MinusLongPressed() { step(Radio, -1, Beep::On); }
    void onVol_01_MinusLongRepeat() { step(Radio, -1, Beep::On); }
    void onVol_02_MinusClicked() { step(Usb, -1, Beep::On); }
    void onVol_02_MinusLongPressed() { step(Usb, -1, Beep::On); }
    void onVol_02_MinusLongRepeat() { step(Usb, -1, Beep::On); }
    void onVol_03_MinusClicked() {}
    void onVol_03_MinusLongPressed() {}
    void onVol_03_MinusLongRepeat() {}
    void onVol_04_MinusClicked() { step(BtAudio, -1, Beep::On); }
    void onVol_04_MinusLongPressed() { step(BtAudio, -1, Beep::On); }
    void onVol_04_MinusLongRepeat() { step(BtAudio, -1, Beep::Off); }
    void onVol_05_MinusClicked() { step(Aux, -1, Beep::On); }
    void onVol_05_MinusLongPressed() { step(Aux, -1, Beep::On); }
    void onVol_05_MinusLongRepeat() { step(Aux, -1, Beep::Off); }
    void onVol_06_MinusClicked() { step(CarPlay, -1, Beep::On); }
    void onVol_06_MinusLongPressed() { step(CarPlay, -1, Beep::On); }
    void onVol_06_MinusLongRepeat() {}
    void onVol_07_MinusClicked() { step(AndroidAuto, -1, Beep::On); }
    void onVol_07_MinusLongPressed() { step(AndroidAuto, -1, Beep::On); }
    void onVol_07_MinusLongRepeat() { step(AndroidAuto, -1, Beep::Off); }
    void onVol_08_MinusClicked() { step(Sxm, -1, Beep::On); }
    void onVol_08_MinusLongPressed() {}
    void onVol_08_MinusLongRepeat() {}

    /// Answers the status bar's back arrow, also while the page is hidden.
    void on_back_clicked();
    void on_Key_back_clicked() { on_back_clicked(); }
    void onSetupPrevPage();
    void onSetupNextPage();

protected:
    void showEvent(QShowEvent *event) override;

protected slots:
    /// Shows a gain step in the row of that type, if there is one.
    void onUpdate(int value, int type);

private:
    using Page = LuAduioInputGain;

    // Radio to Sxm, 0 to 6, index the table of sources. Sd stands apart at 8, so that a loop up to
    // Sxm leaves it out. A new source needs its place before Sxm or a new end for that loop.
    enum Type { Radio, Usb, BtAudio, Aux, CarPlay, AndroidAuto, Sxm, Sd = 8 };
    enum class Beep { Off, On };
    struct Row;

    void init();
    // Built afresh at each call from the form's widgets, so the form must be set up first.
    std::vector<Row> rows() const;
    void connectKeys();
    // The direction must be +1 or -1. It is added after the limit check, so +2 at step 14 would
    // store 16.
    void step(Type type, int direction, Beep beep);

    std::unique_ptr<Ui_c50_018_audio_input_gain> m_ui;
    // Declared after the form, so it is destroyed first. Both go before the child widgets, which
    // the QWidget base deletes.
    std::unique_ptr<PageScroller> m_scroller;
};

} // namespace settings
