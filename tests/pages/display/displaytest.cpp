/*
 * Moves the sliders and taps the keys of the display tab, then checks which calls are made and
 * what is stored. While a slider moves, its value is applied at most once per interval, and one
 * slider's interval holds back another; the release is applied at once and then stored. The tests
 * open the tab on a TouchScreen built from a TestUnit, and some restart the application to see
 * whether a value was kept.
 */
#include "platform/settingsstore.h"
#include "platform/slider.h"
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

#include <QElapsedTimer>

namespace {

const QString gammaDay = "horizontalSlider_gaaday";
const QString gammaNight = "horizontalSlider_gaanight";
const QString dayBrightness = "horizontalSlider_sdb";
const QString nightBrightness = "horizontalSlider_snb";
const QString backgroundBrightness = "horizontalSlider_bgb";

constexpr int ShortestIntervalMs = 475; // Qt may end 500 ms a twentieth early.

QStringList checkedColors(TouchScreen &screen)
{
    QStringList checked;
    // Listed in the order of the stored colour numbers: green is 3 and blue is 4. The result keeps
    // this order.
    for (const QString color : {"white", "red", "yellow", "green", "blue", "purple"}) {
        if (screen.key("key_0003_color_" + color)->isChecked())
            checked.append(color);
    }
    return checked;
}

} // namespace

class DisplayTest : public QObject
{
    Q_OBJECT

private slots:
    void sliderIsAppliedInItsPeriodAndAlwaysStored_data();
    void sliderIsAppliedInItsPeriodAndAlwaysStored();
    void movesAreThrottledButTheReleaseIsNot();
    void slidersShareOneThrottle();
    void brightnessFollowsChangesMadeElsewhere();
    void autoDimmingReachesTheMcu();
    void colorIsChosenOnlyWithoutAnimation();
    void storedAnimationOffFreesTheColors();
    void storedColorIsChecked_data();
    void storedColorIsChecked();
    void pageKeysHaveThreeStops();
};

void DisplayTest::sliderIsAppliedInItsPeriodAndAlwaysStored_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("byDay");
    QTest::addColumn<QString>("byNight");

    // The contrast is the slider's value plus 4, so 8 gives 12. An empty string in byDay or
    // byNight means that the slider has no effect in that period.
    const QString contrast = "DisplayControl::setPanelContrast(12)";
    const QString background = "SettingsUtil::BackgroundBrightness(8)";
    QTest::newRow("gamma day") << gammaDay << "gammaDayLevel" << contrast << "";
    QTest::newRow("gamma night") << gammaNight << "gammaNightLevel"
                                 << "" << contrast;
    QTest::newRow("day") << dayBrightness << "dimmerDayLevel"
                         << "PlatformService::setDimmerLevel(8, 0)"
                         << "";
    QTest::newRow("night") << nightBrightness << "dimmerNightLevel"
                           << ""
                           << "PlatformService::setDimmerLevel(8, 1)";
    QTest::newRow("background") << backgroundBrightness << "Background_Brightness" << background
                                << background;
}

void DisplayTest::sliderIsAppliedInItsPeriodAndAlwaysStored()
{
    QFETCH(QString, slider);
    QFETCH(QString, key);
    QFETCH(QString, byDay);
    QFETCH(QString, byNight);

    for (const bool headlight : {false, true}) {
        TestUnit unit;
        unit.setHeadlight(headlight);
        TouchScreen screen(unit);
        screen.openTab("key_display");

        screen.drag(slider, 8);
        const QString call = headlight ? byNight : byDay;
        // One call for the move and one for the release. Where the slider has no effect there is
        // neither, yet the value is stored and survives the restart.
        const QStringList moveAndRelease = call.isEmpty() ? lines() : lines(call, call);
        QCOMPARE(unit.journal(), moveAndRelease + lines(key + " := 8"));

        screen.restart();
        QCOMPARE(screen.slider(slider)->value(), 8);
    }
}

void DisplayTest::movesAreThrottledButTheReleaseIsNot()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_display");

    QElapsedTimer clock;
    clock.start();
    for (int gamma = 1; gamma <= 20; ++gamma)
        screen.slide(gammaDay, gamma);
    QCOMPARE(unit.journal().value(0), "DisplayControl::setPanelContrast(5)");
    // One call at the start and one for each full interval since: if the loop took 1000 ms, at
    // most 1 + 1000 / 475 = 3 are allowed.
    QVERIFY(unit.journal().size() <= 1 + clock.elapsed() / ShortestIntervalMs);

    unit.clearJournal();
    // The release must apply the last value, 20 + 4 = 24, even in the middle of an interval, and
    // store it after that.
    screen.lift();
    screen.slide(dayBrightness, 2); // The release has ended the interval.
    QCOMPARE(unit.journal(), lines("DisplayControl::setPanelContrast(24)", "gammaDayLevel := 20",
                                   "PlatformService::setDimmerLevel(2, 0)"));
    screen.lift();
}

// A slider that has no effect by day still starts an interval, which a second finger must sit out.
void DisplayTest::slidersShareOneThrottle()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_display");
    auto *second = static_cast<settings::CustomSlider *>(screen.slider(dayBrightness));
    const auto moveOfSecondIsApplied = [&] {
        // The finger of the touch screen is on the first slider, so the second one is moved by its
        // signal alone.
        emit second->valChanged(3);
        return !unit.journal().isEmpty();
    };

    QElapsedTimer clock;
    clock.start();
    screen.slide(gammaNight, 15);
    // Evaluated again until it holds, so each poll is another move of the second slider. The
    // journal stays empty until one gets through, because night gamma records nothing by day.
    QTRY_VERIFY(moveOfSecondIsApplied());
    QVERIFY(clock.elapsed() >= ShortestIntervalMs);
    QCOMPARE(unit.journal().first(), "PlatformService::setDimmerLevel(3, 0)");
    screen.lift();
}

void DisplayTest::brightnessFollowsChangesMadeElsewhere()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_display");
    const auto levels = [&screen] {
        return QList<int>{screen.slider(dayBrightness)->value(),
                          screen.slider(nightBrightness)->value(),
                          screen.slider(backgroundBrightness)->value()};
    };
    QCOMPARE(levels(), QList<int>({6, 4, 10}));

    emit mem::SettingsUtil::instance()->dayBrightnessChange(3);
    // A number out of range is brought to the nearest end: INT_MIN shows as 1 and INT_MAX, further
    // down, as 10. The background slider goes down to 0.
    emit mem::SettingsUtil::instance()->nightBrightnessChange(INT_MIN);
    QCOMPARE(levels(), QList<int>({3, 1, 10}));

    screen.hideApplication();
    unit.seed("dimmerDayLevel", INT_MAX);
    unit.seed("dimmerNightLevel", 7);
    unit.seed("Background_Brightness", 0);
    screen.showApplication();
    QCOMPARE(levels(), QList<int>({10, 7, 0}));
    // Showing a value that came from elsewhere must neither apply it nor store it again.
    QCOMPARE(unit.journal(), lines());
}

void DisplayTest::autoDimmingReachesTheMcu()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_display");

    screen.tap("Key_0003_item_02");
    QCOMPARE(unit.journal(),
             lines(KeyClick, "McuService::setHeadlightDetect(false)", "illctr := false"));

    screen.restart();
    QVERIFY(!screen.key("Key_0003_item_02")->isChecked());
}

void DisplayTest::colorIsChosenOnlyWithoutAnimation()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_display");

    // The animation is on at the start, so a colour ignores the tap: the journal gets no line, not
    // even a click.
    screen.tap("key_0003_color_red");
    screen.tap("Key_0003_item_3");
    screen.tap("key_0003_color_green");
    screen.tap("key_0003_color_green");
    screen.tap("Key_0003_item_3");
    screen.tap("key_0003_color_blue");

    // 259 is 256 + 3: with the animation on, 256 is added to the colour chosen before. The second
    // tap on green sends the colour again but doesn't store it.
    QCOMPARE(unit.journal(),
             lines(KeyClick, "McuService::setLedConfig(0)", "dimmerManualToggle := false", //
                   KeyClick, "ledcolor := 3", "McuService::setLedConfig(3)",               //
                   KeyClick, "McuService::setLedConfig(3)",                                //
                   KeyClick, "McuService::setLedConfig(259)", "dimmerManualToggle := true"));
    QCOMPARE(checkedColors(screen), lines("green"));
}

void DisplayTest::storedAnimationOffFreesTheColors()
{
    TestUnit unit;
    unit.seed("dimmerManualToggle", false);
    TouchScreen screen(unit);
    screen.openTab("key_display");

    QVERIFY(!screen.key("Key_0003_item_3")->isChecked());
    QVERIFY(screen.key("key_0003_color_red")->isEnabled());
}

void DisplayTest::storedColorIsChecked_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("blue") << 4 << lines("blue");
    // The six colours are numbered from 0 to 5. Beyond that no key may be checked, not even the
    // nearest one.
    QTest::newRow("too high") << 6 << lines();
    QTest::newRow("negative") << -1 << lines();
}

void DisplayTest::storedColorIsChecked()
{
    QFETCH(int, id);
    QFETCH(QStringList, checked);
    TestUnit unit;
    unit.seed("ledcolor", id);
    TouchScreen screen(unit);
    screen.openTab("key_display");

    QCOMPARE(checkedColors(screen), checked);
}

void DisplayTest::pageKeysHaveThreeStops()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_display");

    QList<int> stops;
    for (const QString key : {"next", "next", "next", "prev", "prev"}) {
        screen.tap("Key_" + key + "_page");
        stops.append(-screen.find("scrollAreaWidgetContents_3")->y());
    }
    // The contents are 993 high in a view of 445, so scrolling ends at 548. Paging back from there
    // leads to the stop at 410, not a whole 410 up to 138.
    QCOMPARE(stops, QList<int>({410, 993 - 445, 993 - 445, 410, 0}));
}

TEST_MAIN(DisplayTest)
#include "displaytest.moc"
