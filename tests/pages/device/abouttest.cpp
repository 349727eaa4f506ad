/*
 * Drives the device's about page through a simulated unit and checks what a user would see, hear
 * or trigger. The tests first build a TestUnit, then a TouchScreen on top of it, and act only
 * through widget names, disk contents and the clock. Effects are read back in two ways: as texts
 * and visibility on the screen, and as the ordered lines of the unit's journal. State that the
 * page reads while it opens, such as the SDK version, is therefore set before the TouchScreen is
 * made.
 */
#include "pages/device/aboutpage.h"
#include "ui_aboutpage.h"

#include "platform/datetime.h"
#include "platform/mcu.h"
#include "platform/translator.h"
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

#include <QFileInfo>
#include <QSignalSpy>

using AboutPage = settings::c20_060_setup_about_root_widget;

namespace {

// Writes the file below the unit's own /media/usb0 and reports the directory it landed in as disk
// 0. It removes nothing itself, so a second call adds to what the first one wrote.
void plugInDiskWith(TestUnit &unit, const QString &file)
{
    unit.setUsbDisk(0, QFileInfo(unit.writeFile("/media/usb0/" + file)).path());
}

// Clicks the key directly in a tight loop, with no simulated touch or waiting in between, so the
// taps count as quick ones.
void tapSerialNumber(TouchScreen &screen, int times)
{
    for (int tap = 0; tap < times; ++tap)
        screen.key("Key_idlsn")->click();
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row. As the class is declared in a
// .cpp file, the moc output has to be included at the end.
class AboutTest : public QObject
{
    Q_OBJECT

private slots:
    void versionsAreShownInTheCurrentLanguage();
    void sdkVersion_data();
    void sdkVersion();
    void unitWithoutPlatformControlShowsBareCaptions();
    void updateRowFollowsTheDisk_data();
    void updateRowFollowsTheDisk();
    void diskLeavesThePageKeysOfOtherPagesAlone();
    void serviceEntryIsOpenForOneMinute();
    void serialNumberFollowsTheMcu();
    void sixQuickTapsOpenTheScanner();
    void subPagesLeadBack_data();
    void subPagesLeadBack();
};

void AboutTest::versionsAreShownInTheCurrentLanguage()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_about");
    QCOMPARE(screen.text("Txt_mcuversion"), "MCU: HU-M1-260114");
    QCOMPARE(screen.text("Txt_socversion"), "SOC: HU-S1-260302");
    QCOMPARE(screen.text("Txt_hardware_version"), "Hardware Version: 2.0.3");

    // The page is already open here, so its captions must be translated in place, while the
    // version numbers stay as they were.
    Translator::setLanguage(3);
    QTRY_COMPARE(screen.text("Txt_hardware_version"), "Hardwareversion: 2.0.3");
    QCOMPARE(screen.text("Txt_sdk_version"), "SDK-Version: WV2.2 26.03.1");
}

void AboutTest::sdkVersion_data()
{
    // The name of each row is the version the unit reports, and the column is what the page makes
    // of it. Only 24.1 gains the WV2.2 prefix; 239, 3.50 and V30 are shown unchanged.
    QTest::addColumn<QString>("shown");
    QTest::newRow("24.1") << "WV2.2 24.1";
    QTest::newRow("239") << "239";
    QTest::newRow("3.50") << "3.50";
    QTest::newRow("V30") << "V30";
}

void AboutTest::sdkVersion()
{
    QFETCH(QString, shown);
    TestUnit unit;
    unit.state.sdkVersion = QTest::currentDataTag();
    TouchScreen screen(unit);
    screen.openTab("key_about");
    QCOMPARE(screen.text("Txt_sdk_version"), "SDK Version: " + shown);
}

void AboutTest::unitWithoutPlatformControlShowsBareCaptions()
{
    TestUnit unit;
    unit.state.hasPlatformControl = false;
    TouchScreen screen(unit);
    screen.openTab("key_about");
    QCOMPARE(screen.text("Txt_socversion"), "SOC: ");
    QCOMPARE(screen.text("Txt_sdk_version"), "SDK Version: ");
}

void AboutTest::updateRowFollowsTheDisk_data()
{
    QTest::addColumn<QString>("file");
    for (const char *file : {"mcu.bin", "soc.bin", "canbox.bin"})
        QTest::newRow(file) << file;
}

void AboutTest::updateRowFollowsTheDisk()
{
    QFETCH(QString, file);
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_about");
    const QWidget *contents = screen.find("scrollAreaWidget");
    // A disk without an update file must change nothing, so this comes before the file that brings
    // up the row.
    plugInDiskWith(unit, "song.mp3");
    QVERIFY(!screen.shows("Key_update") && !screen.shows("Key_next_page"));

    plugInDiskWith(unit, file);
    screen.tap("Key_next_page");
    // The extra row makes the contents too tall for the view, and the page key moves them up by 85
    // pixels, to y = -85.
    QCOMPARE(contents->y(), 450 - 535);
    screen.tap("Key_update");
    QCOMPARE(unit.journal(), lines(McuBeep, KeyClick, "TouchEvent(18)"));

    screen.back();
    QVERIFY(screen.shows("Key_update") && screen.shows("cm::ScrollBar"));
    unit.setUsbDisk(0, {});
    QVERIFY(!screen.shows("Key_update") && !screen.shows("Key_next_page"));
    QVERIFY(!screen.shows("cm::ScrollBar"));
    // Pulling the disk while scrolled down must also reset the position. Otherwise the contents
    // would stay at -85 with no key or bar left to bring them back.
    QCOMPARE(contents->y(), 0);
}

void AboutTest::diskLeavesThePageKeysOfOtherPagesAlone()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_about");

    // The about page still hears of the disk while one of its sub-pages covers it, and must not
    // bring up its page key there.
    screen.tap("Key_gps_information");
    plugInDiskWith(unit, "soc.bin");
    QVERIFY(!screen.shows("Key_next_page"));

    // The Bluetooth page has a Key_next_page of its own, which must survive the hiding that a
    // pulled disk causes on the about page.
    screen.openTab("key_bluetooth");
    unit.setUsbDisk(0, {});
    QVERIFY(screen.shows("Key_next_page"));
}

void AboutTest::serviceEntryIsOpenForOneMinute()
{
    TestUnit unit;
    TouchScreen screen(unit);
    auto *clock = kmdatetime::DateTimeManager::instance();
    // The macro has to be a string literal that ends with the minutes, since the seconds and the
    // UTC mark are joined to it at compile time.
    const QDateTime gate = QDateTime::fromString(SERVICE_GATE_TIME ":00Z", Qt::ISODate);
    clock->setDateTime(gate, false);
    auto *page = screen.openAlone<AboutPage>(new Ui::c20_060_setup_about_root);
    const QSignalSpy entries(page, &AboutPage::trigNcmUi);

    page->setSwUpgradeItemVisible(false);
    page->setSwUpgradeItemEnabled(false);
    screen.tap("Key_update");
    // A short tap on the disabled row stays silent; only holding it has an effect.
    QCOMPARE(unit.journal(), lines());
    screen.touch(screen.key("Key_update"));
    // The finger is still down while this waits, so the signal comes from the hold itself and not
    // from letting go.
    QTRY_COMPARE(entries.size(), 1);
    screen.lift();
    QCOMPARE(unit.journal(), lines(KeyClick));

    // Sixty seconds after the gate is the first moment outside the open minute, so the same hold
    // must not add a second signal.
    clock->setDateTime(gate.addSecs(60), false);
    screen.touch(screen.key("Key_update"));
    QTest::qWait(1000);
    screen.lift();
    QCOMPARE(entries.size(), 1);
    page->setSwUpgradeItemVisible(false);
    QVERIFY(!screen.shows("Key_update"));
}

void AboutTest::serialNumberFollowsTheMcu()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_about");
    QCOMPARE(screen.text("Txt_idlsn"), "Idata SN: *******");

    mcu::McuService::instance()->updateIdataDeviceSN(16, "ABCDEF0123456789");
    // Only the last seven of the sixteen characters are shown: ABCDEF0123456789 gives 3456789.
    // Before a number arrives, seven asterisks stand in their place.
    QCOMPARE(screen.text("Txt_idlsn"), "Idata SN: 3456789");
}

void AboutTest::sixQuickTapsOpenTheScanner()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_about");

    tapSerialNumber(screen, 5);
    // The pause lets the count of taps run out. Without that, the next five would make ten and
    // open the scanner; as it is, they count from one again and the single tap after them is the
    // sixth.
    QTest::qWait(3300);
    tapSerialNumber(screen, 5);
    QVERIFY(!screen.shows("txt_sncode"));
    tapSerialNumber(screen, 1);
    const QWidget *scanner = screen.find("c20_setup_idata_barcode");
    QVERIFY(scanner->isVisible());

    screen.tap("Key_back");
    // The pointer found earlier is used again after the page has closed, so closing may hide the
    // scanner but must not delete it.
    QVERIFY(!scanner->isVisible());
    tapSerialNumber(screen, 6);
    QVERIFY(scanner->isVisible());
}

void AboutTest::subPagesLeadBack_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("backKey");
    QTest::addColumn<QStringList>("sounds");
    // The row name is the class name by which the page is looked up. The GPS page clicks on the
    // way back, the CAN bus page makes no sound.
    QTest::newRow("settings::GpsInformationWidget") << "Key_gps_information"
                                                    << "back_btn" << lines(KeyClick);
    QTest::newRow("settings::CanbusInfo") << "Key_canbus_interface"
                                          << "Key_back" << lines();
}

void AboutTest::subPagesLeadBack()
{
    QFETCH(QString, entry);
    QFETCH(QString, backKey);
    QFETCH(QStringList, sounds);
    const QString page = QTest::currentDataTag();
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_about");

    screen.press(entry);
    QVERIFY(screen.shows(page) && !screen.shows("Txt_mcuversion"));
    screen.press(backKey);
    QVERIFY(!screen.shows(page) && screen.shows("Txt_mcuversion"));
    // Compared before the second visit, so the journal covers exactly one way in and out.
    QCOMPARE(unit.journal(), sounds);

    screen.press(entry);
    // The second visit leaves by the screen's general way back instead of the page's own key, and
    // must end in the same place.
    screen.back();
    QVERIFY(!screen.shows(page) && screen.shows("Txt_mcuversion"));
}

TEST_MAIN(AboutTest)
#include "abouttest.moc"
