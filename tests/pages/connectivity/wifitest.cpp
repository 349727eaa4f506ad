/*
 * Tests the Wi-Fi page: its switch, the question asked before a wirelessly projected phone is
 * dropped, and the password reset. Switching can start from a tap or from a signal of the station,
 * and both lead to the same question. The service changes state with a delay, so tests wait for it
 * where the real state matters. Journal and log are also searched to make sure that no password
 * appears in them.
 */
#include "platform/wifi.h"
#include "platform/panels.h"
#include "platform/settingsstore.h"
#include "tests/support/main.h"
#include "tests/support/messages.h"
#include "tests/support/touchscreen.h"

#include <QElapsedTimer>
#include <QLabel>

// Lets the enum be a column of test data, which QTest stores as a QVariant.
Q_DECLARE_METATYPE(sim::Phone)

namespace {

constexpr char Switch[] = "Key_item_01_toggle";
constexpr char Popup[] = "cm::bPopup";
constexpr int ResetMs = 1000 + 3500;

const QString Enable = "WifiControl::enable(false)";
const QString Disable = "WifiControl::disable()";
const QString DropCarPlay = "CarPlayService::disconnectActivedDevice()";
const QString DropAndroidAuto = "AndroidAutoService::disconnectAADevice()";

// Gives null while no question has been created.
cm::bPopup *popup(TouchScreen &screen) { return screen.screen().findChild<cm::bPopup *>(); }
bool switchShowsOn(TouchScreen &screen) { return screen.key(Switch)->isChecked(); }
// Takes all that follows the first colon, so a password with a colon in it would still come out
// whole.
QString shownPassword(TouchScreen &screen) { return screen.text("Txt_02_label").section(':', 1); }

// Expects a journal that was empty before the first signal, as it looks at the first entry. The
// value 1 asks for a change, not for "on": it enables Wi-Fi that is off and tries to disable Wi-Fi
// that is on.
void stationSwitchesWifi(TestUnit &unit)
{
    emit mem::SettingsUtil::instance()->WifiOffOn(1);
    QCOMPARE(unit.journal().value(0), "SettingsUtil::WifiOffOn(1)");
}

} // namespace

class WifiTest : public QObject
{
    Q_OBJECT

private slots:
    void switchWorksTheServiceAndFollowsIt();
    void asksBeforeDroppingAPhone_data();
    void asksBeforeDroppingAPhone();
    void questionAskedTwiceIsAnsweredOnce();
    void unknownAnswerLeavesTheSwitchOn();
    void keepOnShowsThatWifiWentOffMeanwhile();
    void leavingThePageWithdrawsTheQuestion();
    void passwordIsResetAndNeverLogged();
    void secondResetReplacesTheFirst();
    void deviceListIsTheHosts();
};

void WifiTest::switchWorksTheServiceAndFollowsIt()
{
    TestUnit unit;
    unit.setPhone(sim::Phone::CarPlay); // On its cable, so there is nothing to ask.
    TouchScreen screen(unit);
    screen.openTab("key_wifi");
    QVERIFY(switchShowsOn(screen));

    screen.tap(Switch);
    QCOMPARE(unit.journal(), lines(KeyClick, Disable));
    // The call alone does not mean that Wi-Fi is off, so this waits until the service says so.
    QTRY_VERIFY(!WifiControl::getInstance()->isEnable());
    QVERIFY(!switchShowsOn(screen));

    unit.clearJournal();
    stationSwitchesWifi(unit);
    QCOMPARE(unit.journal().mid(1), lines(Enable));
    QTRY_VERIFY(switchShowsOn(screen));
}

void WifiTest::asksBeforeDroppingAPhone_data()
{
    QTest::addColumn<sim::Phone>("phone");
    QTest::addColumn<QString>("drop");
    QTest::newRow("CarPlay") << sim::Phone::CarPlayWifi << DropCarPlay;
    QTest::newRow("Android Auto") << sim::Phone::AndroidAutoWifi << DropAndroidAuto;
}

void WifiTest::asksBeforeDroppingAPhone()
{
    QFETCH(sim::Phone, phone);
    QFETCH(QString, drop);
    TestUnit unit;
    unit.setPhone(phone);
    TouchScreen screen(unit);
    screen.openTab("key_wifi");

    screen.tap(Switch);
    // The name of the data row doubles as the text the question must contain, so renaming a row
    // changes what is tested.
    QVERIFY(popup(screen)->findChild<QLabel *>()->text().contains(QTest::currentDataTag()));
    // Button 1 keeps Wi-Fi on and button 0 gives it up. Keeping it costs two clicks and no call to
    // a service.
    screen.tap("popup_button_1");
    QCOMPARE(unit.journal(), lines(KeyClick, KeyClick));
    QVERIFY(switchShowsOn(screen) && !screen.shows(Popup));

    unit.clearJournal();
    screen.tap(Switch);
    screen.tap("popup_button_0");
    // Wi-Fi is disabled first and the phone disconnected after it, through the service of its own
    // kind.
    QCOMPARE(unit.journal(), lines(KeyClick, KeyClick, Disable, drop));
    QVERIFY(!switchShowsOn(screen) && !screen.shows(Popup));
}

void WifiTest::questionAskedTwiceIsAnsweredOnce()
{
    TestUnit unit;
    unit.setPhone(sim::Phone::CarPlayWifi);
    TouchScreen screen(unit);
    screen.openTab("key_wifi");
    stationSwitchesWifi(unit);
    stationSwitchesWifi(unit);
    unit.clearJournal();

    screen.tap("popup_button_0");
    // Two questions left open, or one connected twice, would repeat these calls.
    QCOMPARE(unit.journal(), lines(KeyClick, Disable, DropCarPlay));
}

void WifiTest::unknownAnswerLeavesTheSwitchOn()
{
    TestUnit unit;
    unit.setPhone(sim::Phone::CarPlayWifi);
    TouchScreen screen(unit);
    screen.openTab("key_wifi");
    screen.tap(Switch);

    // No button has this number. The signal is sent by hand to show that anything but a clear yes
    // counts as keeping Wi-Fi on.
    emit popup(screen)->btnClicked(-1);
    QCOMPARE(unit.journal(), lines(KeyClick));
    QVERIFY(switchShowsOn(screen) && !screen.shows(Popup));
}

void WifiTest::keepOnShowsThatWifiWentOffMeanwhile()
{
    TestUnit unit;
    unit.setPhone(sim::Phone::CarPlayWifi);
    TouchScreen screen(unit);
    screen.openTab("key_wifi");
    screen.tap(Switch);
    // Wi-Fi goes off behind the open question, as it could through another part of the system.
    WifiControl::getInstance()->disable();
    QTRY_VERIFY(!WifiControl::getInstance()->isEnable());

    screen.tap("popup_button_1");
    // "Keep on" must not simply set the switch to on; it has to show what the service reports now.
    QVERIFY(!switchShowsOn(screen) && !screen.shows(Popup));
}

void WifiTest::leavingThePageWithdrawsTheQuestion()
{
    TestUnit unit;
    unit.setPhone(sim::Phone::CarPlayWifi);
    TouchScreen screen(unit);
    screen.openTab("key_wifi");

    screen.tap(Switch);
    // The first of three ways to leave: back to the host, a restart, and another tab. After each
    // the question must be gone without having been answered.
    screen.tap("host_back");
    screen.showApplication();
    QVERIFY(switchShowsOn(screen) && !screen.shows(Popup));

    screen.tap(Switch);
    screen.restart();
    QVERIFY(switchShowsOn(screen) && !screen.shows(Popup));

    screen.tap(Switch);
    screen.tap("key_bluetooth"); // The popup covers it.
    QVERIFY(screen.shows(Popup));
    // Presses the key directly, past the popup that has just caught the tap.
    screen.press("key_bluetooth");
    QVERIFY(!screen.shows(Popup));
    // Withdrawing the question must not count as a yes, so Wi-Fi was never touched.
    QCOMPARE(unit.journal().filter("WifiControl"), lines());
}

void WifiTest::passwordIsResetAndNeverLogged()
{
    // Created before the unit, with debug messages on, so that it also catches what is logged
    // during the start.
    const Messages log(Messages::Debug::On);
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_wifi");
    const QString builtIn = shownPassword(screen);
    QCOMPARE(builtIn.size(), 8);

    QElapsedTimer clock;
    clock.start();
    screen.tap("Key_item_03");
    const QString fresh = shownPassword(screen);
    QVERIFY(fresh != builtIn);
    // The store gets the real password. Only the journal masks it, as the lines below show.
    QCOMPARE(unit.stored("wifi_pwd", "/media/flash/nvm/never/keeped.ini"), fresh);
    // The whole course takes 4500 ms, close to the 5 seconds that QTRY_COMPARE waits by default,
    // so it is given 13500. Wi-Fi is switched off and on again last, after the new password was
    // handed over.
    QTRY_COMPARE_WITH_TIMEOUT(unit.journal(),
                              lines(DropAndroidAuto, KeyClick, "wifi_pwd := ***",
                                    "WifiControl::setWifiPwd(***)", Disable, Enable),
                              3 * ResetMs);
    QVERIFY(clock.elapsed() >= ResetMs * 9 / 10);

    screen.restart();
    QCOMPARE(shownPassword(screen), fresh);
    const QString written = log.all().join("") + unit.recorded().join('\n');
    // Proves that debug messages were caught at all. Without it, an empty log would pass the next
    // check for no reason.
    QVERIFY(written.contains("[DBG]"));
    QVERIFY(!written.contains(builtIn) && !written.contains(fresh));
}

void WifiTest::secondResetReplacesTheFirst()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_wifi");

    // Not taps, between which the first password could come into force on a slow machine.
    screen.key("Key_item_03")->click();
    // Both clicks happen before the event loop runs again, so the first reset is still waiting
    // when the second replaces it.
    screen.key("Key_item_03")->click();
    const QString second = shownPassword(screen);

    QTRY_VERIFY_WITH_TIMEOUT(unit.journal().contains(Enable), 3 * ResetMs);
    // A reset that was not replaced would leave a second set of these three calls.
    QCOMPARE(unit.journal().filter("WifiControl"),
             lines("WifiControl::setWifiPwd(***)", Disable, Enable));
    // The journal masks the password, so only the service can tell which of the two it was given.
    QCOMPARE(WifiControl::getInstance()->getWifiPassword(), second.toStdString());
}

void WifiTest::deviceListIsTheHosts()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_wifi");

    screen.tap("Icn_item_02_arrow");
    // The arrow opens nothing on this page: it sends one event to the host and makes no call to
    // the Wi-Fi service.
    QCOMPARE(unit.journal(), lines(KeyClick, "TouchEvent(48)"));
}

TEST_MAIN(WifiTest)
#include "wifitest.moc"
