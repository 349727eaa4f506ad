/*
 * Checks that choosing a time zone shifts the clocks by the difference between the old and the new
 * zone, and that the list behaves on opening, scrolling and leaving. The system clock, the date
 * manager and the MCU are set in that order before the zone is stored. The code page is refreshed
 * later, or at once when the list is left. Expected times follow from a clock set to 09:05:10 just
 * before the tap.
 */
#include "pages/general/timezones.h"
#include "tests/pages/general/helpers.h"
#include "tests/support/main.h"

#include <QLibrary>

namespace {

// Asks for the row at the upper edge of the visible area, a little way in from the left.
int topRow(TouchScreen &screen) { return choiceList(screen)->indexAt({10, 0}).row(); }

} // namespace

class TimeZoneTest : public QObject
{
    Q_OBJECT

private slots:
    void choiceMovesTheClocks_data();
    void choiceMovesTheClocks();
    void leavingRefreshesTheCodePageAtOnce();
    void invalidRowDoesNothing();
    void pageKeysScrollOnlyTheVisibleList();
    void ownBackKeyIsHidden();
    void tablesAreExported();
};

void TimeZoneTest::choiceMovesTheClocks_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("checked");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QDateTime>("expected");
    const auto march = [](int day, int hour, int minute) {
        return QDateTime({2024, 3, day}, {hour, minute}, Qt::UTC);
    };

    // From +10 to +5:45 is 4:15 back, so 9:05 becomes 4:50.
    QTest::newRow("+10 to +5:45") << 88 << 88 << 70 << march(5, 4, 50);
    // From -3:30 to 0 is 3:30 forward, so 9:05 becomes 12:35.
    QTest::newRow("-3:30 to 0") << 23 << 23 << 33 << march(5, 12, 35);
    // The result is 22 hours earlier, which carries the date back to 4 March.
    QTest::newRow("into the day before") << 90 << 90 << 0 << march(4, 11, 5);
    // A shift of zero still goes through the full sequence of calls.
    QTest::newRow("the same zone") << 40 << 40 << 40 << march(5, 9, 5);
    // A stored row outside the table counts as row 88, which is +10. Row 98 is +13, so 9:05
    // becomes 12:05.
    QTest::newRow("above the table") << 99 << 88 << 98 << march(5, 12, 5);
    QTest::newRow("below the table") << -1 << 88 << 98 << march(5, 12, 5);
}

void TimeZoneTest::choiceMovesTheClocks()
{
    QFETCH(int, stored);
    QFETCH(int, checked);
    QFETCH(int, chosen);
    QFETCH(QDateTime, expected);
    TestUnit unit;
    unit.seed("Setup_Time_Zone", stored);
    TouchScreen screen(unit);
    screen.tap("Key_0002_item_TZ");
    QCOMPARE(checkedRows(screen), QList<int>{checked});
    // The list opens scrolled so that the checked row is at the top.
    QCOMPARE(topRow(screen), checked);

    // Set after the page is open and just before the tap. The 10 seconds give the final check
    // something to find.
    setClock("2024-03-05 09:05:10");
    unit.clearJournal();
    screen.tapRow("Lst_item_list_01", chosen);

    // Entries that carry seconds end before them, since the clock may tick during the test.
    const QStringList journal =
        lines(KeyClick, "$ date -s " + expected.toString("yyyy-M-d"),
              "$ date -s " + expected.toString("h:m:"), "$ hwclock", "$ sync",
              "DateTimeManager::setDateTime(" + expected.toString("yyyy-MM-dd hh:mm:"),
              "McuService::syncDatetime(" + expected.toString("yyyy, M, d, h, m, "),
              QString("Setup_Time_Zone := %1").arg(chosen), "Translator::setCodecPage()");
    QTRY_COMPARE(cutTo(journal, unit.journal()), journal);
    QCOMPARE(checkedRows(screen), QList<int>{chosen});

    // Entry 2 is the time command, with the seconds after its last colon. Entry 6 is the MCU call,
    // whose sixth argument is the seconds. Both must have carried over the 10 seconds instead of
    // starting at zero.
    const int systemSeconds = unit.journal().at(2).section(':', -1).toInt();
    const int mcuSeconds = unit.journal().at(6).section(", ", 5, 5).toInt();
    QVERIFY(systemSeconds >= 10 && mcuSeconds >= 10);
}

void TimeZoneTest::leavingRefreshesTheCodePageAtOnce()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.tap("Key_0002_item_TZ");
    unit.clearJournal();

    chooseRowAtOnce(screen, 33);
    chooseRowAtOnce(screen, 34);
    // Neither choice has refreshed the code page yet. Hiding the application then does it once for
    // both.
    QCOMPARE(unit.journal().filter("CodecPage"), lines());
    screen.hideApplication();
    QCOMPARE(unit.journal().filter("CodecPage"), lines("Translator::setCodecPage()"));
}

void TimeZoneTest::invalidRowDoesNothing()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.tap("Key_0002_item_TZ");
    unit.clearJournal();

    chooseRowAtOnce(screen, -1);
    QCOMPARE(unit.journal(), lines());
}

void TimeZoneTest::pageKeysScrollOnlyTheVisibleList()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.tap("Key_0002_item_TZ");
    const QScrollBar *bar = choiceList(screen)->verticalScrollBar();
    // The list opens at the checked row, so there is room above it to scroll back.
    const int start = bar->value();

    screen.tap("Key_prev_page");
    QCOMPARE(bar->value(), start - 300);

    screen.back();
    // Now the general page is in front and the same key must scroll that one only.
    screen.tap("Key_prev_page");
    screen.tap("Key_0002_item_TZ");
    screen.tap("Key_next_page");
    // The one step of 300 back is undone by one step forward. Had the hidden list moved as well,
    // it would end at start - 300.
    QCOMPARE(bar->value(), start);
}

// The host's back key leads back instead.
void TimeZoneTest::ownBackKeyIsHidden()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.tap("Key_0002_item_TZ");

    // isHidden() is true only for a widget hidden itself, so a hidden parent cannot make this
    // pass.
    for (const char *name : {"Key_back", "Txt_item_list_01", "Key_item_list_01", "list_scroll_bar"})
        QVERIFY2(screen.find(name)->isHidden(), name);
    QVERIFY(screen.shows("c50_019_lu_timezone_list"));
}

void TimeZoneTest::tablesAreExported()
{
    QLibrary plugin(PLUGIN_FILE);
    // The casts are not checked by anything, so the types here must match the exported tables.
    const auto *offsets = reinterpret_cast<const float *>(plugin.resolve("ZoneVlue"));
    const auto *records = reinterpret_cast<const zonedata_t *>(plugin.resolve("G_zonedata"));
    QVERIFY(offsets && records);

    // Row 70 is the +5:45 zone used above, as a decimal number of hours.
    QCOMPARE(offsets[70], 5.75f);
    QCOMPARE(records[97].offset, 12.f);
    QCOMPARE(records[97].flag, 1);
    QCOMPARE(records[98].offset, 13.f);
    QCOMPARE(records[98].flag, 0);
}

TEST_MAIN(TimeZoneTest)
#include "timezonetest.moc"
