/*
 * Scrolls a list or the tab bar to a known place, makes a key lose the focus, and checks that
 * nothing scrolled along with the focus. The stored values go into a TestUnit before the
 * TouchScreen is built on it. The scroll positions are taken just before the key is locked and
 * compared afterwards.
 */
#include "simulator/host/commands.h"
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {

// Positions come in the order of findChildren, so two lists compare well only while the same
// scroll areas exist.
QList<int> listPositions(TouchScreen &screen)
{
    QList<int> positions;
    for (const QScrollArea *list : screen.screen().findChildren<QScrollArea *>())
        positions.append(list->verticalScrollBar()->value());
    return positions;
}

} // namespace

// A key that is disabled or hidden hands its focus on, and the list around it follows the focus.
class FocusTest : public QObject
{
    Q_OBJECT

private slots:
    void listStaysWhenItsKeyIsLocked_data();
    void listStaysWhenItsKeyIsLocked();
    void tabBarStaysWhenTheFactoryResetLocksIt();
};

void FocusTest::listStaysWhenItsKeyIsLocked_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<int>("taps");
    QTest::addColumn<QString>("vehicleEvent");

    // The row's name is also the object name of the key, which the test reads back as its data
    // tag.
    const auto row = [](const char *key, const char *tab, int taps, const char *event = "") {
        QTest::newRow(key) << tab << taps << event;
    };
    row("Key_power_off_delay_dec", "key_general", 1);
    row("Key_power_off_delay_inc", "key_general", 2);
    row("Key_reverse_volume_dec", "key_audio", 1);
    row("Key_reverse_volume_inc", "key_audio", 1);
    row("Key_rear_view_delay_inc", "key_camera", 4);
    row("Key_auto_conn", "key_bluetooth", 1, "phone android-auto");
    row("Key_auto_answer", "key_bluetooth", 1, "phone carplay");
}

void FocusTest::listStaysWhenItsKeyIsLocked()
{
    QFETCH(QString, tab);
    QFETCH(int, taps);
    QFETCH(QString, vehicleEvent);
    TestUnit unit;
    unit.seed("Power_Off_Delay", 1);
    TouchScreen screen(unit);
    screen.openTab(tab);
    QAbstractButton *key = screen.key(QTest::currentDataTag());
    screen.touch(key); // Scrolls it just into view.
    // Taken with the finger still down, so that the scrolling done by the touch itself does not
    // count as a change.
    const QList<int> before = listPositions(screen);

    // This lift completes the first tap, so the loop starts at 1: with taps = 4 it adds three
    // more.
    screen.lift();
    for (int tap = 1; tap < taps; ++tap)
        screen.tap(key);
    if (!vehicleEvent.isEmpty())
        sim::runCommand(screen, vehicleEvent);

    // Without this check the test would also pass if the key had never been locked.
    QVERIFY(!key->isEnabled());
    QCOMPARE(listPositions(screen), before);
}

void FocusTest::tabBarStaysWhenTheFactoryResetLocksIt()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.tap("Key_0002_item_05");
    screen.touch(screen.key("key_display"));
    screen.moveBy({0, -150});
    screen.lift();
    const QList<int> before = listPositions(screen);

    screen.press("Key_0012_item_02"); // As under a style in which a tap does not move the focus.
    QCOMPARE(listPositions(screen), before);
}

TEST_MAIN(FocusTest)
#include "focustest.moc"
