/*
 * Drives the audio tab itself: the rows that lead to the host's screens, the microphone, the
 * reverse volume, the subwoofer and its filter, loudness, the amplifier and paging. A test may
 * seed the store before it opens the tab, then taps and compares the journal, in which service
 * calls and stored values stand in the order they were made. The sliders throttle what they apply
 * while they move, so some tests depend on whether the event loop runs between two steps.
 */
#include "platform/settingsstore.h"
#include "platform/slider.h"
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

#include <QElapsedTimer>

namespace {

const QString MicGain = "horizontalSlider_mic_gain";
const QString FilterName = "Txt_0004_item_a3";

// It is always hidden, so no finger reaches it.
settings::CustomSlider *levelSlider(TouchScreen &screen)
{
    // Found by type among the direct children, so a second such slider there would make the choice
    // doubtful.
    return screen.find("scrollAreaWidgetContents_2")
        ->findChild<settings::CustomSlider *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class AudioTest : public QObject
{
    Q_OBJECT

private slots:
    void entryRowsOpenTheHostsScreens_data();
    void entryRowsOpenTheHostsScreens();
    void storedSettingsAreShown();
    void microphoneIsSwitchedOnlyOnce();
    void micGainIsAppliedAndStoredOnRelease();
    void micGainDragIsThrottled();
    void reverseVolumeSteps_data();
    void reverseVolumeSteps();
    void subwooferKeepsItsLevelWhileOff();
    void subwooferLevelIsAlsoStoredWhileItMoves();
    void freshFilterCanOnlyBeWalkedDown();
    void filterOutsideTheTableHasNoName();
    void loudnessAndAmplifierAreSwitched();
    void rowsFollowTheStoreWithoutWritingIt();
    void pageKeysReachBothEnds();
};

void AudioTest::entryRowsOpenTheHostsScreens_data()
{
    QTest::addColumn<int>("hostScreen");
    QTest::addColumn<bool>("withReturnKey");
    QTest::newRow("Key_0004_item_01") << 1 << true;
    QTest::newRow("Key_0004_item_03") << 0 << true;
    QTest::newRow("Key_eq_presets") << 4 << false;
    QTest::newRow("Key_crossover") << 2 << false;
    QTest::newRow("Key_audio_levels") << 5 << false;
    QTest::newRow("Key_time_alignment") << 3 << false;
}

void AudioTest::entryRowsOpenTheHostsScreens()
{
    QFETCH(int, hostScreen);
    QFETCH(bool, withReturnKey);
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_audio");

    screen.tap(QTest::currentDataTag());

    QStringList expected{KeyClick};
    if (withReturnKey)
        expected << "showReturn := true";
    // The settings come before the touch event, so whatever answers it finds them stored.
    expected << QString("AudioSetting_Page := %1").arg(hostScreen) << "TouchEvent(16)";
    QCOMPARE(unit.journal(), expected);
}

void AudioTest::storedSettingsAreShown()
{
    TestUnit unit;
    unit.seed("MIC_SWITCH", 1);
    unit.seed("Setup_Mic_Gain", 8);
    unit.seed("subwooferOnOff", false);
    // The high bit alone does not enable the row: the separate switch, off here, locks the slider
    // and the filter keys. The slider shows the level without the bit, 6.
    unit.seed("subwooferLevel", 0x80 | 6);
    unit.seed("subwooferFreq", 2);
    unit.seed("customloudnes", true);
    TouchScreen screen(unit);
    screen.openTab("key_audio");

    QCOMPARE(screen.text("Txt_mic_val"), "Internal");
    QCOMPARE(screen.slider(MicGain)->value(), 8);
    QCOMPARE(levelSlider(screen)->value(), 6);
    QCOMPARE(screen.text(FilterName), "80Hz");
    QVERIFY(!levelSlider(screen)->isEnabled() && !screen.key("Key_filter_plus")->isEnabled());
    QCOMPARE(screen.text("Txt_0004_item_a8"), "On");
}

void AudioTest::microphoneIsSwitchedOnlyOnce()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_audio");
    QCOMPARE(screen.text("Txt_mic_val"), "External");

    screen.tap("Key_mic_plus");
    // Already at Internal, so this one clicks but sends nothing.
    screen.tap("Key_mic_plus");
    QCOMPARE(screen.text("Txt_mic_val"), "Internal");
    screen.tap("Key_mic_minus");

    QCOMPARE(unit.journal(),
             lines(KeyClick, "MIC_SWITCH := 1", "PlatformService::setMicSwitch(1)", //
                   KeyClick,                                                        //
                   KeyClick, "MIC_SWITCH := 0", "PlatformService::setMicSwitch(0)"));
}

// A release ends the throttle's interval, so each drag's first move is applied at once.
void AudioTest::micGainIsAppliedAndStoredOnRelease()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_audio");

    // Slider step and gain differ: 0 stays 0, but 9 is sent as 12 and 1 as 4, three more than the
    // step. What is stored is the step.
    for (const auto &[step, gain] : {std::pair{0, 0}, {9, 12}, {1, 4}}) {
        unit.clearJournal();
        screen.drag(MicGain, step);
        const QString applied = QString("AudioService::setMicGain(%1)").arg(gain);
        // The gain goes out twice, for the move and for the release.
        QCOMPARE(unit.journal(),
                 lines(applied, applied, QString("Setup_Mic_Gain := %1").arg(step)));
    }
}

void AudioTest::micGainDragIsThrottled()
{
    constexpr int EarliestMs = 475; // A coarse timer may end its 500 ms a twentieth early.
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_audio");

    QElapsedTimer dragging;
    dragging.start();
    for (int move = 0; unit.journal().size() < 2 && !dragging.hasExpired(10000); ++move) {
        // Alternates between 1 and 2 so that each move is a change.
        screen.slide(MicGain, 1 + move % 2);
        QTest::qWait(10);
    }
    // The first move is applied at once, the second call only when the interval has ended.
    QVERIFY(dragging.elapsed() >= EarliestMs);
    QCOMPARE(unit.journal().filter("setMicGain").size(), 2);
    QCOMPARE(unit.stored("Setup_Mic_Gain"), "");

    screen.drag(MicGain, 7);
    // Only the end is compared, as the drag's own move may or may not fall into the interval. The
    // release applies and stores in either case.
    QCOMPARE(unit.journal().mid(unit.journal().size() - 2),
             lines("AudioService::setMicGain(10)", "Setup_Mic_Gain := 7"));
}

void AudioTest::reverseVolumeSteps_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("name");
    const QString down = "Key_reverse_volume_dec";
    const QString up = "Key_reverse_volume_inc";
    QTest::newRow("to full") << 1 << down << 0 << "FULL";
    QTest::newRow("to half") << 0 << up << 1 << "HALF";
    QTest::newRow("to off") << 1 << up << 2 << "OFF";
    // One step from outside the range lands on the nearer end, without overflow at INT_MIN - 1 or
    // INT_MAX + 1.
    QTest::newRow("from far below") << INT_MIN << down << 0 << "FULL";
    QTest::newRow("from far above") << INT_MAX << up << 2 << "OFF";
}

void AudioTest::reverseVolumeSteps()
{
    QFETCH(int, before);
    QFETCH(QString, key);
    QFETCH(int, after);
    TestUnit unit;
    unit.seed("Reverse_Vol", before);
    TouchScreen screen(unit);
    screen.openTab("key_audio");

    screen.tap(key);

    QCOMPARE(unit.journal(), lines(KeyClick, QString("Reverse_Vol := %1").arg(after)));
    QTEST(screen.text("Txt_reverse_volume_value"), "name");
    QCOMPARE(screen.key("Key_reverse_volume_dec")->isEnabled(), after != 0);
    QCOMPARE(screen.key("Key_reverse_volume_inc")->isEnabled(), after != 2);
}

void AudioTest::subwooferKeepsItsLevelWhileOff()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_audio");

    screen.press("Key_sub_level_toggle");
    screen.press("Key_filter_mini"); // Disabled now.
    screen.press("Key_sub_level_toggle");

    // Off stores the bare level 11 and sends filter 0; on stores 128 + 11 = 139 and sends filter 7
    // again. The press between them leaves no trace.
    QCOMPARE(unit.journal(), lines(KeyClick, "subwooferOnOff := false", "subwooferLevel := 11",
                                   "AudioService::setSubFilter(0, 11, 0)", //
                                   KeyClick, "subwooferOnOff := true", "subwooferLevel := 139",
                                   "AudioService::setSubFilter(7, 11, 0)"));
}

void AudioTest::subwooferLevelIsAlsoStoredWhileItMoves()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_audio");

    // No event loop runs between these, so the throttle's interval cannot end.
    emit levelSlider(screen)->valChanged(5);
    // Dropped by the throttle: neither stored nor applied.
    emit levelSlider(screen)->valChanged(9);
    emit levelSlider(screen)->valSave(12);

    // A move stores first and then applies, a release the other way round. The levels carry the
    // high bit when stored, 128 + 5 = 133 and 128 + 12 = 140.
    QCOMPARE(unit.journal(),
             lines("subwooferLevel := 133", "AudioService::setSubFilter(7, 5, 0)",
                   "AudioService::setSubFilter(7, 12, 0)", "subwooferLevel := 140"));
}

void AudioTest::freshFilterCanOnlyBeWalkedDown()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_audio");

    // Leaves no entry, because a fresh filter stands at 7 and cannot go higher.
    screen.press("Key_filter_plus");
    screen.press("Key_filter_mini");
    QCOMPARE(unit.journal(), lines(KeyClick, "subwooferFreq := 6", "lpfslope := 6",
                                   "AudioService::setSubFilter(6, 11, 0)"));

    for (const auto &[key, end] :
         {std::pair{"Key_filter_mini", "50Hz"}, {"Key_filter_plus", "120Hz"}}) {
        for (int presses = 0; presses < 8; ++presses)
            screen.press(key);
        // Climbing back ends at 120Hz, so the fresh filter cannot be reached again with these
        // keys.
        QCOMPARE(screen.text(FilterName), end);
    }
}

void AudioTest::filterOutsideTheTableHasNoName()
{
    TestUnit unit;
    // One past the last entry that has a name; a step down from it gives 200Hz.
    unit.seed("subwooferFreq", 8);
    TouchScreen screen(unit);
    screen.openTab("key_audio");
    QCOMPARE(screen.text(FilterName), "");

    screen.press("Key_filter_mini");
    QCOMPARE(screen.text(FilterName), "200Hz");

    // The name lookup has to hold out below the table as well as above it.
    emit mem::SettingsUtil::instance()->lpfChanged(INT_MIN);
    QCOMPARE(screen.text(FilterName), "");
}

void AudioTest::loudnessAndAmplifierAreSwitched()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_audio");

    screen.press("Key_0004_item_06");
    screen.press("Key_0004_item_7");

    // Loudness is applied and then stored, the amplifier stored and then applied. With nothing
    // seeded, loudness starts off and the amplifier on.
    QCOMPARE(unit.journal(), lines(KeyClick, "AudioService::setCustomLoudness(true, false)",
                                   "customloudnes := true", //
                                   KeyClick, "internal := false", "McuService::setInternalAmp(0)"));
}

void AudioTest::rowsFollowTheStoreWithoutWritingIt()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_audio");

    mem::SettingsUtil *store = mem::SettingsUtil::instance();
    emit store->lpfChanged(0);
    emit store->loudnesChanged(true);
    emit store->internalAmpChanged(false);

    QCOMPARE(screen.text(FilterName), "50Hz");
    QVERIFY(!screen.key("Key_filter_mini")->isEnabled());
    QVERIFY(screen.key("Key_0004_item_06")->isChecked());
    QVERIFY(!screen.key("Key_0004_item_7")->isChecked());
    // The rows only take over what the store announced; writing it back would echo the change.
    QCOMPARE(unit.journal(), lines());
}

void AudioTest::pageKeysReachBothEnds()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_audio");
    const QWidget *contents = screen.find("scrollAreaWidgetContents_2");
    QCOMPARE(contents->y(), 0);

    screen.tap("Key_next_page");
    // The view is 445 high and the contents 801, so the end is reached at -356, after a single
    // tap.
    QCOMPARE(contents->y(), 445 - 801);
    screen.tap("Key_prev_page");
    QCOMPARE(contents->y(), 0);
}

TEST_MAIN(AudioTest)
#include "audiotest.moc"
