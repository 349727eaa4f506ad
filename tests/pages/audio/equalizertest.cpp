/*
 * Drives the equalizer page and its slider bars through a simulated touch screen and checks three
 * things against each other: the gains the bars stand at, the texts beside them and the calls the
 * simulated unit records in its journal. A test sets the unit's state first and then opens the
 * page, which reads the service when it is shown. The helpers turn gains into touch points and bar
 * levels back into gains, so most tests can speak in gains alone. The last two tests work on a
 * bare bar without the page.
 */
#include "pages/audio/equalizerbar.h"
#include "pages/audio/equalizerpage.h"
#include "pages/audio/equalizerscale.h"
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

using cm::EQWidget;
using cm::SliderBarWidget;

namespace {

using Gains = std::array<int, cm::EqBandCount>;

// The custom gains of the simulated user, one for each band. Both ends of the scale and zero are
// among them, and no two bands are alike, so a mixed-up band shows.
constexpr Gains UsersGains{10, 9, 5, 1, 0, -1, -7, -8, -10, 2, 3, 4, 6};
constexpr Gains RockGains{0, 4, 4, 0, -1, -1, 0, 3, 6, 4, 0, 0, 0};

// Relies on the page creating its bars in band order, because findChildren returns siblings in the
// order of the parent's child list. A bar created out of turn would shift the bands here.
SliderBarWidget *barOf(const EQWidget *page, int band)
{
    return page->findChildren<SliderBarWidget *>().at(band);
}

// Reads the levels of the widgets, not the service, so a comparison with unit.state shows whether
// the two agree.
Gains gainsOnBars(const EQWidget *page)
{
    Gains gains{};
    for (int band = 0; band < cm::EqBandCount; ++band)
        gains[band] = cm::barLevelToGain(barOf(page, band)->getLevel());
    return gains;
}

// A touch point in the coordinates of the bar. A gain of 3, for example, is level 7, and the point
// is the centre stored for that level.
QPoint pointOf(int gain) { return {25, cm::EqCenterPoints[cm::gainToBarLevel(gain)]}; }

// Paints the bar and finds the top of its white handle; -1 if none is to be seen.
int handleY(SliderBarWidget *bar)
{
    QImage picture(bar->size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    // Without DrawWindowBackground the black filling stays wherever the bar paints nothing, so
    // leftover background cannot pass for the handle.
    bar->render(&picture, {}, {}, QWidget::DrawChildren);
    const auto isWhite = [&picture](int y) { return picture.pixelColor(25, y) == Qt::white; };
    // Stops one row early because each step also looks at the row below.
    for (int y = 0; y + 1 < picture.height(); ++y) {
        if (isWhite(y) && isWhite(y + 1)) // A single white line is the outline of the fill.
            return y;
    }
    return -1;
}

} // namespace

// Each test builds its own TestUnit and page, so neither gains nor journal entries carry over from
// one to the next.
class EqualizerTest : public QObject
{
    Q_OBJECT

private slots:
    void dragTurnsAPresetIntoTheCustomType();
    void movesWithinAnIntervalAreNotSent();
    void dragEndsWithTheScale();
    void captionsStandLevelWithTheirGains();
    void repaintingLeavesEveryGainAsItIs();
    void gainBeyondTheScaleStandsAtItsEnd();
    void laterShowReadsTheServiceAgain();
    void keysStepThroughTheTypes();
    void resetLevelsAllThirteenBands();
    void saveBeforeTheFirstShowKeepsTheUsersGains();
    void missingGainLabelIsSkipped();
    void barStaysWithinItsTables();
    void barWithoutImageOrTablesIsHarmless();
};

void EqualizerTest::dragTurnsAPresetIntoTheCustomType()
{
    TestUnit unit;
    unit.state.equalizerType = EqRock;
    unit.state.customEqualizer = UsersGains;
    TouchScreen screen(unit);
    const auto *page = screen.openAlone<EQWidget>();
    QCOMPARE(gainsOnBars(page), RockGains);

    screen.touch(barOf(page, 2), pointOf(3));
    // The type has to change before the gain is sent. The arguments of setCustomEq start with the
    // gain and the band, so this is +3 for band 2, and no other band is sent.
    QCOMPARE(unit.journal(),
             lines("AudioService::setEQType(8, true)", "AudioService::setCustomEq(3, 2, true)"));
    QCOMPARE(screen.text("val_2"), "+3");
    QCOMPARE(screen.text("eq_type"), "Custom");

    screen.moveTo(barOf(page, 2), pointOf(-3));
    screen.lift();
    QCOMPARE(unit.journal().last(), "AudioService::setCustomEq(-3, 2, true)");
    QCOMPARE(screen.text("val_2"), "-3");
    // Compares all bands, not just the dragged one: once the type is custom, the bars must have
    // left the Rock gains for the service's own.
    QCOMPARE(gainsOnBars(page), unit.state.customEqualizer);
}

void EqualizerTest::movesWithinAnIntervalAreNotSent()
{
    TestUnit unit;
    unit.state.equalizerType = EqCustom;
    TouchScreen screen(unit);
    auto *page = screen.openAlone<EQWidget>();

    // No event loop runs between these, so the throttle's interval cannot end.
    for (const int level : {9, 8, 7})
        page->update_eq_section_drag(0, level);
    QCOMPARE(screen.text("val_0"), "+3");
    // The end of the drag sends the last level whatever the throttle holds, so the journal has +1
    // and +3 but never the +2 between them.
    page->save_eq_section_drag(0, 7);

    QCOMPARE(unit.journal(), lines("AudioService::setCustomEq(1, 0, true)",
                                   "AudioService::setCustomEq(3, 0, true)"));
}

void EqualizerTest::dragEndsWithTheScale()
{
    TestUnit unit;
    TouchScreen screen(unit);
    const auto *page = screen.openAlone<EQWidget>();

    // One point lies above the bar and one below its foot. Both have to end at the limits of the
    // scale, +10 and -10, in the service as well as on the bar.
    for (const auto &[y, gain] : {std::pair{-40, 10}, {450, -10}}) {
        screen.touch(barOf(page, 4));
        screen.moveTo(barOf(page, 4), {25, y});
        screen.lift();
        QCOMPARE(unit.state.customEqualizer[4], gain);
        QCOMPARE(gainsOnBars(page)[4], gain);
    }
}

void EqualizerTest::captionsStandLevelWithTheirGains()
{
    TestUnit unit;
    TouchScreen screen(unit);
    SliderBarWidget *bar = barOf(screen.openAlone<EQWidget>(), 4);

    for (const char *name : {"label_6dbn", "label_0db", "label_6dbp"}) {
        const QWidget *caption = screen.find(name);
        screen.touch(bar);
        // Subtracting the bar's y turns the caption's centre into bar coordinates, which holds as
        // long as the caption and the bar have the same parent.
        screen.moveTo(bar, {25, caption->geometry().center().y() - bar->y()});
        screen.lift();
        // The label of band 4 lacks the unit of the caption, so " db" is added before the two
        // texts are compared.
        QCOMPARE(screen.text("val_4") + " db", screen.text(name));
    }
}

void EqualizerTest::repaintingLeavesEveryGainAsItIs()
{
    TestUnit unit;
    unit.state.equalizerType = EqCustom;
    unit.state.customEqualizer = UsersGains;
    TouchScreen screen(unit);
    const auto *page = screen.openAlone<EQWidget>();

    // The handles of -8 and below rest on the foot of the bar.
    const QList<int> handles{0, 7, 71, 131, 146, 161, 252, 254, 254, 116, 101, 85, 54};
    // The second round would reveal a paint that changes the level it draws, such as one that
    // rounds the position and stores it back.
    for (int paint = 0; paint < 2; ++paint) {
        for (int band = 0; band < cm::EqBandCount; ++band)
            QCOMPARE(handleY(barOf(page, band)), handles[band]);
    }
    QCOMPARE(gainsOnBars(page), UsersGains);
}

void EqualizerTest::gainBeyondTheScaleStandsAtItsEnd()
{
    TestUnit unit;
    unit.state.equalizerType = EqCustom;
    // The bands not named here are zero. INT_MIN also catches arithmetic that overflows when the
    // gain is negated or subtracted before it is limited.
    unit.state.customEqualizer = {12, INT_MIN};
    TouchScreen screen(unit);
    const auto *page = screen.openAlone<EQWidget>();

    QCOMPARE(gainsOnBars(page), (Gains{10, -10}));
    // Only the bar is limited to its scale; the label still tells the gain the service reported,
    // 12.
    QCOMPARE(screen.text("val_0"), "+12");
}

void EqualizerTest::laterShowReadsTheServiceAgain()
{
    TestUnit unit;
    TouchScreen screen(unit);
    auto *page = screen.openAlone<EQWidget>();

    // The state changes without any signal while the page is hidden, so only reading it anew on
    // show can bring the bars up to date.
    page->hide();
    unit.state.equalizerType = EqCustom;
    unit.state.customEqualizer = UsersGains;
    page->show();
    QCOMPARE(gainsOnBars(page), UsersGains);
    QCOMPARE(screen.text("eq_type"), "Custom");
}

void EqualizerTest::keysStepThroughTheTypes()
{
    TestUnit unit;
    unit.state.customEqualizer = UsersGains;
    TouchScreen screen(unit);
    const auto *page = screen.openAlone<EQWidget>();

    QStringList names;
    // Nine taps go once round the ring and end at "Off" again. Two of the types have no name and
    // show an empty text, but the keys still stop at them.
    for (int taps = 0; taps < 9; ++taps) {
        screen.tap("key_left");
        names << screen.text("eq_type");
    }
    QCOMPARE(names, lines("Pop", "Rock", "Jazz", "Dance", "Classical", "", "", "Custom", "Off"));

    unit.clearJournal();
    screen.tap("key_right");
    // Going right from "Off" wraps round to type 8, the custom one. Just the first band is
    // compared; the gains on the bars below cover the rest.
    QCOMPARE(unit.journal().mid(0, 3), lines(KeyClick, "AudioService::setEQType(8, true)",
                                             "AudioService::setCustomEq(10, 0, true)"));
    QCOMPARE(gainsOnBars(page), UsersGains);

    screen.tap("key_right");
    // Type 7 is one of the two without a name, and its bars all stand at zero.
    QCOMPARE(int(unit.state.equalizerType), 7);
    QCOMPARE(gainsOnBars(page), Gains{});
}

void EqualizerTest::resetLevelsAllThirteenBands()
{
    TestUnit unit;
    unit.state.equalizerType = EqCustom;
    unit.state.customEqualizer = UsersGains;
    TouchScreen screen(unit);
    const auto *page = screen.openAlone<EQWidget>();

    screen.tap("label_reset");

    // The type is set before the bands are levelled. Only the start of the journal is compared, as
    // the state and the bars below prove the result for every band.
    QCOMPARE(unit.journal().mid(0, 2), lines(KeyClick, "AudioService::setEQType(0, true)"));
    QCOMPARE(unit.state.customEqualizer, Gains{});
    QCOMPARE(gainsOnBars(page), Gains{});
}

void EqualizerTest::saveBeforeTheFirstShowKeepsTheUsersGains()
{
    TestUnit unit;
    unit.state.customEqualizer = UsersGains;
    EQWidget page(nullptr);

    // The slot is called by name, and invokeMethod returns false if it finds none, so renaming the
    // slot fails here instead of passing unnoticed. The bars have not been filled from the service
    // yet, and saving them as they are would overwrite the user's gains.
    QVERIFY(QMetaObject::invokeMethod(&page, "onSaveCustomEqValue"));

    QCOMPARE(unit.state.customEqualizer, UsersGains);
}

void EqualizerTest::missingGainLabelIsSkipped()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openAlone<EQWidget>();
    // Band 1 loses its label. Band 2 comes after it, so its text shows that the update went on
    // past the gap.
    delete screen.find("val_1");

    screen.tap("key_left");

    QCOMPARE(screen.text("val_2"), "+5");
}

void EqualizerTest::barStaysWithinItsTables()
{
    SliderBarWidget bar(nullptr);
    bar.setCenterPoint(cm::EqCenterPoints, cm::EqPointCount);
    bar.setBorderPoint(cm::EqBorderPoints, cm::EqPointCount);

    // Level 0 reaches down to y 9 and level 1 begins at 10. The last level, 24, begins at 346 and
    // takes everything below it.
    for (const auto &[y, level] : {std::pair{9, 0}, {10, 1}, {345, 23}, {346, 24}, {1000, 24}})
        QCOMPARE(bar.point2Level(y), level);
    // A level outside the table gives the first point, 0, on either side: 25 does not fall back to
    // the 353 of level 24.
    for (const auto &[level, y] : {std::pair{INT_MIN, 0}, {-1, 0}, {24, 353}, {25, 0}})
        QCOMPARE(bar.level2Point(level), y);
}

void EqualizerTest::barWithoutImageOrTablesIsHarmless()
{
    // Declared before the screen so that it is destroyed after it, since the bar is handed a
    // pointer to this image.
    QImage image(50, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    TestUnit unit;
    TouchScreen screen(unit);
    auto *bar = screen.openAlone<SliderBarWidget>();
    bar->setGeometry(100, 100, 50, 262);

    screen.tap(bar);
    // With no tables to look the touch up in, the level stays 0.
    QCOMPARE(bar->getLevel(), 0);
    QCOMPARE(handleY(bar), -1);

    QImage *handle = &image;
    bar->setImage(handle);
    bar->setBarLevel(-3);
    // The handle now appears, and the level of -3 puts it at the top instead of above the bar.
    QCOMPARE(handleY(bar), 0);
}

TEST_MAIN(EqualizerTest)
#include "equalizertest.moc"
