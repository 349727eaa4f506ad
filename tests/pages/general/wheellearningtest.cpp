/*
 * Tests the page that teaches the unit its steering wheel buttons. Reset arms learning and forgets
 * earlier keys, a tap selects a function and makes its key flash, the wheel's reply stores it, and
 * Confirm ends the round. The LearningPage helper opens the page with an empty journal, so a test
 * sees only its own calls. Leaving while still armed discards what was learned, whereas leaving
 * after Confirm keeps it.
 */
#include "tests/pages/general/helpers.h"
#include "tests/support/main.h"

namespace {

const QString ResetKey = "cancle_btn";
const QString ConfirmKey = "confirm_btn";

const QString StudyMode = "McuManager::notifyWheelStudyMode()";
const QString NormalMode = "McuManager::notifyWheelNormalMode()";

const QString ChooseFunction = "Press reset and tap the function then long press the SWC";

QStringList forgettingAll()
{
    // One reset call and then 16 flags, numbered 0 to 15, in ascending order.
    QStringList journal{"McuManager::notifyWheelReset()"};
    for (int id = 0; id < 16; ++id)
        journal.append(QString("SWCKeyStudied%1 := false").arg(id));
    return journal;
}

/// The open page, on a unit whose fixed preset is off.
struct LearningPage {
    LearningPage() { open(); }

    void open()
    {
        // The learning key is disabled while the fixed preset is on. Tapping the switch blindly
        // would turn the preset on again on a later visit.
        if (!screen.key("Key_Learning")->isEnabled())
            screen.tap("swc_btn");
        screen.tap("Key_Learning");
        unit.clearJournal();
    }

    // Learning has to be armed by the reset key first, and the reply counts for the key tapped
    // just before it.
    void learn(const QString &key)
    {
        screen.tap(key);
        unit.answerWheelButton(true);
    }

    // Leaves two keys stored and learning disarmed, the starting point for the tests on what is
    // kept.
    void learnAndConfirmMuteAndBand()
    {
        screen.tap(ResetKey);
        learn("mute_btn");
        learn("band_btn");
        screen.tap(ConfirmKey);
    }

    QString prompt() { return screen.text("information_label_2"); }
    // A flashing key shows this picture part of the time, so the result is steady only once the
    // flashing has stopped.
    bool muteIsLit()
    {
        return showsPicture(screen.key("mute_btn"), ":/settingsicon/SWC/mute_p.png");
    }

    // Members are built in this order and destroyed in reverse, so the unit outlives the screen
    // that refers to it.
    TestUnit unit;
    TouchScreen screen{unit};
};

} // namespace

class WheelLearningTest : public QObject
{
    Q_OBJECT

private slots:
    void keyIsLearnedAndKept();
    void everyKeySendsItsCode();
    void stoppingAFlashingKeyReportsNoSuccess_data();
    void stoppingAFlashingKeyReportsNoSuccess();
    void replyWithoutASelectionChangesNothing();
    void firstAssignedReplyIsSkipped();
    void rangeChangeStartsOver();
    void leavingWhileArmedForgetsAll();
    void leavingAfterAnUnarmedTapKeepsAll();
    void factoryResetLeavesNoKeyLit();
};

void WheelLearningTest::keyIsLearnedAndKept()
{
    LearningPage page;
    page.screen.tap(ResetKey);
    QCOMPARE(page.unit.journal(), lines(McuBeep) + forgettingAll());
    page.unit.clearJournal();

    page.screen.tap("mute_btn");
    QCOMPARE(page.prompt(), "long press the steering wheel setting the function");
    // Dark first and lit again afterwards: seeing both in turn proves that the key flashes.
    QTRY_VERIFY(!page.muteIsLit());
    QTRY_VERIFY(page.muteIsLit());
    page.unit.answerWheelButton(true);
    QCOMPARE(page.prompt(), "Successfully learned the steering wheel function settings");

    page.screen.tap("band_btn"); // Still flashing, but something has been learned.
    page.screen.tap(ConfirmKey);
    QVERIFY(page.prompt().startsWith("Programming saved successfully."));
    // Band got no reply from the wheel, so it goes dark on Confirm while mute stays learned.
    QVERIFY(showsPicture(page.screen.key("band_btn"), ":/settingsicon/SWC/Band_n.png"));
    page.screen.back();
    // Study mode starts with the first function key, not with the reset. Only mute gets a stored
    // flag, number 1.
    QCOMPARE(page.unit.journal(),
             lines(StudyMode, McuBeep, "McuManager::notifyWheelStudyKey(5)",
                   "SWCKeyStudied1 := true", McuBeep, "McuManager::notifyWheelStudyKey(14)",
                   McuBeep, NormalMode));

    page.open();
    // The page was left and opened again, so the lit key comes from the stored flag.
    QVERIFY(page.muteIsLit());
}

void WheelLearningTest::everyKeySendsItsCode()
{
    const std::pair<QString, int> codes[] = {
        {"mute_btn", 5},        {"menue_btn", 10},          {"band_btn", 14},  {"navi_btn", 17},
        {"volume_plus_btn", 6}, {"volume_decrease_btn", 4}, {"answer_btn", 7}, {"hangup_btn", 8},
        {"preset_down_btn", 2}, {"preset_plus_btn", 3},     {"phone_btn", 12}, {"voice_btn", 9},
        {"camera_btn", 18},
    };
    LearningPage page;
    page.screen.tap(ResetKey);

    // No reply is given in between, so each tap also moves the selection away from a key that is
    // still flashing.
    for (const auto &[key, code] : codes) {
        page.screen.tap(key);
        QCOMPARE(page.unit.journal().last(),
                 QString("McuManager::notifyWheelStudyKey(%1)").arg(code));
    }
    // Mute was the first key tapped and must have gone dark when the selection moved on.
    QVERIFY(!page.muteIsLit());
}

void WheelLearningTest::stoppingAFlashingKeyReportsNoSuccess_data()
{
    QTest::addColumn<QString>("key");
    // Confirm and a range arrow both end the flashing. Neither may do its usual work on that tap.
    QTest::newRow("Confirm") << ConfirmKey;
    QTest::newRow("arrow") << "resistance_right_btn";
}

void WheelLearningTest::stoppingAFlashingKeyReportsNoSuccess()
{
    QFETCH(QString, key);
    LearningPage page;
    page.screen.tap(ResetKey);
    page.screen.tap("mute_btn");
    page.unit.clearJournal();

    page.screen.tap(key);
    // Just a beep: no flag is stored, and the arrow does not change the range.
    QCOMPARE(page.unit.journal(), lines(McuBeep));
    QCOMPARE(page.prompt(), ChooseFunction);
    QVERIFY(!page.muteIsLit());
}

void WheelLearningTest::replyWithoutASelectionChangesNothing()
{
    LearningPage page;
    const QString before = page.prompt();
    // The wheel answers although no function has been selected, so there is nothing to assign the
    // button to.
    page.unit.answerWheelButton(true);
    QCOMPARE(page.prompt(), before);
    QCOMPARE(page.unit.journal(), lines());
}

void WheelLearningTest::firstAssignedReplyIsSkipped()
{
    LearningPage page;
    // The reset key and the arrow both arm the skip. The second round starts with the message
    // still showing, so it also checks that arming replaces the prompt.
    for (const QString &arming : lines(ResetKey, "resistance_left_btn")) {
        page.screen.tap(arming);
        page.unit.answerWheelButton(false);
        QVERIFY(!page.prompt().startsWith("The button is assigned"));
        page.unit.answerWheelButton(false);
        QVERIFY(page.prompt().startsWith("The button is assigned"));
    }
}

void WheelLearningTest::rangeChangeStartsOver()
{
    LearningPage page;
    page.screen.tap("resistance_right_btn");
    page.screen.tap("resistance_right_btn");
    // Two taps make one change, because 2 is the highest range. The learned keys are forgotten
    // before the new range is stored and sent.
    QCOMPARE(page.unit.journal(),
             lines(McuBeep) + forgettingAll()
                 + lines("SteerState := 2", "McuService::setSteeringState(2)"));
    QCOMPARE(page.screen.text("text_Resistance_value"), "High");
    QVERIFY(page.prompt().startsWith("Successfully assigned resistance."));

    // Replaces the stored range behind the open page. A step down from INT_MIN would overflow if
    // it were calculated first; the value has to end up as 2 instead.
    page.unit.seed("SteerState", INT_MIN, SettingsIni);
    page.screen.tap("resistance_left_btn");
    QCOMPARE(page.unit.stored("SteerState", SettingsIni), "2");
}

void WheelLearningTest::leavingWhileArmedForgetsAll()
{
    LearningPage page;
    page.screen.tap(ResetKey);
    page.learn("mute_btn");
    page.unit.clearJournal();

    page.screen.back();
    // Mute was already learned but not confirmed, so its flag is cleared with all the others.
    QCOMPARE(page.unit.journal(), forgettingAll());
}

void WheelLearningTest::leavingAfterAnUnarmedTapKeepsAll()
{
    LearningPage page;
    page.learnAndConfirmMuteAndBand();
    page.unit.clearJournal();

    // The first round continues on the page where Confirm was tapped. The open() at its end gives
    // the second round a fresh page.
    for (int visit = 0; visit < 2; ++visit) { // After Confirm, and just opened.
        page.screen.tap("voice_btn");
        page.screen.tap("mute_btn");
        page.screen.back();
        // Unarmed taps switch to study mode but send no key code and clear no flag. Normal mode is
        // restored by the time the page is left.
        QCOMPARE(page.unit.journal(), lines(StudyMode, NormalMode));
        page.open();
        QVERIFY(page.muteIsLit());
    }
}

void WheelLearningTest::factoryResetLeavesNoKeyLit()
{
    LearningPage page;
    page.learnAndConfirmMuteAndBand();
    page.screen.back();
    page.screen.tap("Key_0002_item_05");
    page.screen.tap("Key_0012_item_02");
    // The reset finishes some time after the tap, and the general page with this switch must be
    // back before the learning page can be opened.
    QTRY_VERIFY(page.screen.shows("swc_btn"));

    // The reset puts the fixed preset back on, which open() turns off again before it goes in.
    page.open();
    QVERIFY(!page.muteIsLit());
}

TEST_MAIN(WheelLearningTest)
#include "wheellearningtest.moc"
