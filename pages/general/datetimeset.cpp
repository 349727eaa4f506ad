/*
 * Lets keys step a private copy of the clock and sets the clocks once the keys have rested for
 * half a second. A key goes through step(), which maps its column to the field shown there, moves
 * the copy, redraws the page and restarts the timer. When the timer fires, timerEvent() applies
 * the copy if a key has stepped it, or else sends the running clock with the current time format.
 * The time format itself lives in a stored setting, which the drawing code reads afresh.
 */
#include "pages/general/datetimeset.h"
#include "ui_datetimeset.h"

#include "common/beep.h"
#include "common/clock.h"
#include "common/log.h"
#include "common/settingkeys.h"
#include "common/tables.h"
#include "common/togglekey.h"
#include "common/widgets.h"
#include "platform/theme.h"

#include <QTimerEvent>

#include <algorithm>
#include <optional>

namespace settings {
namespace {

using Field = DateTimeSet::Field;

// Counted from the latest change, not the first: a key held down keeps pushing the write back
// until it is let go.
constexpr int ApplyDelayMs = 500;
constexpr int FirstYear = 2000;
constexpr int LastYear = 2037; // A 32-bit time_t runs out early in the next one.
constexpr int Noon = 12;
constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;

enum DateFormat { YearMonthDay = 0, YearDayMonth = 1, DayMonthYear = 2 };
constexpr Setting<int> dateFormat{"dateFormat", YearMonthDay};

// By date format: what stands in the columns named after year, month and day, from right to left.
constexpr Field dateColumns[][3] = {
    {Field::Day, Field::Month, Field::Year},
    {Field::Month, Field::Day, Field::Year},
    {Field::Year, Field::Month, Field::Day},
};

constexpr const char *monthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// What a column shows and its keys step. In an unknown date format the date's columns have nothing.
std::optional<Field> fieldIn(Field column)
{
    // Time columns do not depend on the date format. The comparison relies on Field listing the
    // date parts before Hour.
    if (column >= Field::Hour)
        return column;
    // With YearMonthDay the year column holds the day and the day column the year; with
    // DayMonthYear each date column holds the field it is named after.
    if (const int format = dateFormat.read(); hasRow(dateColumns, format))
        return dateColumns[format][column];
    return std::nullopt;
}

QDateTime stepped(const QDateTime &value, Field field, int direction)
{
    // clang-format off
    switch (field) {
    // A step carries into the greater fields: a minute after 23:59 is 00:00 of the next day. Qt
    // shortens the day where the new month lacks it, so 31 January plus one month is the last day
    // of February.
    case Field::Year:   return value.addYears(direction);
    case Field::Month:  return value.addMonths(direction);
    case Field::Day:    return value.addDays(direction);
    case Field::Hour:   return value.addSecs(direction * SecondsPerHour);
    case Field::Minute: return value.addSecs(direction * SecondsPerMinute);
    // Leaves the switch for the twelve-hour shift below. That goes forward before noon and back
    // from noon on, whatever the direction: 09:30 becomes 21:30, and the next press brings 09:30
    // back.
    case Field::AmPm:   break;
    }
    // clang-format on
    return value.addSecs((value.time().hour() < Noon ? Noon : -Noon) * SecondsPerHour);
}

// A key is stuck once its field and all greater ones stand at its end of the range.
bool isStuck(const QDateTime &value, Field key, int direction)
{
    const QDate date = value.date();
    const QTime time = value.time();
    // The entries follow the order of Field, which is used as an index below. Day 31 will do as
    // the last day, because the day counts only once the month is already December.
    const bool atLast[] = {date.year() >= LastYear, date.month() == 12, date.day() == 31,
                           time.hour() == 23, time.minute() == 59};
    const bool atFirst[] = {date.year() <= FirstYear, date.month() == 1, date.day() == 1,
                            time.hour() == 0, time.minute() == 0};
    const bool *atEnd = direction > 0 ? atLast : atFirst;
    // Looks at the entries from Year up to and including key. Month up is stuck in December 2037
    // but not in December 2036, where the step carries into the next year. AmPm has no entry, so
    // key must not go beyond Minute.
    return std::all_of(atEnd, atEnd + key + 1, [](bool reached) { return reached; });
}

QString monthName(int month)
{
    LOG_DEBUG << "fffffffffff" << month;
    // An invalid date has month 0, which makes the row -1 and the name empty.
    return hasRow(monthNames, month - 1) ? monthNames[month - 1] : "";
}

QString dateText(const QDate &date, Field field)
{
    if (field == Field::Month)
        return monthName(date.month());
    // Whatever is neither month nor year reads as the day, so callers must pass a date field.
    return QString::number(field == Field::Year ? date.year() : date.day());
}

int shownHour(int hour, int format)
{
    // Hour 0 gives (0 + 11) % 12 + 1 = 12, hour 12 gives 12 as well, and hour 13 gives 1. A format
    // other than 24-hour is shown this way too.
    return format == TimeFormat24H ? hour : (hour + Noon - 1) % Noon + 1;
}

} // namespace

DateTimeSet::DateTimeSet(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::c20_034_date_time_set>())
{
    m_ui->setupUi(this);
    retranslateUi();
    init();
    for (QLabel *label : {m_ui->Txt_0326_year, m_ui->Txt_0327_hyphen, m_ui->Txt_0328_month,
                          m_ui->Txt_0329_hyphen, m_ui->Txt_0330_day, m_ui->Txt_0331_hour,
                          m_ui->Txt_0332_colon, m_ui->Txt_0333_minute, m_ui->Txt_0334_ampm})
        cm::ColorControl::setDescription(label);
}

// The header only forward-declares the form and the toggle key, so their unique_ptrs can be
// destroyed only where both types are complete.
DateTimeSet::~DateTimeSet() = default;

void DateTimeSet::init()
{
    m_ui->Key_back->hide();
    connectKeys();
    // Overwrites whatever date format was stored, each time the page is built. From then on
    // fieldIn() finds each date column holding the field of its own name.
    dateFormat.write(DayMonthYear);

    const int format = stored::timeFormat.read();
    showAmPm(format);
    m_formatToggle = std::make_unique<LuSetupToggleKey>(m_ui->Key_0008_item_02,
                                                        m_ui->Txt_0008_item_a2, "12H", "24H");
    // Needs the toggle created just above, which this call draws.
    updateTimeFormatToggleKeyIcon(format);
    connect(m_ui->Key_back, &QPushButton::clicked, this, &Page::on_back_clicked);
}

void DateTimeSet::connectKeys()
{
    connectHoldable(this, m_ui->Key_0261_up_year, &Page::onYearUpClicked,
                    &Page::onYearUpLongPressed, &Page::onYearUpLongRepeat);
    connectHoldable(this, m_ui->Key_0267_down_year, &Page::onYearDownClicked,
                    &Page::onYearDownLongPressed, &Page::onYearDownLongRepeat);
    connectHoldable(this, m_ui->Key_0262_up_month, &Page::onMonthUpClicked,
                    &Page::onMonthUpLongPressed, &Page::onMonthUpLongRepeat);
    connectHoldable(this, m_ui->Key_0268_down_month, &Page::onMonthDownClicked,
                    &Page::onMonthDownLongPressed, &Page::onMonthDownLongRepeat);
    connectHoldable(this, m_ui->Key_0263_up_day, &Page::onDayUpClicked, &Page::onDayUpLongPressed,
                    &Page::onDayUpLongRepeat);
    connectHoldable(this, m_ui->Key_0269_down_day, &Page::onDayDownClicked,
                    &Page::onDayDownLongPressed, &Page::onDayDownLongRepeat);
    connectHoldable(this, m_ui->Key_0264_up_hour, &Page::onHourUpClicked,
                    &Page::onHourUpLongPressed, &Page::onHourUpLongRepeat);
    connectHoldable(this, m_ui->Key_0270_down_hour, &Page::onHourDownClicked,
                    &Page::onHourDownLongPressed, &Page::onHourDownLongRepeat);
    connectHoldable(this, m_ui->Key_0265_up_minute, &Page::onMinuteUpClicked,
                    &Page::onMinuteUpLongPressed, &Page::onMinuteUpLongRepeat);
    connectHoldable(this, m_ui->Key_0271_down_minute, &Page::onMinuteDownClicked,
                    &Page::onMinuteDownLongPressed, &Page::onMinuteDownLongRepeat);
    connectHoldable(this, m_ui->Key_0266_up_ampm, &Page::onAmpmUpClicked,
                    &Page::onAmpmUpLongPressed, &Page::onAmpmUpLongRepeat);
    connectHoldable(this, m_ui->Key_0272_down_ampm, &Page::onAmpmDownClicked,
                    &Page::onAmpmDownLongPressed, &Page::onAmpmDownLongRepeat);
}

void DateTimeSet::retranslateUi()
{
    setTexts({
        {m_ui->Txt_dateTime, Text::SetDateTime},
        {m_ui->Txt_0327_hyphen, Text::DateSeparator},
        {m_ui->Txt_0329_hyphen, Text::DateSeparator},
        {m_ui->Txt_0332_colon, Text::TimeSeparator},
        {m_ui->Txt_time_format, Text::TimeFormat},
    });
    letTouchesThrough({m_ui->Txt_time_format});
    update();
}

void DateTimeSet::showEvent(QShowEvent *)
{
    loadClock();
    emit showclock(false);
}

// What has not been applied yet is dropped.
void DateTimeSet::hideEvent(QHideEvent *)
{
    // The timer and the flag are reset together. A flag left set would make a mere change of
    // format on the next visit apply the copy as if a key had stepped it.
    m_applyTimer.stop();
    m_stepPending = false;
}

void DateTimeSet::onGpsSignalChanged()
{
    LOG_DEBUG;
    loadClock();
}

void DateTimeSet::loadClock()
{
    retranslateUi();
    m_dateTime = currentClock();
    // Passing false keeps the timer idle; otherwise just opening the page would lead to a write.
    updateDateTime(false);
}

void DateTimeSet::beepAndStep(Field key, int direction)
{
    keyClick();
    step(key, direction);
}

void DateTimeSet::step(Field key, int direction)
{
    // updateKeys() disables keys that are stuck, but the year is checked here as well, so a year
    // step that still arrives in 2037 or 2000 does not leave the range.
    const bool outOfYears = key == Year && isStuck(m_dateTime, Year, direction);
    if (const std::optional<Field> field = fieldIn(key); field && !outOfYears)
        m_dateTime = stepped(m_dateTime, *field, direction);
    // Tells timerEvent() that the copy, not the running clock, is what to apply.
    m_stepPending = true;
    updateDateTime(true);
}

void DateTimeSet::updateDateTime(bool apply)
{
    updateKeys();
    showDate();
    showTime();
    // Starting a running QBasicTimer restarts it, so a burst of steps ends in a single write.
    if (apply)
        m_applyTimer.start(ApplyDelayMs, this);
}

void DateTimeSet::updateKeys()
{
    // The pairs are refreshed together because one step may carry and so change which other keys
    // are stuck. The AM/PM pair is left out, as it has no end to reach.
    const auto enable = [this](Field key, QPushButton *up, QPushButton *down) {
        up->setEnabled(!isStuck(m_dateTime, key, +1));
        down->setEnabled(!isStuck(m_dateTime, key, -1));
    };
    enable(Year, m_ui->Key_0261_up_year, m_ui->Key_0267_down_year);
    enable(Month, m_ui->Key_0262_up_month, m_ui->Key_0268_down_month);
    enable(Day, m_ui->Key_0263_up_day, m_ui->Key_0269_down_day);
    enable(Hour, m_ui->Key_0264_up_hour, m_ui->Key_0270_down_hour);
    enable(Minute, m_ui->Key_0265_up_minute, m_ui->Key_0271_down_minute);
}

void DateTimeSet::showDate()
{
    // Indexed by column, so the labels must stand in the order Year, Month, Day.
    QLabel *const labels[] = {m_ui->Txt_0326_year, m_ui->Txt_0328_month, m_ui->Txt_0330_day};
    for (const Field column : {Year, Month, Day}) {
        // In an unknown date format the label keeps its former text.
        if (const std::optional<Field> field = fieldIn(column))
            labels[column]->setText(dateText(m_dateTime.date(), *field));
    }
}

void DateTimeSet::showTime()
{
    const QTime time = m_dateTime.time();
    m_ui->Txt_0331_hour->setNum(shownHour(time.hour(), stored::timeFormat.read()));
    // Minutes are padded to two digits and the hour is not: five past nine reads 9 and 05.
    m_ui->Txt_0333_minute->setText(QString::number(time.minute()).rightJustified(2, '0'));
    m_ui->Txt_0334_ampm->setText(translate(time.hour() < Noon ? Text::Am : Text::Pm));
}

void DateTimeSet::on_Key_0008_item_02_clicked()
{
    keyClick();
    // Any stored value other than 12-hour turns into 12-hour, so an unknown one is put right by
    // the first press.
    stored::timeFormat.write(stored::timeFormat.read() == TimeFormat12H ? TimeFormat24H
                                                                        : TimeFormat12H);
    const int format = stored::timeFormat.read();
    updateTimeFormatToggleKeyIcon(format);
    onTimerFormatChanged(format);
}

void DateTimeSet::updateTimeFormatToggleKeyIcon(int onoff)
{
    LOG_DEBUG << "=============onoff:" << onoff;
    // An unknown format leaves the toggle as it was, and showAmPm() treats the AM/PM column the
    // same way.
    if (onoff == TimeFormat12H || onoff == TimeFormat24H)
        m_formatToggle->showToggleSWKey(onoff == TimeFormat12H);
}

void DateTimeSet::onTimerFormatChanged(int format)
{
    showAmPm(format);
    // Redraws the hour in the new format and starts the timer, but leaves m_stepPending alone.
    // Steps made just before are therefore still applied, and without any the clock keeps its
    // time.
    updateDateTime(true);
}

void DateTimeSet::showAmPm(int format)
{
    if (format == TimeFormat12H || format == TimeFormat24H) {
        setAllVisible(format == TimeFormat12H,
                      {m_ui->Key_0266_up_ampm, m_ui->Key_0272_down_ampm, m_ui->Txt_0334_ampm});
    }
}

void DateTimeSet::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_applyTimer.timerId())
        return;

    // A QBasicTimer fires repeatedly until stopped, and one write is wanted.
    m_applyTimer.stop();
    // The page's copy has stood still since it was taken, so a new format alone must not apply it.
    if (std::exchange(m_stepPending, false))
        setSystemTime();
    else
        setMcuClock(currentClock(), stored::timeFormat.read());
}

void DateTimeSet::setSystemTime() { setAllClocks(m_dateTime, Seconds::Zero); }

void DateTimeSet::on_back_clicked()
{
    keyClick();
    emit dateSetPageSignalShowPage(GeneralSubPageBack);
}

void DateTimeSet::on_Key_0260_back_clicked()
{
    // A call that arrives while the page is hidden must neither beep nor emit anything.
    if (!isVisible())
        return;
    emit showclock(true);
    keyClick();
    emit back_clicked();
}

} // namespace settings
