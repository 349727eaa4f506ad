/*
 * Exercises the general setup page row by row: switches, stepped values, scrolling and the
 * sub-pages reached from it. A test usually seeds a TestUnit, builds a TouchScreen on it, taps
 * keys by object name and compares the unit's journal with the expected calls and stored values.
 * The unit must exist before the screen that is built on it. Clearing the journal between steps
 * separates the effect of the next tap from the clicks that led there.
 */
#include "platform/panels.h"
#include "simulator/widgets/look.h"
#include "tests/pages/general/helpers.h"
#include "tests/support/main.h"

#include <QPointer>

namespace {

const QString GeneralPage = "c20_060_setup_general_root";

bool isOn(TouchScreen &screen, const QString &key)
{
    // The state is read from the icon that is drawn, so a switch whose picture does not follow its
    // value fails too.
    return showsPicture(screen.key(key), ":/pelo_icon/setup_btn_on_p.png");
}

// The contents widget moves up as the list scrolls, so its y is zero or negative: y = -410 means
// scrolled by 410.
int listPosition(TouchScreen &screen) { return -screen.find("scrollAreaWidgetContents")->y(); }

} // namespace

class GeneralTest : public QObject
{
    Q_OBJECT

private slots:
    void switchReachesItsService_data();
    void switchReachesItsService();
    void daylightSavingAlwaysSendsTheTwelveHourFormat();
    void wheelPresetIsOffForLearningAndOnWhenChosen();
    void timeSyncChoosesBetweenZoneAndManualSetting();
    void phoneSyncTakesTheTimeFromCarPlay();
    void powerOffDelayStepsWithoutMovingTheList();
    void valuesOutsideTheirTablesHaveNoName();
    void microphoneKeysSwitchOnlyOnce();
    void pageKeysScrollInThreeStops();
    void backReturnsFromASubPage_data();
    void backReturnsFromASubPage();
    void hiddenRowsLeadToTheDevicePages();
    void oemPageNeedsTheModuleAndShowsItself();
    void oemPageThatIsGoneIsNotShown();
};

// The row name doubles as the object name of the switch. The journal column holds beginnings of
// entries, because the date calls end in seconds that keep running.
void GeneralTest::switchReachesItsService_data()
{
    QTest::addColumn<bool>("wasOn");
    QTest::addColumn<QStringList>("journal");

    QTest::newRow("Key_0002_item_DL") << false
                                      << lines(KeyClick, "Daylight_Savings_Time := 1",
                                               "DateTimeManager::setDateTime(2024-03-05 09:05:",
                                               "McuService::syncDatetime(2024, 3, 5, 9, 5, ");
    QTest::newRow("Key_0002_item_04")
        << false << lines(KeyClick, "AudioService::setBeepState(true)", "Setup_BEEP := true");
    QTest::newRow("Key_0002_item_6") << true << lines(KeyClick, "CpWheelSwitch := false");
    QTest::newRow("swc_btn") << true
                             << lines(KeyClick, "Setup_Swc := false",
                                      "McuService::setSteeringControl(0)");
}

void GeneralTest::switchReachesItsService()
{
    QFETCH(bool, wasOn);
    QFETCH(QStringList, journal);
    const QString key = QTest::currentDataTag();
    TestUnit unit;
    // A fixed clock makes the daylight saving row predictable: both of its time calls must begin
    // with 5 March 2024, 9:05.
    setClock("2024-03-05 09:05:00");
    TouchScreen screen(unit);
    QCOMPARE(isOn(screen, key), wasOn);

    screen.tap(key);
    // Entries are shortened to the expected length but the list is not, so an extra or absent
    // entry still fails.
    QCOMPARE(cutTo(journal, unit.journal()), journal);
    QCOMPARE(isOn(screen, key), !wasOn);

    // A restarted screen can know the new state only from what was stored, so this checks that the
    // tap was saved and not just drawn.
    screen.restart();
    QCOMPARE(isOn(screen, key), !wasOn);
    screen.tap(key);
    QCOMPARE(isOn(screen, key), wasOn);
}

void GeneralTest::daylightSavingAlwaysSendsTheTwelveHourFormat()
{
    TestUnit unit;
    unit.seed("Setup_Time_Format", 2);
    TouchScreen screen(unit);

    screen.tap("Key_0002_item_DL");
    // The last argument stays 0 although format 2 is seeded. Phone sync, with the same seed,
    // passes 2.
    QVERIFY(unit.journal().last().endsWith(", 0)"));
}

void GeneralTest::wheelPresetIsOffForLearningAndOnWhenChosen()
{
    TestUnit unit;
    unit.seed("Setup_Swc", false);
    TouchScreen screen(unit);

    const QWidget *caption = screen.find("Txt_Learning");
    QCOMPARE(caption->palette().color(QPalette::WindowText), sim::color::Text);

    screen.tap("Key_Learning");
    screen.back();
    screen.tap("swc_btn");
    // Opening the learning page sends 0, as the fixed preset would interfere with learned keys.
    // The tap on swc_btn then turns the preset on and sends 1.
    QCOMPARE(unit.journal().filter("setSteeringControl"),
             lines("McuService::setSteeringControl(0)", "McuService::setSteeringControl(1)"));
    QVERIFY(!screen.key("Key_Learning")->isEnabled());
    // The caption is a separate widget from its key, so its colour has to be switched along with
    // the key's enabled state.
    QCOMPARE(caption->palette().color(QPalette::WindowText), sim::color::Disabled);

    screen.tap("swc_btn");
    QCOMPARE(caption->palette().color(QPalette::WindowText), sim::color::Text);
}

void GeneralTest::timeSyncChoosesBetweenZoneAndManualSetting()
{
    TestUnit unit;
    TouchScreen screen(unit);
    QCOMPARE(screen.text("Txt_time_sync_value"), "GPS");

    // The manual date row is closed while GPS sets the time, so this tap must leave no click. The
    // zone row is closed in turn once sync is off, which the tap after the two steps checks.
    screen.tap("Key_0002_item_03");
    screen.tap("Key_time_sync_dec");
    screen.tap("Key_time_sync_dec");
    screen.tap("Key_0002_item_TZ");

    // The second step down is already at the lower end: it stores 0 again but goes no further. The
    // three sources and the MCU are written once for both steps.
    QCOMPARE(unit.journal(),
             lines(KeyClick, "sync_time_type := 0", "sync_time_type := 0",
                   "Setup_RDS_SyncTime := false", "Setup_Phone_SyncTime := false",
                   "Setup_GPS_SyncTime := false", "McuService::setRdsClockSync(false)"));
    QCOMPARE(screen.text("Txt_time_sync_value"), "Off");
    QVERIFY(screen.key("Key_0002_item_03")->isEnabled());

    screen.tap("Key_time_sync_inc");
    // Filtering for true values shows that one step up from Off turns on GPS and no other source.
    QCOMPARE(unit.journal().filter(":= true"), lines("Setup_GPS_SyncTime := true"));
}

void GeneralTest::phoneSyncTakesTheTimeFromCarPlay()
{
    TestUnit unit;
    unit.seed("Setup_Time_Format", 2);
    TouchScreen screen(unit);

    screen.tap("Key_time_sync_inc");
    QCOMPARE(unit.journal().filter(":= true"), lines("Setup_Phone_SyncTime := true"));
    // No phone is connected yet, so choosing phone sync stores the choice but has no time to send.
    QCOMPARE(unit.journal().filter("syncDatetime"), lines());
    QVERIFY(!screen.key("Key_time_sync_inc")->isEnabled());

    unit.setPhone(sim::Phone::CarPlay);
    // Stepping away and back chooses phone sync anew, now with CarPlay connected, and this time it
    // sends exactly one time.
    screen.tap("Key_time_sync_dec");
    screen.tap("Key_time_sync_inc");
    const QStringList syncs = unit.journal().filter("syncDatetime");
    QCOMPARE(syncs.size(), 1);
    // The final argument is the seeded time format, 2.
    QVERIFY(syncs.first().endsWith(", 2)"));
}

void GeneralTest::powerOffDelayStepsWithoutMovingTheList()
{
    TestUnit unit;
    unit.seed("Power_Off_Delay", 2);
    TouchScreen screen(unit);
    // Brings the delay row into view at the first stop, 410. The position is compared with it
    // after the taps, because they must not scroll the list.
    screen.tap("Key_next_page");
    unit.clearJournal();

    screen.tap("Key_power_off_delay_inc");
    screen.tap("Key_power_off_delay_inc");
    const QStringList apply = lines("McuService::setPowerOffDelay(3)", "Power_Off_Delay := 3");
    // From 2 the first tap reaches 3, the top entry. The second stays at 3 and applies it again,
    // with no second click.
    QCOMPARE(unit.journal(), lines(KeyClick) + apply + apply);
    QCOMPARE(screen.text("Txt_power_off_delay_value"), "60 Sec");
    QCOMPARE(listPosition(screen), 410);

    // Four taps for three steps: 3, 2, 1, 0 and then 0 again, so the lower end is tested too.
    for (int taps = 0; taps < 4; ++taps)
        screen.tap("Key_power_off_delay_dec");
    QCOMPARE(unit.stored("Power_Off_Delay"), "0");
    QCOMPARE(screen.text("Txt_power_off_delay_value"), "Off");
    QCOMPARE(listPosition(screen), 410);
}

void GeneralTest::valuesOutsideTheirTablesHaveNoName()
{
    TestUnit unit;
    // The table ends at 3, so 4 is the first value past it.
    unit.seed("Power_Off_Delay", 4);
    // The smallest int also catches a step down that subtracts before checking the range, since
    // INT_MIN - 1 overflows.
    unit.seed("sync_time_type", INT_MIN);
    TouchScreen screen(unit);
    QCOMPARE(screen.text("Txt_power_off_delay_value"), "");
    QCOMPARE(screen.text("Txt_time_sync_value"), "");

    // Both taps lead further away from the tables and must do nothing at all, not even click.
    screen.tap("Key_time_sync_dec");
    screen.tap("Key_power_off_delay_inc");
    QCOMPARE(unit.journal(), lines());
    // One step down from 4 gives 3, which is back inside the table.
    screen.tap("Key_power_off_delay_dec");
    QCOMPARE(screen.text("Txt_power_off_delay_value"), "60 Sec");
}

void GeneralTest::microphoneKeysSwitchOnlyOnce()
{
    TestUnit unit;
    TouchScreen screen(unit);

    screen.press("Key_mic_plus");
    screen.press("Key_mic_minus");
    // Both presses beep, yet the switch is written once and only after the second beep.
    QCOMPARE(unit.journal(),
             lines(McuBeep, McuBeep, "MIC_SWITCH := 1", "PlatformService::setMicSwitch(1)"));
    QCOMPARE(screen.text("Txt_mic_val"), "Internal");
}

void GeneralTest::pageKeysScrollInThreeStops()
{
    TestUnit unit;
    TouchScreen screen(unit);

    QList<int> positions;
    for (const QString key : {"next", "next", "next", "prev", "prev"}) {
        screen.tap("Key_" + key + "_page");
        positions.append(listPosition(screen));
    }
    // The stops are 0, 410 and 575. A third tap on next stays at 575, and going back lands on 410
    // again although the last step was only 165 long.
    QCOMPARE(positions, QList<int>({410, 575, 575, 410, 0}));
}

// The rows are tapped on their arrows, which lie over the key and the caption.
void GeneralTest::backReturnsFromASubPage_data()
{
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<int>("timeSync");
    QTest::addColumn<bool>("hasPageKeys");

    QTest::newRow("c50_003_lu_language_list") << "Icn_0002_item_01" << 1 << false;
    QTest::newRow("c50_019_lu_timezone_list") << "Icn_0002_item_TZ" << 1 << true;
    // The date page needs time sync 0, since its row is closed while a source sets the time. The
    // other rows use 1.
    QTest::newRow("c20_034_date_time_set") << "Icn_0002_item_03" << 0 << false;
    QTest::newRow("q7u_setup_general_swc_learning") << "Icn_0002_item_11" << 1 << false;
    QTest::newRow("c20_060_setup_factory_reset") << "Icn_0002_item_05" << 1 << false;
}

void GeneralTest::backReturnsFromASubPage()
{
    QFETCH(QString, arrow);
    QFETCH(int, timeSync);
    QFETCH(bool, hasPageKeys);
    const QString page = QTest::currentDataTag();
    TestUnit unit;
    unit.seed("sync_time_type", timeSync);
    // The learning row can be opened only while the fixed preset is off.
    unit.seed("Setup_Swc", false);
    TouchScreen screen(unit);

    screen.tap(arrow);
    QVERIFY(screen.shows(page) && !screen.shows(GeneralPage));
    // The time zone list is the only one of these pages that keeps the page keys.
    QCOMPARE(screen.shows("Key_next_page"), hasPageKeys);

    screen.back();
    QVERIFY(screen.shows(GeneralPage) && !screen.shows(page));

    // The second visit is left through another tab instead of the back key, and the sub-page must
    // not stay on top of that tab.
    screen.tap(arrow);
    screen.openTab("key_bluetooth");
    QVERIFY(!screen.shows(page));
}

void GeneralTest::hiddenRowsLeadToTheDevicePages()
{
    TestUnit unit;
    TouchScreen screen(unit);

    // Each pair joins a row's key to the class name of the page it opens. The class name is also
    // the failure message, as a loop has no row name to report.
    for (const auto &[row, page] :
         {std::pair{"Key_can_bus_box", "settings::CanBusBox"},
          std::pair{"Key_gps_information", "settings::GpsInformationWidget"}}) {
        screen.press(row);
        QVERIFY2(screen.shows(page) && !screen.shows(GeneralPage), page);
        screen.back();
        QVERIFY2(screen.shows(GeneralPage) && !screen.shows(page), page);
    }
}

void GeneralTest::oemPageNeedsTheModuleAndShowsItself()
{
    TestUnit unit;
    TouchScreen screen(unit);
    QVERIFY(!screen.key("Key_oemsetting")->isEnabled());

    // The module connects after the page is built, so the key must become enabled while the page
    // is already open.
    unit.setModuleConnected(true);
    screen.press("Key_oemsetting");
    QTRY_VERIFY(screen.shows("settings::OEMSettings"));
    // A QPointer turns null when its widget is deleted, so the check after the tap proves that the
    // page is destroyed and not merely hidden.
    const QPointer<QWidget> backKey = screen.find("oem_back");
    screen.tap(backKey);
    QVERIFY(!backKey && screen.shows(GeneralPage));

    screen.press("Key_oemsetting");
    QTRY_VERIFY(screen.shows("settings::OEMSettings"));
    screen.openTab("key_display");
    QVERIFY(!screen.shows("settings::OEMSettings"));

    screen.openTab("key_general");
    screen.press("Key_oemsetting");
    QTRY_VERIFY(screen.shows("settings::OEMSettings"));
    screen.back();
    // The host's back key is passed on to the module as a touch event here, unlike the page's own
    // back key, which closes the page.
    QCOMPARE(unit.journal().last(), "TouchEvent(15)");
}

// Between being dropped and being deleted, the page can still say that it is ready.
void GeneralTest::oemPageThatIsGoneIsNotShown()
{
    TestUnit unit;
    unit.setModuleConnected(true);
    TouchScreen screen(unit);
    screen.press("Key_oemsetting");
    // The page object exists right after the press, before it is shown. The shown state follows
    // later, which is why the test above waits for it.
    auto *page = screen.screen().findChild<settings::OEMSettings *>();

    // Both signals are emitted without returning to the event loop. The pointer stays valid only
    // because deletion is put off until then.
    emit page->backClicked();
    emit page->delayShowWidget();
    QVERIFY(!page->isVisible());
}

TEST_MAIN(GeneralTest)
#include "generaltest.moc"
