/*
 * Edits the four points of the parking guide lines in an editor that lies over the camera picture.
 * Points keep the order of the handles list. keepPoints() and keptPoints() talk to
 * ReverserVideoInService directly, so a test can plant points before the editor opens and read
 * what it has stored; drags and arrow steps stay in the editor until OK stores them. The lines are
 * checked by pixels of a grabbed screen, and the functions that lengthen the sides also on their
 * own.
 */
#include "pages/display/guidelines.h"
#include "platform/camera.h"
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

using Points = QVector<QPoint>;

namespace {

const QString Editor = "settings::RearCameraEdit";
const QString okKey = "Key_0247_ok";
const QString resetKey = "Key_0252_reset";
const QString rightKey = "Key_0249_right";
const QStringList handles{"Key_left_up", "Key_left_dn", "Key_right_up", "Key_right_dn"};
const Points defaults{{307, 360}, {122, 540}, {716, 360}, {901, 540}};

void keepPoints(Points points)
{
    // The array handed over has six points. resize() fills the last two with (0, 0), and
    // keptPoints() reads only the first four. The parameter is a copy, so the caller's list keeps
    // its size.
    points.resize(6);
    cm::ReverserVideoInService::getInstance()->updateLineHandle(points.data());
}

Points keptPoints()
{
    int xy[8];
    // 0 means success. The empty list returned otherwise can't equal the four points a test
    // expects, so a failed read shows up there.
    if (cm::ReverserVideoInService::getInstance()->readPos(xy) != 0)
        return {};
    return {{xy[0], xy[1]}, {xy[2], xy[3]}, {xy[4], xy[5]}, {xy[6], xy[7]}};
}

Points defaultsWith(int point, QPoint position)
{
    Points points = defaults;
    points[point] = position;
    return points;
}

void openEditor(TouchScreen &screen)
{
    screen.openTab("key_camera");
    screen.tap("Txt_park_assist_adj");
}

// The finger stays down. The move that takes it off the key stays with the key.
void slideFrom(TouchScreen &screen, const QString &key, QPoint target)
{
    screen.touch(screen.key(key));
    screen.moveBy({0, 50});
    screen.moveTo(&screen.screen(), target);
}

// A dashed line has gaps, so any point of a level stretch of it will do.
bool hasDash(const QImage &shot, QPoint start, const QColor &color)
{
    // The start has to lie on the line itself, with 20 pixels of it to the right.
    for (int x = 0; x < 20; ++x) {
        if (shot.pixelColor(start + QPoint(x, 0)) == color)
            return true;
    }
    return false;
}

} // namespace

class GuideLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void editorHoldsTheCameraWhileItIsOpen();
    void everyWayOutReleasesThePlayer();
    void linesLieOverTheCameraPicture();
    void linesFollowAMovedPoint();
    void draggedPointStaysWithinItsLimits_data();
    void draggedPointStaysWithinItsLimits();
    void draggedHandleFollowsEveryMove();
    void arrowsMoveTheLastPressedHandle();
    void onlyOkAndResetStore();
    void resetRenewsTheLimits();
    void fingerSlidingOffAKeyMovesNoPoint();
    void dragBesideTheHandlesMovesNoPoint();
    void unusablePointsGiveWayToTheDefaults();
    void wildPointsCanBeEdited();
    void sidesAreExtended_data();
    void sidesAreExtended();
};

void GuideLinesTest::editorHoldsTheCameraWhileItIsOpen()
{
    TestUnit unit;
    unit.seed("Setup_Rear_Camera_View", true);
    TouchScreen screen(unit);

    openEditor(screen);
    QCOMPARE(unit.journal(),
             lines(KeyClick, "TaskEvent(6)", "VideoInputService::newPlayer(0)",
                   "DisplayControl::SetDoubleScreenDisplayMode(1, 1)",
                   "DisplayControl::startMainDisplay(3)", "SPVideoIn::setViewReverse(true, 0)",
                   "VideoInputPlayer::start()", "McuService::setCameraPower(3)",
                   "StatusBarControl::option_key_change(17)"));

    unit.clearJournal();
    screen.back();
    QCOMPARE(unit.journal(),
             lines("VideoInputPlayer::stop()", "DisplayControl::startMainDisplay(7)",
                   "McuService::setCameraPower(1)", "StatusBarControl::option_key_change(16)"));
}

void GuideLinesTest::everyWayOutReleasesThePlayer()
{
    TestUnit unit;
    TouchScreen screen(unit);
    const std::function<void()> waysOut[] = {
        [&] { screen.back(); },
        [&] { screen.press("Key_back"); },
        [&] { screen.restart(); },
        [&] {
            screen.hideApplication();
            screen.showApplication();
        },
    };

    // The editor is opened anew in each round, so a way out must also leave the application fit
    // for the next one.
    for (const auto &leave : waysOut) {
        openEditor(screen);
        QCOMPARE(unit.state.cameraPlayers, 1);
        leave();
        QCOMPARE(unit.state.cameraPlayers, 0);
        QCOMPARE(unit.state.displayMode, DisplayControl::ApplicationMode);
        QVERIFY(screen.shows("c20_060_setup_camera_root_new") && !screen.shows(Editor));
    }
}

void GuideLinesTest::linesLieOverTheCameraPicture()
{
    TestUnit unit;
    // The left side is upright at x = 300 and the right one level at y = 400, so the pixels to
    // test are known. 255 and 545 lie beyond the points at 300 and 500, on the extensions that end
    // at 250 and 550.
    keepPoints({{300, 300}, {300, 500}, {600, 400}, {800, 400}});
    TouchScreen screen(unit);
    openEditor(screen);

    const QImage shot = screen.screen().grab().toImage();
    const QPoint overTheTabBar(70, 200);
    QCOMPARE(shot.pixel(overTheTabBar), QImage(":/simulator/camera.png").pixel(overTheTabBar));
    for (const QPoint onALine : {QPoint(300, 255), {300, 400}, {300, 545}, {700, 400}})
        QCOMPARE(shot.pixelColor(onALine), QColor(Qt::yellow));
}

void GuideLinesTest::linesFollowAMovedPoint()
{
    TestUnit unit;
    keepPoints({{200, 200}, {300, 500}, {700, 300}, {800, 400}});
    TouchScreen screen(unit);
    openEditor(screen);

    // The two drags make both sides upright, at x = 300 and x = 700, from y = 300 to 500. Green
    // dashes join the upper points and red ones the lower.
    slideFrom(screen, "Key_left_up", {300, 300});
    screen.lift();
    slideFrom(screen, "Key_right_dn", {700, 500});
    screen.lift();

    const QImage shot = screen.screen().grab().toImage();
    QCOMPARE(shot.pixelColor(300, 400), QColor(Qt::yellow));
    QCOMPARE(shot.pixelColor(700, 400), QColor(Qt::yellow));
    QVERIFY(hasDash(shot, {400, 300}, Qt::green));
    QVERIFY(hasDash(shot, {400, 500}, Qt::red));
}

void GuideLinesTest::draggedPointStaysWithinItsLimits_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<QPoint>("finger");
    QTest::addColumn<QPoint>("rest");

    // Both targets lie outside the outer limits, 35 to 970 across and 150 to 550 down. The other
    // limits come from the neighbours: 716 and 307 are the x of the opposite upper point, 530 is
    // 10 above the lower point at 540, and 370 is 10 below the upper one at 360.
    const QPoint topLeft(5, 140), bottomRight(1015, 590);
    QTest::newRow("free") << 0 << QPoint(400, 250) << QPoint(400, 250);
    QTest::newRow("left up, to the top left") << 0 << topLeft << QPoint(35, 150);
    QTest::newRow("left up, to the bottom right") << 0 << bottomRight << QPoint(716, 530);
    QTest::newRow("left down, to the top left") << 1 << topLeft << QPoint(35, 370);
    QTest::newRow("left down, to the bottom right") << 1 << bottomRight << QPoint(716, 550);
    QTest::newRow("right up, to the top left") << 2 << topLeft << QPoint(307, 150);
    QTest::newRow("right up, to the bottom right") << 2 << bottomRight << QPoint(970, 530);
    QTest::newRow("right down, to the top left") << 3 << topLeft << QPoint(307, 370);
    QTest::newRow("right down, to the bottom right") << 3 << bottomRight << QPoint(970, 550);
}

void GuideLinesTest::draggedPointStaysWithinItsLimits()
{
    QFETCH(int, point);
    QFETCH(QPoint, finger);
    QFETCH(QPoint, rest);
    TestUnit unit;
    TouchScreen screen(unit);
    openEditor(screen);

    slideFrom(screen, handles[point], finger);
    screen.lift();
    screen.tap(okKey);

    QCOMPARE(keptPoints(), defaultsWith(point, rest));
    // pos() is the top left corner of the key, 25 pixels left of its point and 25 above it.
    QCOMPARE(screen.key(handles[point])->pos(), rest - QPoint(25, 25));
}

void GuideLinesTest::draggedHandleFollowsEveryMove()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openEditor(screen);
    unit.clearJournal();

    slideFrom(screen, "Key_right_up", {600, 300});
    for (int step = 1; step <= 3; ++step) {
        screen.moveBy({3, -1});
        QCOMPARE(screen.key("Key_right_up")->pos(), QPoint(575, 275) + step * QPoint(3, -1));
    }
    screen.lift();
    // The whole drag gives one beep, however many moves it had.
    QCOMPARE(unit.journal(), lines(McuBeep));

    screen.tap("Key_left_dn");
    QCOMPARE(unit.journal(), lines(McuBeep, McuBeep));
}

void GuideLinesTest::arrowsMoveTheLastPressedHandle()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openEditor(screen);
    unit.clearJournal();

    // No handle has been pressed yet, so the arrows act on left up. A step is 2 pixels: 307
    // becomes 309.
    screen.tap(rightKey);
    QCOMPARE(unit.journal(), lines(KeyClick, KeyClick));
    screen.tap("Key_0250_up");
    screen.tap("Key_right_dn");
    screen.tap("Key_0248_left");
    // Seven steps from 540 would reach 554, but the point has to stop at 550.
    for (int tap = 0; tap < 7; ++tap)
        screen.tap("Key_0251_down");
    screen.tap(okKey);

    QCOMPARE(keptPoints(), Points({{309, 358}, defaults[1], defaults[2], {899, 550}}));
}

void GuideLinesTest::onlyOkAndResetStore()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openEditor(screen);
    screen.tap(rightKey);
    screen.tap(okKey);
    // back() drops this step to 311, so the editor opens again with the stored 309.
    screen.tap(rightKey);
    screen.back();

    openEditor(screen);
    QCOMPARE(screen.key("Key_left_up")->pos(), QPoint(309 - 25, 360 - 25));

    screen.tap(resetKey);
    QCOMPARE(keptPoints(), defaults);
    QCOMPARE(screen.key("Key_left_up")->pos(), QPoint(307 - 25, 360 - 25));
}

void GuideLinesTest::resetRenewsTheLimits()
{
    TestUnit unit;
    // The right points at 200 and 250 would keep the left ones from reaching 307, so limits worked
    // out from them must not survive the reset.
    keepPoints({{100, 300}, {50, 500}, {200, 300}, {250, 500}});
    TouchScreen screen(unit);
    openEditor(screen);
    // Reset must also return the arrows to left up: the step after it moves that point, not the
    // one pressed here.
    screen.tap("Key_right_dn");

    screen.tap(resetKey);
    screen.tap(rightKey);
    screen.tap(okKey);
    QCOMPARE(keptPoints(), defaultsWith(0, {309, 360}));
}

void GuideLinesTest::fingerSlidingOffAKeyMovesNoPoint()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openEditor(screen);

    for (const QString &key : {okKey, resetKey, rightKey}) {
        // Makes right up the point that a stray move would shift.
        screen.tap("Key_right_up");
        slideFrom(screen, key, {500, 250});
        screen.lift();
        screen.tap(okKey);
        QCOMPARE(keptPoints(), defaults);
    }
}

void GuideLinesTest::dragBesideTheHandlesMovesNoPoint()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openEditor(screen);

    screen.tap("Key_right_up");
    screen.touch(&screen.screen(), {500, 200});
    screen.moveBy({40, 30});
    screen.lift();
    screen.tap(okKey);
    QCOMPARE(keptPoints(), defaults);
}

void GuideLinesTest::unusablePointsGiveWayToTheDefaults()
{
    TestUnit unit;
    keepPoints(Points(4));
    TouchScreen screen(unit);
    openEditor(screen);
    screen.tap(okKey);
    QCOMPARE(keptPoints(), defaults);

    screen.back();
    unit.state.hasReverseVideo = false;
    openEditor(screen);
    // Without the service the handle is expected 27 pixels from its default point, where the other
    // tests expect 25.
    QCOMPARE(screen.key("Key_right_dn")->pos(), defaults[3] - QPoint(27, 27));
    unit.clearJournal();
    screen.tap(okKey);
    screen.tap(resetKey);
    QCOMPARE(unit.journal(), lines(McuBeep, KeyClick));
}

void GuideLinesTest::wildPointsCanBeEdited()
{
    TestUnit unit;
    keepPoints({{INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {INT_MIN, INT_MAX}, {INT_MAX, 0}});
    TouchScreen screen(unit);
    openEditor(screen);
    screen.tap(okKey);
    QCOMPARE(keptPoints(), Points({{10000, 10000}, {-10000, -10000}, {-10000, 10000}, {10000, 0}}));

    // The limits cross here: right up at x = -10000 lies left of 35, the smallest x allowed, so
    // left up has no valid range. The step must still return and leave the editor able to reset.
    screen.tap(rightKey);
    screen.tap(resetKey);
    QCOMPARE(keptPoints(), defaults);
}

void GuideLinesTest::sidesAreExtended_data()
{
    QTest::addColumn<QPoint>("top");
    QTest::addColumn<QPoint>("bottom");
    QTest::addColumn<QVector2D>("above");
    QTest::addColumn<QVector2D>("below");

    // The upper end runs on for 50 pixels along the side: (150, -200) has length 250, a fifth of
    // it is (30, -40), and (400, 270) becomes (430, 230). The lower end runs on to y = 550: 80
    // down means 60 to the left, which gives (190, 550). A level side can't reach 550, so its
    // lower end stays.
    QTest::newRow("slanted") << QPoint(400, 270) << QPoint(250, 470) << QVector2D(430, 230)
                             << QVector2D(190, 550);
    QTest::newRow("upright") << QPoint(300, 200) << QPoint(300, 400) << QVector2D(300, 150)
                             << QVector2D(300, 550);
    QTest::newRow("level") << QPoint(300, 400) << QPoint(100, 400) << QVector2D(350, 400)
                           << QVector2D(100, 400);
}

void GuideLinesTest::sidesAreExtended()
{
    QFETCH(QPoint, top);
    QFETCH(QPoint, bottom);
    QTEST(settings::topExtension(top, bottom), "above");
    QTEST(settings::bottomExtension(top, bottom), "below");
}

TEST_MAIN(GuideLinesTest)
#include "guidelinestest.moc"
