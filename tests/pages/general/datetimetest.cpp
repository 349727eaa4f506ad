#include "tests/pages/general/helpers.h"
#include "tests/support/main.h"

#include <QElapsedTimer>
#include <QRegularExpression>

namespace {

constexpr int PastApplyDelayMs = 700;

const QString YearUp = "Key_0261_up_year", YearDown = "Key_0267_down_year";
const QString MonthUp = "Key_0262_up_month", MonthDown = "Key_0268_down_month";
const QString DayUp = "Key_0263_up_day", DayDown = "Key_0269_down_day";
const QString HourUp = "Key_0264_up_hour", HourDown = "Key_0270_down_hour";
const QString MinuteUp = "Key_0265_up_minute", MinuteDown = "Key_0271_down_minute";
const QString AmPmUp = "Key_0266_up_ampm", AmPmDown = "Key_0272_down_ampm";
const QString FormatKey = "Key_0008_item_02";

/// The open page, on a unit whose clock is set by hand.
struct DatePage {
    explicit DatePage(const QString &clock = "2024-03-05 09:05:01")
    {
        screen.tap("Key_time_sync_dec");
        setClock(clock);
        unit.clearJournal();
        screen.tap("Key_0002_item_03");
        opening = unit.journal();
        unit.clearJournal();
    }

    QString shown()
    {
        QStringList fields;
        for (const QString label : {"Txt_0330_day", "Txt_0328_month", "Txt_0326_year",
                                    "Txt_0331_hour", "Txt_0333_minute", "Txt_0334_ampm"}) {
            if (screen.shows(label))
                fields.append(screen.text(label));
        }
        return fields.join(' ');
    }

    /// Without running the event loop, so that the page cannot apply in between.
    void clickAtOnce(const QStringList &keys)
    {
        for (const QString &key : keys)
            screen.key(key)->click();
    }

    TestUnit unit;
    TouchScreen screen{unit};
    QStringList opening;
};

} // namespace

class DateTimeTest : public QObject
{
    Q_OBJECT

private slots:
    void keySteps_data();
    void keySteps();
    void keysAreGreyedAtTheEndsOfTheRange_data();
    void keysAreGreyedAtTheEndsOfTheRange();
    void quickStepsAndAFormatAreAppliedOnce();
    void heldKeyRepeatsSilently();
    void openingLeavesTheClockAlone();
    void formatAloneOnlyTellsTheMcuTheCurrentTime();
    void stepIsDroppedByLeaving();
};

void DateTimeTest::keySteps_data()
{
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");

    QTest::newRow("leap day") << "2036-02-29 10:00" << YearUp << "28 Feb 2037 10 00 AM";
    QTest::newRow("below the range") << "1970-01-01 00:00" << YearUp << "1 Jan 1971 12 00 AM";
    QTest::newRow("year down") << "2001-06-15 13:00" << YearDown << "15 Jun 2000 1 00 PM";
    QTest::newRow("shorter month") << "2024-01-31 10:00" << MonthUp << "29 Feb 2024 10 00 AM";
    QTest::newRow("month down") << "2024-01-31 10:00" << MonthDown << "31 Dec 2023 10 00 AM";
    QTest::newRow("day up") << "2024-04-30 10:00" << DayUp << "1 May 2024 10 00 AM";
    QTest::newRow("day down") << "2024-04-30 10:00" << DayDown << "29 Apr 2024 10 00 AM";
    QTest::newRow("to noon") << "2024-04-30 11:30" << HourUp << "30 Apr 2024 12 30 PM";
    QTest::newRow("hour down") << "2024-04-30 00:30" << HourDown << "29 Apr 2024 11 30 PM";
    QTest::newRow("to midnight") << "2037-12-30 23:59" << MinuteUp << "31 Dec 2037 12 00 AM";
    QTest::newRow("minute down") << "2024-04-30 10:06" << MinuteDown << "30 Apr 2024 10 05 AM";
    QTest::newRow("to PM") << "2024-04-30 00:15" << AmPmDown << "30 Apr 2024 12 15 PM";
    QTest::newRow("to AM") << "2024-04-30 23:15" << AmPmUp << "30 Apr 2024 11 15 AM";
    QTest::newRow("24 hours") << "2024-04-30 00:15" << FormatKey << "30 Apr 2024 0 15";
}

void DateTimeTest::keySteps()
{
    QFETCH(QString, clock);
    QFETCH(QString, key);
    DatePage page(clock + ":01");
    page.screen.tap(key);
    QTEST(page.shown(), "shown");
}

void DateTimeTest::keysAreGreyedAtTheEndsOfTheRange_data()
{
    QTest::addColumn<QStringList>("greyed");
    QTest::newRow("2037-12-31 23:59") << lines(YearUp, MonthUp, DayUp, HourUp, MinuteUp);
    QTest::newRow("2037-12-31 22:59") << lines(YearUp, MonthUp, DayUp);
    QTest::newRow("2036-12-31 23:59") << lines();
    QTest::newRow("2000-02-01 00:00") << lines(YearDown);
    QTest::newRow("2000-01-01 00:00") << lines(YearDown, MonthDown, DayDown, HourDown, MinuteDown);
}

void DateTimeTest::keysAreGreyedAtTheEndsOfTheRange()
{
    DatePage page(QTest::currentDataTag() + QString(":01"));
    QStringList greyed;
    for (const QString &key : {YearUp, MonthUp, DayUp, HourUp, MinuteUp, AmPmUp, YearDown,
                               MonthDown, DayDown, HourDown, MinuteDown, AmPmDown}) {
        if (!page.screen.key(key)->isEnabled())
            greyed.append(key);
    }
    QTEST(greyed, "greyed");
}

void DateTimeTest::quickStepsAndAFormatAreAppliedOnce()
{
    DatePage page;
    QElapsedTimer sinceKeys;
    sinceKeys.start();
    page.clickAtOnce({AmPmUp, MinuteUp, FormatKey});

    const QStringList journal = lines(KeyClick, KeyClick, KeyClick, "Setup_Time_Format := 2",
                                      "$ date -s 2024-3-5", "$ date -s 21:6:0", "$ hwclock",
                                      "$ sync", "DateTimeManager::setDateTime(2024-03-05 21:06:",
                                      "McuService::syncDatetime(2024, 3, 5, 21, 6, 0, 2)");
    QTRY_COMPARE(cutTo(journal, page.unit.journal()), journal);
    QVERIFY(sinceKeys.elapsed() >= 450);
    QCOMPARE(page.screen.text("status_clock"), "21:06");
    QCOMPARE(page.screen.text("Txt_0008_item_a2"), "24H");
}

void DateTimeTest::heldKeyRepeatsSilently()
{
    DatePage page("2034-03-05 09:05:01");
    page.screen.touch(page.screen.key(YearUp));
    QTRY_VERIFY(page.unit.journal().contains("$ date -s 2037-3-5"));
    page.screen.lift();

    QCOMPARE(page.unit.journal().count(KeyClick), 1);
    QCOMPARE(page.screen.text("Txt_0326_year"), "2037");
}

void DateTimeTest::openingLeavesTheClockAlone()
{
    DatePage page;
    QTest::qWait(PastApplyDelayMs);
    QCOMPARE(page.opening + page.unit.journal(), lines(KeyClick, "dateFormat := 2"));
}

void DateTimeTest::formatAloneOnlyTellsTheMcuTheCurrentTime()
{
    DatePage page;
    page.screen.tap(MinuteUp);
    QTRY_VERIFY(page.unit.journal().contains("$ sync"));
    setClock("2024-03-05 09:45:00");
    page.unit.clearJournal();

    page.screen.tap(FormatKey);
    QTRY_COMPARE(page.unit.journal().size(), 3);
    const QRegularExpression sync(R"(^McuService::syncDatetime\(2024, 3, 5, 9, 45, \d+, 2\)$)");
    QCOMPARE(page.unit.journal().indexOf(sync), 2);
}

void DateTimeTest::stepIsDroppedByLeaving()
{
    DatePage page;
    page.clickAtOnce({YearUp});
    page.screen.back();
    QTest::qWait(PastApplyDelayMs);
    QCOMPARE(page.unit.journal(), lines(KeyClick));

    page.screen.tap("Key_0002_item_03");
    QCOMPARE(page.screen.text("Txt_0326_year"), "2024");
    page.screen.tap(FormatKey);
    QTRY_VERIFY(page.unit.journal().last().contains("syncDatetime"));
    QCOMPARE(page.unit.journal().filter("$ "), lines());
}

TEST_MAIN(DateTimeTest)
#include "datetimetest.moc"
