/*
 * Drives the factory reset page through a simulated unit and checks what the reset sends, deletes
 * and resets. The tests that need stored values or files put them into the TestUnit before the
 * TouchScreen is built on it. Input goes in as taps, and the outcome is read from the unit's
 * journal, its files and what the screen shows.
 */
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

#include <QLibrary>

namespace {

const QString CustomWallpaper = "/media/flash/nvm/custom_wallpaper/custom0.png";
const QString CarPlayDevice = "/media/flash/nvm/carplay_device.ini";

} // namespace

class FactoryResetTest : public QObject
{
    Q_OBJECT

private slots:
    void cancelChangesNothing();
    void resetRunsItsStepsAndTheUnitComesBackNew();
    void missingFilesAndOverlayDoNotStopTheReset();
    void guidePointsAreExported();
};

void FactoryResetTest::cancelChangesNothing()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.tap("Key_0002_item_05");
    screen.tap("Txt_0012_item_03");

    // One click opens the page and one cancels it; no step of the reset may appear after them.
    QCOMPARE(unit.journal(), lines(KeyClick, KeyClick));
    QVERIFY(screen.shows("c20_060_setup_general_root"));
}

void FactoryResetTest::resetRunsItsStepsAndTheUnitComesBackNew()
{
    TestUnit unit;
    unit.seed("Setup_System_Language", 3);
    unit.seed("Power_Off_Delay", 2);
    unit.writeFile(CustomWallpaper);
    unit.writeFile(CarPlayDevice);
    TouchScreen screen(unit);
    screen.tap("Key_0002_item_05");
    // Drops the click that opened the page, so the journal compared below starts with the
    // confirming tap.
    unit.clearJournal();
    QCOMPARE(screen.text("Txt_0012_item_02"), "Ja");

    screen.tap("Txt_0012_item_02");
    // The whole journal is compared, which fixes the order as well as the set of steps. The MCU
    // reset has to stay last.
    QCOMPARE(unit.journal(),
             lines(KeyClick, "BtService::btDisconnect()", "BtService::removeAllBondDevice()",
                   "Dablib::dab_clear_program()", "Dablib::dab_reset()",
                   R"(SettingsExe::clear("/media/flash/nvm/factory/"))",
                   R"(SettingsExe::clear("/media/flash/nvm/never/sxm.ini"))",
                   R"(SettingsExe::clear("/media/flash/nvm/never/siriusxm.ini"))",
                   "ReverserVideoInService::updateLineHandle"
                   "((307, 360), (122, 540), (716, 360), (901, 540))",
                   "AudioService::setCustomLoudness(false, false)", "McuService::factoryReset()"));
    QVERIFY(!unit.hasFile(CustomWallpaper) && !unit.hasFile(CarPlayDevice));
    // These checks run straight after the tap, while the unit is still busy: the confirm key is
    // gone and other tabs are locked.
    QVERIFY(screen.shows("Icn_0026_reading") && !screen.shows("Key_0012_item_02"));
    QVERIFY(!screen.key("key_audio")->isEnabled());

    QTRY_VERIFY(screen.shows("c20_060_setup_general_root"));
    // The seeded delay of 2 has fallen back to "Off", the name of value 0.
    QCOMPARE(screen.text("Txt_power_off_delay_value"), "Off");
    QVERIFY(screen.key("key_audio")->isEnabled());
}

void FactoryResetTest::missingFilesAndOverlayDoNotStopTheReset()
{
    TestUnit unit;
    unit.state.hasReverseVideo = false;
    TouchScreen screen(unit);
    screen.tap("Key_0002_item_05");
    screen.tap("Key_0012_item_02");
    // Reaching the last step is proof enough that neither the absent overlay nor the two absent
    // files ended the sequence early.
    QCOMPARE(unit.journal().last(), "McuService::factoryReset()");
}

void FactoryResetTest::guidePointsAreExported()
{
    // The lookup uses the plain symbol name and gives null if the plugin does not export it, so
    // renaming or mangling the function fails here.
    QVERIFY(QLibrary::resolve(PLUGIN_FILE, "RevLineInit_"));
}

TEST_MAIN(FactoryResetTest)
#include "factoryresettest.moc"
