/*
 * Tests the dialog that removes all paired devices. A confirmed reset shows a waiting state,
 * pauses, then disconnects, removes the bonds and deletes the CarPlay file, and the Bluetooth page
 * returns when the service reports the end. The other tests interrupt this course by a stray
 * signal, a cancel, another tab or the back key, and check through the journal and the file what
 * was done and what was left alone.
 */
#include "platform/bluetooth.h"
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

#include <QElapsedTimer>

namespace {

constexpr char Dialog[] = "c20_051_setup_bt";
constexpr char BluetoothPage[] = "c20_060_setup_bt_root";
constexpr char CarPlayFile[] = "/media/flash/nvm/carplay_device.ini";
constexpr int DelayMs = 2000;

const QString Disconnect = "BtService::btDisconnect()";
const QString RemoveBonds = "BtService::removeAllBondDevice()";

// Writes the CarPlay file first, so that a test can tell by its presence whether a reset took
// place. The journal is cleared last to leave out the click that opened the dialog.
void openDialog(TestUnit &unit, TouchScreen &screen)
{
    unit.writeFile(CarPlayFile);
    screen.openTab("key_bluetooth");
    screen.tap("Key_0006_item_9");
    unit.clearJournal();
}

} // namespace

class PairingResetTest : public QObject
{
    Q_OBJECT

private slots:
    void resetRunsToItsEnd_data();
    void resetRunsToItsEnd();
    void strayAnswerDuringTheDelayIsIgnored();
    void cancelChangesNothing();
    void anotherTabAbandonsTheReset();
    void backLeavesTheApplication();
};

void PairingResetTest::resetRunsToItsEnd_data()
{
    QTest::addColumn<bool>("atOnce");
    QTest::newRow("the service answers later") << false;
    QTest::newRow("the dialog goes before the service returns") << true;
}

void PairingResetTest::resetRunsToItsEnd()
{
    QFETCH(bool, atOnce);
    TestUnit unit;
    // If true, the end is reported while the call to the service is still running, so the dialog
    // has to cope with being closed from within its own call.
    unit.state.removesBondsAtOnce = atOnce;
    TouchScreen screen(unit);
    openDialog(unit, screen);
    QVERIFY(!screen.shows(BluetoothPage) && !screen.shows("Key_next_page"));

    QElapsedTimer clock;
    clock.start();
    screen.tap("Key_0051_reset");
    QVERIFY(screen.shows("Icn_0058_waiting") && !screen.shows("Key_0049_cancel"));
    QCOMPARE(screen.text("Txt_0060_message"), "Removing paired devices…");

    QTRY_COMPARE(unit.journal(), lines(KeyClick, Disconnect, RemoveBonds));
    // Timers may fire a little early, hence the tenth of tolerance: 1800 ms is enough.
    QVERIFY(clock.elapsed() >= DelayMs * 9 / 10);
    QVERIFY(!unit.hasFile(CarPlayFile));
    QTRY_VERIFY(screen.shows(BluetoothPage) && !screen.shows(Dialog));

    screen.tap("Key_0006_item_9");
    // Opened again, the dialog must offer the question and not the waiting state it ended in.
    QVERIFY(screen.shows("Key_0051_reset"));
}

void PairingResetTest::strayAnswerDuringTheDelayIsIgnored()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openDialog(unit, screen);

    screen.tap("Key_0051_reset");
    // Comes before the bonds were asked to be removed. Taken for the real answer, it would bring
    // the page back with nothing but the click in the journal.
    emit bt::BtService::instance()->removeBondFinished();

    QTRY_VERIFY(screen.shows(BluetoothPage));
    QCOMPARE(unit.journal(), lines(KeyClick, Disconnect, RemoveBonds));
}

void PairingResetTest::cancelChangesNothing()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openDialog(unit, screen);

    screen.tap("Key_0050_cancel");

    QCOMPARE(unit.journal(), lines(KeyClick));
    QVERIFY(screen.shows(BluetoothPage) && !screen.shows(Dialog));
    QVERIFY(unit.hasFile(CarPlayFile));
}

void PairingResetTest::anotherTabAbandonsTheReset()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openDialog(unit, screen);

    screen.tap("Key_0051_reset");
    screen.openTab("key_wifi");
    // Waits 2500 ms, longer than the delay of 2000, so a timer left running would show up in the
    // journal.
    QTest::qWait(DelayMs * 5 / 4);

    // Opening the other tab emptied the journal, so the click on the reset key is not in it
    // either.
    QCOMPARE(unit.journal(), lines());
    QVERIFY(!screen.shows(BluetoothPage) && !screen.shows(Dialog));
    QVERIFY(unit.hasFile(CarPlayFile));
}

void PairingResetTest::backLeavesTheApplication()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openDialog(unit, screen);
    // Fetched while the dialog is visible, to be clicked directly once it is hidden and out of
    // reach for a tap.
    QAbstractButton *yes = screen.key("Key_0051_reset");

    screen.back();
    yes->click(); // A hidden dialog takes no answer.
    QCOMPARE(unit.journal(), lines("TouchEvent(15)"));

    screen.showApplication();
    QVERIFY(screen.shows(BluetoothPage) && !screen.shows(Dialog));
}

TEST_MAIN(PairingResetTest)
#include "pairingresettest.moc"
