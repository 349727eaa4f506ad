/*
 * Drives the page for balance, fader, subwoofer level and loudness by touch and compares the
 * journal of the test unit, which lists sounds, service calls and stored values in order. Settings
 * are seeded before the page is opened, as it reads them then. The arrows and the pad share one
 * balance and fader pair, while the slider and the level keys share one stored subwoofer level.
 */
#include "pages/audio/audiolevelspage.h"
#include "pages/audio/balancepad.h"
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

using audiosetting::balanceFaderControl;

namespace {

const QString LevelSlider = "horizontalSlider";
// Finger offsets and knob places are counted from here, with y growing downwards while the fader
// grows upwards.
constexpr QPoint PadCenter(126, 126);

QWidget *openPage(TouchScreen &screen)
{
    auto *page = screen.openAlone<audiosetting::q7uw_eq_audio_levels_page>();
    page->resume();
    return page;
}

QString balanceFaderSet(int balance, int fader)
{
    return QString("AudioService::setBalanceFader(%1, %2, true)").arg(balance).arg(fader);
}

} // namespace

class AudioLevelsTest : public QObject
{
    Q_OBJECT

private slots:
    void arrowsStepBalanceAndFader();
    void arrowsEndAtTheLimitsUntilCentred();
    void padShowsTheFingerAndAppliesOnRelease_data();
    void padShowsTheFingerAndAppliesOnRelease();
    void laterShowReadsTheServiceAgain();
    void levelIsLockedWhileTheSubwooferIsStoredOff();
    void subwooferSwitchKeepsTheLevel();
    void levelSliderRunsAgainstTheStoredLevel();
    void levelKeysStepTheStoredLevel_data();
    void levelKeysStepTheStoredLevel();
    void loudnessAndBackKey();
};

void AudioLevelsTest::arrowsStepBalanceAndFader()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openPage(screen);

    for (const char *key : {"key_up_level", "key_left_level", "key_down_level", "key_right_btn"})
        screen.tap(key);

    QCOMPARE(unit.journal(),
             lines(KeyClick, balanceFaderSet(0, 1), KeyClick, balanceFaderSet(-1, 1), //
                   KeyClick, balanceFaderSet(-1, 0), KeyClick, balanceFaderSet(0, 0)));
}

void AudioLevelsTest::arrowsEndAtTheLimitsUntilCentred()
{
    TestUnit unit;
    unit.state.balance = 14;
    unit.state.fader = -15;
    TouchScreen screen(unit);
    openPage(screen);

    // Only the first tap changes anything, 14 to 15. The other two meet a limit and leave no
    // entry, not even a click.
    for (const char *key : {"key_right_btn", "key_right_btn", "key_down_level"})
        screen.tap(key);
    QCOMPARE(screen.text("txt_balance"), "BAL:15");
    QCOMPARE(screen.text("txt_fader"), "FAD:-15");

    screen.tap("text_reset");
    QCOMPARE(unit.journal(),
             lines(KeyClick, balanceFaderSet(15, -15), KeyClick, balanceFaderSet(0, 0)));
    // Centring has to release the keys that the limits had disabled.
    QVERIFY(screen.key("key_right_btn")->isEnabled() && screen.key("key_down_level")->isEnabled());
}

void AudioLevelsTest::padShowsTheFingerAndAppliesOnRelease_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("balance");
    QTest::addColumn<int>("fader");
    QTest::addColumn<QPoint>("knob");
    QTest::newRow("rounded down") << QPoint(10, 3) << 1 << 0 << QPoint(7, 0);
    QTest::newRow("rounded up") << QPoint(-11, -4) << -2 << 1 << QPoint(-14, -7);
    // The finger counts in steps of 7 px, so 101 / 7 = 14.4 gives 14 and 102 / 7 = 14.6 gives 15.
    // The knob spreads 15 steps over 112 px, which puts it at 112 * 14 / 15 = 104 for step 14.
    QTest::newRow("at the last step") << QPoint(101, -102) << 14 << 15 << QPoint(104, -112);
    // Both values stop at 15 and the knob at 112, even with the finger outside the pad.
    QTest::newRow("off the pad") << QPoint(300, 200) << 15 << -15 << QPoint(112, 112);
}

void AudioLevelsTest::padShowsTheFingerAndAppliesOnRelease()
{
    QFETCH(QPoint, offset);
    QFETCH(int, balance);
    QFETCH(int, fader);
    QFETCH(QPoint, knob);
    TestUnit unit;
    TouchScreen screen(unit);
    auto *pad = openPage(screen)->findChild<balanceFaderControl *>();
    const auto pictureAround = [pad](QPoint place) {
        return pad->grab(QRect(PadCenter + place - QPoint(14, 14), QSize(28, 28))).toImage();
    };
    // The centred knob serves as its own reference, so the picture has to be taken before the
    // finger moves it.
    const QImage knobPicture = pictureAround({0, 0});

    screen.touch(pad, PadCenter);
    screen.moveBy(offset);
    QCOMPARE(screen.text("txt_balance"), QString("BAL:%1").arg(balance));
    QCOMPARE(screen.text("txt_fader"), QString("FAD:%1").arg(fader));
    QCOMPARE(pictureAround(knob), knobPicture);
    // While the finger is down only the texts and the knob follow; the service hears of it on
    // release.
    QCOMPARE(unit.journal(), lines(McuBeep));

    screen.lift();
    QCOMPARE(unit.journal(), lines(McuBeep, balanceFaderSet(balance, fader)));
}

void AudioLevelsTest::laterShowReadsTheServiceAgain()
{
    TestUnit unit;
    TouchScreen screen(unit);
    QWidget *page = openPage(screen);

    page->hide();
    // Changed while the page is hidden, so only a fresh read on show can bring these up.
    unit.state.balance = 3;
    unit.state.fader = -4;
    page->show();
    QCOMPARE(lines(screen.text("txt_balance"), screen.text("txt_fader")), lines("BAL:3", "FAD:-4"));
}

void AudioLevelsTest::levelIsLockedWhileTheSubwooferIsStoredOff()
{
    TestUnit unit;
    unit.seed("subwooferOnOff", false);
    TouchScreen screen(unit);
    openPage(screen);

    screen.tap("key_sub_level_up");
    screen.tap("key_sub_level_down");
    screen.drag(LevelSlider, 3);
    // Disabled keys do not even click.
    QCOMPARE(unit.journal(), lines());
    QVERIFY(!screen.key("key_subwoofer")->isChecked());
}

void AudioLevelsTest::subwooferSwitchKeepsTheLevel()
{
    TestUnit unit;
    // The high bit marks the subwoofer as on and the rest is the level, so this is stored as 132.
    unit.seed("subwooferLevel", 0x80 | 4);
    TouchScreen screen(unit);
    openPage(screen);

    screen.tap("key_subwoofer");
    screen.tap("key_sub_level_up"); // These three are disabled now.
    screen.tap("key_sub_level_down");
    screen.drag(LevelSlider, 3);
    screen.tap("key_subwoofer");

    // Switching off drops the bit, 132 to 4, and sends 0 as the filter; switching on brings both
    // back with the level unchanged.
    QCOMPARE(unit.journal(), lines(McuBeep, "subwooferOnOff := false", "subwooferLevel := 4",
                                   "AudioService::setSubFilter(0, 4, 0)", //
                                   McuBeep, "subwooferOnOff := true", "subwooferLevel := 132",
                                   "AudioService::setSubFilter(7, 4, 0)"));
    QVERIFY(screen.slider(LevelSlider)->isEnabled());
}

void AudioLevelsTest::levelSliderRunsAgainstTheStoredLevel()
{
    TestUnit unit;
    unit.seed("subwooferLevel", 0x80 | 11);
    TouchScreen screen(unit);
    openPage(screen);
    // The slider shows 12 minus the stored level, here 12 - 11 = 1, so its top end 12 stores level
    // 0.
    QCOMPARE(screen.slider(LevelSlider)->value(), 1);

    screen.slide(LevelSlider, 12);
    QCOMPARE(unit.journal(), lines());
    screen.lift();
    QCOMPARE(unit.journal(), lines("subwooferOnOff := true", "subwooferLevel := 128",
                                   "AudioService::setSubFilter(7, 0, 0)"));
}

void AudioLevelsTest::levelKeysStepTheStoredLevel_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("position");
    QTest::newRow("louder") << (0x80 | 11) << "key_sub_level_up" << 10 << 2;
    QTest::newRow("softer") << 11 << "key_sub_level_down" << 12 << 0;
    QTest::newRow("loudest") << 0 << "key_sub_level_up" << 0 << 12;
    // 12 - 14 would be below the slider's start, so it shows 0, and the key leaves the level at
    // 14.
    QTest::newRow("beyond the softest") << 14 << "key_sub_level_down" << 14 << 0;
}

void AudioLevelsTest::levelKeysStepTheStoredLevel()
{
    QFETCH(int, before);
    QFETCH(QString, key);
    QFETCH(int, after);
    TestUnit unit;
    unit.seed("subwooferLevel", before);
    TouchScreen screen(unit);
    openPage(screen);

    screen.tap(key);

    // Each tap writes the level with the high bit, even if the seed had none or the level stays
    // the same.
    QCOMPARE(unit.journal(), lines(KeyClick, "subwooferOnOff := true",
                                   QString("subwooferLevel := %1").arg(0x80 | after),
                                   QString("AudioService::setSubFilter(7, %1, 0)").arg(after)));
    QTEST(screen.slider(LevelSlider)->value(), "position");
}

void AudioLevelsTest::loudnessAndBackKey()
{
    TestUnit unit;
    unit.seed("customloudnes", true);
    TouchScreen screen(unit);
    openPage(screen);

    screen.tap("key_loudness");
    screen.tap("key_back");

    // Loudness goes to the service before it is stored.
    QCOMPARE(unit.journal(), lines(McuBeep, "AudioService::setCustomLoudness(false, false)",
                                   "customloudnes := false", KeyClick, "TouchEvent(15)"));
}

TEST_MAIN(AudioLevelsTest)
#include "audiolevelstest.moc"
