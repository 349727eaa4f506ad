/*
 * Tests the Bluetooth page from both sides: taps on its switches must reach the service as calls
 * in the journal, and the state of the service or of a projected phone must show on the page. The
 * state is set either before the page opens, to test what it reads at the start, or while it is
 * open, to test what it follows. Opening a tab leaves the journal empty, so the comparisons begin
 * with the first tap after it.
 */
#include "platform/bluetooth.h"
#include "platform/station.h"
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

// Qt Test runs the private slots in the order of their declaration. One whose name ends in _data
// is no test itself: it supplies the rows for the test of the same name, which runs once per row.
class BluetoothTest : public QObject
{
    Q_OBJECT

private slots:
    void switchesReachTheService();
    void newPageShowsTheServicesState_data();
    void newPageShowsTheServicesState();
    void linesFollowTheProjectedPhone_data();
    void linesFollowTheProjectedPhone();
    void longDeviceNameIsElided();
    void pageKeysScrollOnlyTheVisiblePage();
};

void BluetoothTest::switchesReachTheService()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_bluetooth");

    screen.tap("Key_auto_conn");
    screen.tap("Key_auto_conn");
    screen.tap("Key_auto_answer");
    screen.tap("Key_0006_item_01");

    // Auto-connect is on at first, so the first tap turns it off. Only turning it on again also
    // starts a connection attempt.
    QCOMPARE(unit.journal(), lines(KeyClick, "BtService::setBtAutoConnect(false, true)", //
                                   KeyClick, "BtService::setBtAutoConnect(true, true)",
                                   "BtService::btAutoConnectStart()",                      //
                                   KeyClick, "BtPhoneService::setBtPhoneAutoAnswer(true)", //
                                   KeyClick, "BtService::setBtOnOff(false, true)"));
    QVERIFY(!screen.shows("frame_bt"));
}

void BluetoothTest::newPageShowsTheServicesState_data()
{
    QTest::addColumn<bool>("androidAuto");
    QTest::addColumn<bool>("on");
    QTest::newRow("all off") << false << false;
    QTest::newRow("all on") << false << true;
    QTest::newRow("all on, locked by Android Auto") << true << true;
}

void BluetoothTest::newPageShowsTheServicesState()
{
    QFETCH(bool, androidAuto);
    QFETCH(bool, on);
    TestUnit unit;
    unit.setPhone(androidAuto ? sim::Phone::AndroidAuto : sim::Phone::None);
    bt::BtService *service = bt::BtService::instance();
    // The service is set before the page exists, so the page cannot learn of this from a signal
    // and has to ask for it.
    service->setBtOnOff(on, true);
    service->setBtAutoConnect(on, true);
    service->getBtPhoneService()->setBtPhoneAutoAnswer(on);
    TouchScreen screen(unit);
    screen.openTab("key_bluetooth");

    for (const char *key : {"Key_0006_item_01", "Key_auto_conn", "Key_auto_answer"})
        QVERIFY2(screen.key(key)->isChecked() == on, key);
    QCOMPARE(screen.shows("frame_bt"), on);
}

void BluetoothTest::linesFollowTheProjectedPhone_data()
{
    QTest::addColumn<bool>("carPlay");
    QTest::newRow("CarPlay") << true;
    QTest::newRow("Android Auto") << false;
}

void BluetoothTest::linesFollowTheProjectedPhone()
{
    QFETCH(bool, carPlay);
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_bluetooth");

    unit.setPhone(carPlay ? sim::Phone::CarPlay : sim::Phone::AndroidAuto);
    screen.tap("Key_0006_item_01");
    screen.tap("Key_auto_answer");
    screen.tap("Key_0006_item_9");
    // The page was open when the phone came. From then on its lines are locked: three taps give
    // neither a click nor a call.
    QCOMPARE(unit.journal(), lines());
    // CarPlay makes the switch show off and puts a warning in place of the lines, whereas Android
    // Auto leaves both as they were.
    QCOMPARE(screen.key("Key_0006_item_01")->isChecked(), !carPlay);
    QCOMPARE(screen.shows("frame_bt"), !carPlay);
    QCOMPARE(screen.shows("bt_carpaly_warring_txt"), carPlay);

    unit.setPhone(sim::Phone::None);
    QVERIFY(screen.shows("frame_bt") && !screen.shows("bt_carpaly_warring_txt"));
    // When the phone goes, the lines must come back unlocked as well as visible.
    QVERIFY(screen.key("Key_0006_item_01")->isEnabled()
            && screen.key("Key_0006_item_9")->isEnabled());
}

void BluetoothTest::longDeviceNameIsElided()
{
    TestUnit unit;
    unit.state.bluetoothName = QString(80, 'W');
    TouchScreen screen(unit);
    screen.openTab("key_bluetooth");

    // The name must be cut within the row of W's and end in an ellipsis, while the address keeps
    // its full text.
    QVERIFY(screen.text("Txt_0006_item_a4_6").endsWith("W…"));
    QCOMPARE(screen.text("Txt_bt_addr_2"), "02:1A:7D:DA:71:3C");
}

void BluetoothTest::pageKeysScrollOnlyTheVisiblePage()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_bluetooth");
    const QWidget *contents = screen.find("scrollAreaWidgetContents");

    screen.tap("Key_next_page");
    QCOMPARE(unit.journal(), lines(McuBeep));
    // The contents can move up by 89 at most, 534 less 445, so a single step already reaches the
    // end.
    QCOMPARE(contents->y(), 445 - 534);

    screen.openTab("key_audio");
    // The paging signal reaches a page even while another tab covers it. The hidden page must
    // ignore it, or it would scroll unseen.
    emit cm::TransferFunction::instance()->getTS()->setupPrevPage();
    QCOMPARE(contents->y(), 445 - 534);

    screen.openTab("key_bluetooth");
    screen.tap("Key_prev_page");
    QCOMPARE(contents->y(), 0);
}

TEST_MAIN(BluetoothTest)
#include "bluetoothtest.moc"
