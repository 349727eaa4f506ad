/*
 * Tests the DAB page: the soft link switch, the master switch for announcements and the eleven
 * types under it. Each tap is followed through the stored setting, the key click and the call to
 * Dablib, whose order in the journal is part of the check. What the page shows is read from the
 * icons of its keys and compared as a string of digits.
 */
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

namespace {

constexpr char SoftLink[] = "Key_0013_item_02";
constexpr int Master = 0;
constexpr int LastType = 11;

// Type 1 has the key ending in 03 and type 11 the one ending in 13, because 02 belongs to the soft
// link. The master breaks the pattern with a single digit.
QString keyOf(int id)
{
    return id == Master ? "Key_0013_item_1" : QString::asprintf("Key_0013_item_%02d", id + 2);
}

QString settingOf(int id) { return QString("DabAnnouceSeparate_%1").arg(id); }
QString stored(int id, bool on) { return settingOf(id) + (on ? " := 1" : " := 0"); }
// The bool is formatted as a number, so switching type 3 off reads "Dablib::setAnn(3, 0)".
QString sent(int id, bool on) { return QString("Dablib::setAnn(%1, %2)").arg(id).arg(on); }

// The state is judged by the picture on the key. QImage's comparison takes the format into
// account, so the expected picture is converted to the format of the shown one first.
bool showsOn(TouchScreen &screen, const QString &key)
{
    const QImage on(":/pelo_icon/setup_btn_on_p.png");
    const QImage shown = screen.key(key)->icon().pixmap(on.size()).toImage();
    return shown == on.convertToFormat(shown.format());
}

/// The master and the types, as a digit each.
QString announcements(TouchScreen &screen)
{
    QString digits;
    // The position in the string equals the id, which lets a test change expected[type] directly.
    for (int id = Master; id <= LastType; ++id)
        digits += showsOn(screen, keyOf(id)) ? '1' : '0';
    return digits;
}

// The tab is pressed directly here, so the journal has to be cleared by hand to drop what the
// opening recorded.
void openDab(TestUnit &unit, TouchScreen &screen)
{
    screen.press("key_dab");
    unit.clearJournal();
}

} // namespace

class DabTest : public QObject
{
    Q_OBJECT

private slots:
    void softLinkIsStoredAndRequested();
    void eachTypeGoesOffAlone();
    void masterTakesAllTypesWithIt();
    void typeTakesTheMasterOn();
    void storeCountsMoreThanWhatIsShown();
    void pageKeysScrollInThreeSteps();
};

void DabTest::softLinkIsStoredAndRequested()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openDab(unit, screen);

    screen.tap(SoftLink);
    QVERIFY(!showsOn(screen, SoftLink));
    screen.tap(SoftLink);
    QVERIFY(showsOn(screen, SoftLink));
    // The setting is stored before the click is heard, and the request to Dablib comes last.
    QCOMPARE(unit.journal(),
             lines("DabSoftLink := false", KeyClick, "Dablib::dab_request_link_stop()",
                   "DabSoftLink := true", KeyClick, "Dablib::dab_request_link_start()"));
}

void DabTest::eachTypeGoesOffAlone()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openDab(unit, screen);

    QString expected = "111111111111";
    for (int type = 1; type <= LastType; ++type) {
        unit.clearJournal();
        screen.tap(keyOf(type));
        // The zeros add up from round to round. After the last type the string is "100000000000":
        // the master stays on even with every type off.
        expected[type] = '0';
        QCOMPARE(unit.journal(), lines(stored(type, false), KeyClick, sent(type, false)));
        QCOMPARE(announcements(screen), expected);
    }
}

void DabTest::masterTakesAllTypesWithIt()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openDab(unit, screen);

    for (const bool on : {false, true}) {
        QStringList expected = lines(stored(Master, on), KeyClick);
        for (int type = 1; type <= LastType; ++type)
            expected << stored(type, on);
        // All the types are stored one by one, but Dablib gets a single call, for the master.
        expected << sent(Master, on);

        unit.clearJournal();
        screen.tap(keyOf(Master));
        QCOMPARE(unit.journal(), expected);
        QCOMPARE(announcements(screen), on ? "111111111111" : "000000000000");
    }
}

void DabTest::typeTakesTheMasterOn()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openDab(unit, screen);
    screen.tap(keyOf(Master));
    unit.clearJournal();

    screen.tap(keyOf(2));
    // Turning on one type under a master that is off stores the master first. Dablib is told of
    // the type alone, and the other types stay off.
    QCOMPARE(unit.journal(), lines(stored(Master, true), stored(2, true), KeyClick, sent(2, true)));
    QCOMPARE(announcements(screen), "101000000000");
}

void DabTest::storeCountsMoreThanWhatIsShown()
{
    TestUnit unit;
    // Any value but 0 counts as on, so the 5 shows type 3 as on.
    unit.seed(settingOf(3), 5, SettingsIni);
    unit.seed(settingOf(4), 0, SettingsIni);
    TouchScreen screen(unit);
    openDab(unit, screen);
    QCOMPARE(announcements(screen), "111101111111");

    unit.seed(settingOf(4), 1, SettingsIni);
    unit.seed(settingOf(11), 0, SettingsIni);
    screen.tap(keyOf(4));
    // The page shows type 4 as off while the store now says 1. The tap inverts the stored value,
    // so it sends off and the picture stays the same.
    QCOMPARE(unit.journal().last(), sent(4, false));
    QCOMPARE(announcements(screen), "111101111111");

    screen.openTab("key_wifi");
    openDab(unit, screen);
    // The 0 seeded for type 11 shows only now, since the page reads the store when it is opened.
    QCOMPARE(announcements(screen), "111101111110");
}

void DabTest::pageKeysScrollInThreeSteps()
{
    constexpr int End = 1160 - 445;
    TestUnit unit;
    TouchScreen screen(unit);
    openDab(unit, screen);
    const QWidget *contents = screen.key(SoftLink)->parentWidget()->parentWidget();

    QList<int> positions{-contents->y()};
    for (const char *direction : {"next", "next", "next", "prev", "prev"}) {
        screen.tap(QString("Key_%1_page").arg(direction));
        positions << -contents->y();
    }
    // The steps are 410 long and end at 715. Going back from there lands on 410, not on 305, so
    // the stops are the same in both directions.
    QCOMPARE(positions, QList<int>({0, 410, End, End, 410, 0}));
}

TEST_MAIN(DabTest)
#include "dabtest.moc"
