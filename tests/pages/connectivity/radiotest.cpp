/*
 * Tests the radio page and the list of regions behind it. The first half follows RDS and the
 * features that depend on it through the settings store, the enabled state of the keys and, where
 * a DAB link is active, the calls that end it. The second half checks that a region is stored by
 * its code, marked in the list and found again after a restart. The helpers reduce the keys to the
 * list of those checked, so one comparison also proves that the others are not.
 */
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

namespace {

constexpr char Rds[] = "Key_0013_item_02";
constexpr char Ta[] = "Key_0013_item_03";
constexpr char Af[] = "Key_0013_item_04";
constexpr char Ct[] = "Key_0013_item_5";

/// Those of the keys for which `test` holds.
QStringList those(TouchScreen &screen, const QStringList &keys,
                  bool (QAbstractButton::*test)() const)
{
    QStringList found;
    for (const QString &key : keys) {
        if ((screen.key(key)->*test)())
            found << key;
    }
    return found;
}

QStringList switchedOn(TouchScreen &screen)
{
    return those(screen, {Rds, Ta, Af, Ct}, &QAbstractButton::isChecked);
}

QStringList markedRegions(TouchScreen &screen)
{
    return those(screen,
                 {"Key_radio_item_2", "Key_radio_item_3", "Key_radio_item_4", "Key_radio_item_5"},
                 &QAbstractButton::isChecked);
}

// The click on the region line is cleared away, so a journal read afterwards starts within the
// list.
void openRegions(TestUnit &unit, TouchScreen &screen)
{
    screen.openTab("key_radio");
    screen.tap("Txt_0013_item_01");
    unit.clearJournal();
}

} // namespace

class RadioTest : public QObject
{
    Q_OBJECT

private slots:
    void firstOpeningStoresRdsAsOn();
    void rdsTakesItsFeaturesDownAndGivesThemBack();
    void rdsOffEndsADabLink_data();
    void rdsOffEndsADabLink();
    void regionIsStoredAndMarked_data();
    void regionIsStoredAndMarked();
    void freshUnitIsInAustralia();
    void backReturnsFromTheRegions();
};

void RadioTest::firstOpeningStoresRdsAsOn()
{
    TestUnit unit;
    unit.seed("RadioRds", false, SettingsIni);
    unit.seed("RadioAf", true, SettingsIni);
    TouchScreen screen(unit);
    screen.openTab("key_radio");

    // A stored false does not survive the first opening: RDS is put back to on in the store
    // itself, not just on the page. AF keeps its stored value.
    QCOMPARE(unit.stored("RadioRds", SettingsIni), "true");
    QCOMPARE(switchedOn(screen), lines(Rds, Af));
    QVERIFY(!screen.shows(Ct) && !screen.shows("Key_next_page"));
}

void RadioTest::rdsTakesItsFeaturesDownAndGivesThemBack()
{
    TestUnit unit;
    unit.seed("RadioAf", true, SettingsIni);
    TouchScreen screen(unit);
    screen.openTab("key_radio");

    screen.tap(Ta);
    screen.tap(Af);
    // This key is not on show, so it is pressed directly where the others are tapped.
    screen.press(Ct);
    QCOMPARE(unit.journal(), lines(KeyClick, "RadioTa := true", KeyClick, "RadioAf := false",
                                   KeyClick, "RadioCt := true"));

    unit.clearJournal();
    screen.tap(Rds);
    // With RDS off, the three keys below it are disabled, and these attempts leave no trace in the
    // journal.
    screen.tap(Ta);
    screen.tap(Af);
    screen.press(Ct);
    QCOMPARE(unit.journal(),
             lines(KeyClick, "RadioRds := false", "RadioRT := false", "RadioRds := false",
                   "RadioTa := false", "RadioCt := false", "RadioAf := false"));
    QCOMPARE(switchedOn(screen), lines());

    screen.openTab("key_wifi");
    screen.openTab("key_radio");
    // RDS is still off after leaving the page and returning, so the forced switching on belongs to
    // the first opening alone.
    QVERIFY(!screen.key(Ta)->isEnabled());
    screen.tap(Rds);
    // The features return as the user had them before: TA and CT on, AF off. Their stored values
    // were all overwritten with false, so the choice has to be remembered apart from those.
    QCOMPARE(unit.journal(), lines(KeyClick, "RadioRds := true", "RadioRT := true",
                                   "RadioAf := false", "RadioTa := true", "RadioCt := true"));
    QCOMPARE(switchedOn(screen), lines(Rds, Ta, Ct));
    QVERIFY(screen.key(Ta)->isEnabled() && screen.key(Af)->isEnabled());
}

void RadioTest::rdsOffEndsADabLink_data()
{
    QTest::addColumn<QString>("flag");
    QTest::newRow("playing") << "HardLinkPlayState";
    QTest::newRow("linked") << "DabtoFMHardLinkState";
}

void RadioTest::rdsOffEndsADabLink()
{
    QFETCH(QString, flag);
    TestUnit unit;
    // Either flag is enough by itself to count as a link.
    unit.seed(flag, true, "/media/flash/nvm/factory/dab.ini");
    TouchScreen screen(unit);
    screen.openTab("key_radio");

    screen.tap(Rds);
    // The link is ended before the new RDS state is stored. Later entries are left to the test
    // above.
    QCOMPARE(unit.journal().mid(0, 4),
             lines(KeyClick, "Dablib::do_setNativeAudioChannel(false)",
                   "McuService::setDabToFMHardLink(0, 0)", "RadioRds := false"));

    unit.clearJournal();
    screen.tap(Rds);
    // Switching RDS on again must not touch the DAB side.
    QCOMPARE(unit.journal().filter("Dab"), lines());
}

void RadioTest::regionIsStoredAndMarked_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("code");
    QTest::newRow("Europe") << "Key_radio_item_2"
                            << "5";
    QTest::newRow("USA") << "Key_radio_item_3"
                         << "0";
    QTest::newRow("South America") << "Key_radio_item_4"
                                   << "2";
    QTest::newRow("Australia") << "Key_radio_item_5"
                               << "10";
}

void RadioTest::regionIsStoredAndMarked()
{
    QFETCH(QString, key);
    QFETCH(QString, code);
    TestUnit unit;
    unit.seed("RadioRegion", 7, SettingsIni); // No row's code.
    TouchScreen screen(unit);
    openRegions(unit, screen);
    // A stored code without a row marks nothing, rather than falling back to some default row.
    QCOMPARE(markedRegions(screen), lines());

    screen.tap(key);
    screen.tap(key);
    // The second tap on the same row adds neither a click nor another write.
    QCOMPARE(unit.journal(), lines(KeyClick, "RadioRegion := " + code));

    // After the restart the mark can only come from the store.
    screen.restart();
    openRegions(unit, screen);
    QCOMPARE(markedRegions(screen), lines(key));
}

void RadioTest::freshUnitIsInAustralia()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openRegions(unit, screen);
    QCOMPARE(markedRegions(screen), lines("Key_radio_item_5"));

    // Taps the text and not the key, since the whole line has to choose the region.
    screen.tap("Txt_radio_item_2");
    QCOMPARE(markedRegions(screen), lines("Key_radio_item_2"));
    // The former choice has to be available again, or the user could not return to it.
    QVERIFY(screen.key("Key_radio_item_5")->isEnabled());
}

void RadioTest::backReturnsFromTheRegions()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openRegions(unit, screen);
    // The list belongs to the radio tab, whose key stays checked while the list covers the page.
    QVERIFY(!screen.shows(Rds) && screen.key("key_radio")->isChecked());

    screen.press("Key_radio_back");
    screen.tap("Icn_0013_item_01");
    screen.back();
    QVERIFY(screen.shows(Rds) && !screen.shows("Key_radio_item_2"));
    // One click is for the list's own back key and one for the icon that opened the list again.
    // The back of the system makes none.
    QCOMPARE(unit.journal(), lines(KeyClick, KeyClick));

    screen.back();
    // From the radio page itself, back no longer has a list to close and leaves the application.
    QCOMPARE(unit.journal().last(), "TouchEvent(15)");
}

TEST_MAIN(RadioTest)
#include "radiotest.moc"
