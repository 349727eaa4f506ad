/*
 * Declares a page whose many key slots differ only in the Field and direction they pass on to
 * step(), with or without a beep. The steps move m_dateTime; updateDateTime() redraws from it and,
 * if asked, arms m_applyTimer. Leaving the page is reported by signals, and the page does not hide
 * itself.
 */
#pragma once

#include "common/pageids.h"

#include <QBasicTimer>
#include <QDateTime>
#include <QWidget>

#include <memory>

namespace Ui {
class c20_034_date_time_set;
}

namespace settings {

class LuSetupToggleKey;

/// Sets the date, the time and the time format; the root keeps it. The keys step a copy of the
/// clock, taken when the page is shown, and the clocks are set to it once the keys have rested.
class DateTimeSet : public QWidget
{
    Q_OBJECT

public:
    /// A part of the date or time, and the pair of keys named after it. Most significant first.
    enum Field { Year, Month, Day, Hour, Minute, AmPm };

    explicit DateTimeSet(QWidget *parent);
    // Must stay out of line, since the form and the toggle key are incomplete types here.
    ~DateTimeSet() override;

    void retranslateUi();
    // Takes a time format, not an on/off flag, and shows the toggle as on for 12-hour.
    void updateTimeFormatToggleKeyIcon(int onoff);

signals:
    void dateSetPageSignalShowPage(SettingPageType page);
    // Sent with false when the page is shown, and with true when Key_0260_back leaves it.
    void showclock(bool shown);
    void back_clicked();

public slots:
    // A key has three slots: a click and the start of a hold beep and step, while the repeats
    // during a hold step silently.
    void onYearUpClicked() { beepAndStep(Year, +1); }
    void onYearUpLongPressed() { beepAndStep(Year, +1); }
    void onYearUpLongRepeat() { step(Year, +1); }
    void onYearDownClicked() { beepAndStep(Year, -1); }
    void onYearDownLongPressed() { beepAndStep(Year, -1); }
    void onYearDownLongRepeat() { step(Year, -1); }

    void onMonthUpClicked() { beepAndStep(Month, +1); }
    void onMonthUpLongPressed() { beepAndStep(Month, +1); }
    void onMonthUpLongRepeat() { step(Month, +1); }
    void onMonthDownClicked() { beepAndStep(Month, -1); }
    void onMonthDownLongPressed() { beepAndStep(Month, -1); }
    void onMonthDownLongRepeat() { step(Month, -1); }

    void onDayUpClicked() { beepAndStep(Day, +1); }
    void onDayUpLongPressed() { beepAndStep(Day, +1); }
    void onDayUpLongRepeat() { step(Day, +1); }
    void onDayDownClicked() { beepAndStep(Day, -1); }
    void onDayDownLongPressed() { beepAndStep(Day, -1); }
    void onDayDownLongRepeat() { step(Day, -1); }

    void onHourUpClicked() { beepAndStep(Hour, +1); }
    void onHourUpLongPressed() { beepAndStep(Hour, +1); }
    void onHourUpLongRepeat() { step(Hour, +1); }
    void onHourDownClicked() { beepAndStep(Hour, -1); }
    void onHourDownLongPressed() { beepAndStep(Hour, -1); }
    void onHourDownLongRepeat() { step(Hour, -1); }

    void onMinuteUpClicked() { beepAndStep(Minute, +1); }
    void onMinuteUpLongPressed() { beepAndStep(Minute, +1); }
    void onMinuteUpLongRepeat() { step(Minute, +1); }
    void onMinuteDownClicked() { beepAndStep(Minute, -1); }
    void onMinuteDownLongPressed() { beepAndStep(Minute, -1); }
    void onMinuteDownLongRepeat() { step(Minute, -1); }

    // Up and down do the same for this pair, as the shift between morning and afternoon ignores
    // the direction.
    void onAmpmUpClicked() { beepAndStep(AmPm, +1); }
    void onAmpmUpLongPressed() { beepAndStep(AmPm, +1); }
    void onAmpmUpLongRepeat() { step(AmPm, +1); }
    void onAmpmDownClicked() { beepAndStep(AmPm, -1); }
    void onAmpmDownLongPressed() { beepAndStep(AmPm, -1); }
    void onAmpmDownLongRepeat() { step(AmPm, -1); }

    void on_Key_0008_item_02_clicked();
    // Does not store the format. The caller must have done so, because the hour is drawn from the
    // stored setting.
    void onTimerFormatChanged(int format);
    void onGpsSignalChanged();
    void on_back_clicked();
    void on_Key_0260_back_clicked();

protected:
    void timerEvent(QTimerEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    using Page = DateTimeSet;

    void init();
    void connectKeys();
    void beepAndStep(Field key, int direction);
    // Here key names a column; the field that moves is the one the date format puts there.
    void step(Field key, int direction);
    void loadClock();
    // With apply false it only redraws; with true it also starts the delay before the clocks are
    // set.
    void updateDateTime(bool apply);
    void updateKeys();
    void showDate();
    void showTime();
    void showAmPm(int format);
    void setSystemTime();

    std::unique_ptr<Ui::c20_034_date_time_set> m_ui;
    std::unique_ptr<LuSetupToggleKey> m_formatToggle;
    // Does not run on with time: it changes when the clock is loaded or a key steps it.
    QDateTime m_dateTime;
    QBasicTimer m_applyTimer;
    // Set by a step and cleared when the timer fires or the page is hidden.
    bool m_stepPending = false;
};

} // namespace settings
