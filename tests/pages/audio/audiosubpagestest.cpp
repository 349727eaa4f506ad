/*
 * Opens the two sub pages of the audio tab, default volumes and input gains, and checks what their
 * controls send and store and how they are left. Opening one asks the status bar for option 1,
 * which routes its back arrow to the page, and leaving it has to ask for option 0 again. Most
 * journals are compared entry by entry, so the order of applying and storing counts.
 */
#include "platform/settingsstore.h"
#include "platform/translator.h"
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

namespace {

const QString VolumeRow = "Key_0004_item_04";
const QString SourceLevelRow = "Key_0004_item_05";
const QString AudioRoot = "c20_060_setup_audio_root";

void openSubPage(TestUnit &unit, TouchScreen &screen, const QString &row)
{
    screen.openTab("key_audio");
    screen.press(row);
    // Drops the entries made by opening, so that a test sees only its own.
    unit.clearJournal();
}

} // namespace

/// The default volumes and the input gains.
class AudioSubPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void statusBarLeadsBack_data();
    void statusBarLeadsBack();
    void leavingOtherwiseHandsTheArrowBack_data();
    void leavingOtherwiseHandsTheArrowBack();
    void mainVolumeIsOnlyStored();
    void otherVolumesReachTheMcuFirst_data();
    void otherVolumesReachTheMcuFirst();
    void volumeNamesFollowTheLanguage();
    void inputGainIsAppliedThenStored_data();
    void inputGainIsAppliedThenStored();
    void inputGainStopsAtItsLimits_data();
    void inputGainStopsAtItsLimits();
    void pageKeysScrollTheSources();
};

void AudioSubPagesTest::statusBarLeadsBack_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("withPageKeys");
    QTest::newRow("c50_017_audio_volume") << VolumeRow << false;
    QTest::newRow("c50_018_audio_input_gain") << SourceLevelRow << true;
}

void AudioSubPagesTest::statusBarLeadsBack()
{
    QFETCH(QString, row);
    // The row's tag doubles as the object name of the page.
    const QString page = QTest::currentDataTag();
    const QStringList opening{KeyClick, "SettingsUtil::updateStatuBarOption(1)"};
    const QStringList goingBack{KeyClick, "SettingsUtil::updateStatuBarOption(0)"};
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_audio");

    screen.press(row);
    // The event comes with the first opening only; the second one below has to do without it.
    QCOMPARE(unit.journal(), opening + lines("StatusBarOptionEvent(1)"));
    QVERIFY(screen.shows(page) && !screen.shows(AudioRoot));
    QTEST(screen.shows("Key_next_page"), "withPageKeys");

    unit.clearJournal();
    screen.back();
    QVERIFY(!screen.shows(page) && screen.shows(AudioRoot));
    screen.press(row);
    screen.back();
    QCOMPARE(unit.journal(), goingBack + opening + goingBack);

    // The page answers while it is hidden too.
    unit.clearJournal();
    // Emitted directly, as the status bar's arrow no longer leads here once option 0 stands.
    emit mem::SettingsUtil::instance()->backClicked();
    QCOMPARE(unit.journal(), goingBack);

    // The window's own back key knows nothing of the page.
    screen.press(row);
    // Changes the option while the page stays open, so the arrow goes to the window instead.
    emit mem::SettingsUtil::instance()->updateStatuBarOption(BackGoesToWindow);
    screen.back();
    QVERIFY(unit.journal().contains("TouchEvent(15)"));
}

void AudioSubPagesTest::leavingOtherwiseHandsTheArrowBack_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("way");
    for (const char *way : {"another tab", "leaving", "restart", "destruction"}) {
        QTest::addRow("default volumes, %s", way) << VolumeRow << QString(way);
        QTest::addRow("source level, %s", way) << SourceLevelRow << QString(way);
    }
}

// The host sends the status bar's arrow to the store for as long as option 1 stands.
void AudioSubPagesTest::leavingOtherwiseHandsTheArrowBack()
{
    QFETCH(QString, row);
    QFETCH(QString, way);
    TestUnit unit;
    TouchScreen screen(unit);
    openSubPage(unit, screen, row);

    if (way == "another tab")
        screen.tap("key_display");
    else if (way == "leaving")
        screen.hideApplication();
    else if (way == "restart")
        screen.restart();
    else
        delete screen.plugin().requestWindowInterface(SettingsWindowId)->mainWidget();
    // Exactly one: none would leave the arrow with a page that is no longer in front, and a second
    // would repeat the handover.
    QCOMPARE(unit.journal().count("SettingsUtil::updateStatuBarOption(0)"), 1);

    // After a change of tab the application is still in front; after the other ways it is hidden
    // and shown again, so that the arrow is tried on a window shown anew.
    if (way != "another tab") {
        screen.hideApplication();
        screen.showApplication();
    }
    unit.clearJournal();
    screen.back();
    QCOMPARE(unit.journal(), lines("TouchEvent(15)"));
    QVERIFY(!screen.shows(AudioRoot));
}

void AudioSubPagesTest::mainVolumeIsOnlyStored()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openSubPage(unit, screen, VolumeRow);
    QCOMPARE(screen.slider("horizontalSlider_mainvol")->value(), 25);

    screen.drag("horizontalSlider_mainvol", 30);

    // One drag stores the value twice and makes no call to McuService.
    QCOMPARE(unit.journal(), lines("Setup_Main_Volume := 30", "Setup_Main_Volume := 30"));
}

void AudioSubPagesTest::otherVolumesReachTheMcuFirst_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::newRow("horizontalSlider_btringvol") << 1 << "Setup_Volume_Type_BT_Ringer";
    QTest::newRow("horizontalSlider_bttalkingvol") << 2 << "Setup_Volume_Type_BT_Talking";
    QTest::newRow("horizontalSlider_navivol") << 3 << "Setup_Volume_Type_Navi";
    QTest::newRow("horizontalSlider_voicevol") << 4 << "Setup_Volume_Type_Voice";
}

void AudioSubPagesTest::otherVolumesReachTheMcuFirst()
{
    QFETCH(int, type);
    QFETCH(QString, key);
    const QString slider = QTest::currentDataTag();
    TestUnit unit;
    unit.seed(key, 17);
    TouchScreen screen(unit);
    openSubPage(unit, screen, VolumeRow);
    QCOMPARE(screen.slider(slider)->value(), 17);

    screen.slide(slider, 0);
    screen.drag(slider, 50);

    // Fills in %1 only; %2 waits for the volume below.
    const QString applied = QString("McuService::setAudioVolumeValue(%1, %2)").arg(type);
    // Each value is applied before it is stored, and the slide to 0 already counts although the
    // finger was not lifted there.
    QCOMPARE(unit.journal(), lines(applied.arg(0), key + " := 0", applied.arg(50), key + " := 50"));
}

void AudioSubPagesTest::volumeNamesFollowTheLanguage()
{
    constexpr int French = 2;
    constexpr int German = 3;
    TestUnit unit;
    TouchScreen screen(unit);
    openSubPage(unit, screen, VolumeRow);

    Translator::setLanguage(French);
    // The texts may change only once the event loop runs, so these checks retry.
    QTRY_COMPARE(screen.text("Txt_item_02"), "Sonnerie");
    QCOMPARE(screen.find("Txt_item_02")->font().pointSize(), 23);

    Translator::setLanguage(German);
    QTRY_COMPARE(screen.find("Txt_item_02")->font().pointSize(), 26);
}

void AudioSubPagesTest::inputGainIsAppliedThenStored_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("caption");
    // The first column ends the names of the row's widgets, the second is the source number sent
    // to the service, and the tag ends the name of the stored setting.
    QTest::newRow("Radio") << "1" << 18 << "Radio";
    QTest::newRow("USB") << "2" << 6 << "USB";
    QTest::newRow("BT_Audio") << "4" << 5 << "Bluetooth Audio";
    QTest::newRow("AUX") << "5" << 7 << "AUX";
    QTest::newRow("Carplay") << "6" << 0 << "CarPlay";
    QTest::newRow("Android_Auto") << "7" << 1 << "Android Auto";
    QTest::newRow("SXM") << "8" << 25 << "SXM";
}

void AudioSubPagesTest::inputGainIsAppliedThenStored()
{
    QFETCH(QString, row);
    QFETCH(int, source);
    TestUnit unit;
    TouchScreen screen(unit);
    openSubPage(unit, screen, SourceLevelRow);
    QTEST(screen.text("Txt_item_0" + row), "caption");
    // The text is the stored gain minus 5, so 0 stands for a stored 5 and +1 for 6. The service
    // gets the stored number, not the shown one.
    QCOMPARE(screen.text("Txt_item_a" + row), "0");

    screen.tap("Key_filter_plus_0" + row);
    QCOMPARE(screen.text("Txt_item_a" + row), "+1");
    screen.tap("Key_filter_minus_0" + row);

    const QString applied = QString("AudioService::setSourceOffsetGain(%1, %2)").arg(source);
    const QString stored = QString("Setup_Input_Gain_Type_%1 := %2").arg(QTest::currentDataTag());
    QCOMPARE(unit.journal(), lines(KeyClick, applied.arg(6), stored.arg(6), //
                                   KeyClick, applied.arg(5), stored.arg(5)));
}

void AudioSubPagesTest::inputGainStopsAtItsLimits_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("text");
    const QString plus = "Key_filter_plus_01";
    const QString minus = "Key_filter_minus_01";
    QTest::newRow("up to the top") << 14 << plus << 15 << "+10";
    QTest::newRow("down to the bottom") << 1 << minus << 0 << "-5";
    // Values beyond the range are not pulled back at once: 20 steps down to 19 but no further up.
    QTest::newRow("back from above") << 20 << minus << 19 << "+14";
    QTest::newRow("no further above") << 20 << plus << 20 << "+15";
    // INT_MIN - 5 does not fit an int, so the shown text needs a wider type, and stepping down
    // must not wrap round.
    QTest::newRow("no further below") << INT_MIN << minus << INT_MIN << "-2147483653";
}

void AudioSubPagesTest::inputGainStopsAtItsLimits()
{
    QFETCH(int, before);
    QFETCH(QString, key);
    QFETCH(int, after);
    TestUnit unit;
    unit.seed("Setup_Input_Gain_Type_Radio", before);
    TouchScreen screen(unit);
    openSubPage(unit, screen, SourceLevelRow);

    screen.tap(key);

    QCOMPARE(unit.stored("Setup_Input_Gain_Type_Radio").toInt(), after);
    // A tap that cannot change the value still clicks but neither applies nor stores.
    QCOMPARE(unit.journal() == lines(KeyClick), after == before);
    QTEST(screen.text("Txt_item_a1"), "text");
    // A key is disabled exactly at its own limit, 15 or 0, and stays enabled beyond it, as with
    // 20.
    QCOMPARE(screen.key("Key_filter_plus_01")->isEnabled(), after != 15);
    QCOMPARE(screen.key("Key_filter_minus_01")->isEnabled(), after != 0);
}

void AudioSubPagesTest::pageKeysScrollTheSources()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openSubPage(unit, screen, SourceLevelRow);

    screen.tap("Key_next_page");
    // The contents are 623 high in a view of 356, so the last page shows them 267 further up.
    QCOMPARE(screen.find("scrollAreaWidgetContents")->y(), 356 - 623);

    screen.back();
    // The audio tab's own list must not have scrolled along.
    QCOMPARE(screen.find("scrollAreaWidgetContents_2")->y(), 0);
}

TEST_MAIN(AudioSubPagesTest)
#include "audiosubpagestest.moc"
