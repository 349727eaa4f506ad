/*
 * Taps through the camera tab and compares the journal, the stored settings and the labels with
 * what the taps should cause. Each test builds a TestUnit, then a TouchScreen on it, then opens
 * the tab; a setting is seeded or a service taken away before the screen is built. Signals emitted
 * from mem::SettingsUtil play the part of changes made outside the page.
 */
#include "platform/scrolling.h"
#include "platform/settingsstore.h"
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

#include <QElapsedTimer>
#include <QScrollArea>

namespace {

const QString delayLabel = "Txt_rear_view_delay_value";
const QString plusKey = "Key_rear_view_delay_inc";
const QString minusKey = "Key_rear_view_delay_dec";
const QString UpdateWarning = "ReverserVideoInService::updateWarning()";

constexpr int ShortestRefreshDelayMs = 570; // Qt may end 600 ms a twentieth early.

} // namespace

class CameraTest : public QObject
{
    Q_OBJECT

private slots:
    void shownRowsLeaveNoGaps();
    void mirrorSwitchesItsCameraOn_data();
    void mirrorSwitchesItsCameraOn();
    void guideIsRefreshedAfterTheLastTap();
    void guideRefreshSkipsAMissingService_data();
    void guideRefreshSkipsAMissingService();
    void delayStepsBetweenItsBounds();
    void delayOutsideTheTableHasNoText();
    void delayChangedElsewhereIsOnlyRelabelled();
};

void CameraTest::shownRowsLeaveNoGaps()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_camera");
    const auto *bar =
        qobject_cast<cm::ScrollBar *>(screen.find<QScrollArea>("scrollArea")->verticalScrollBar());
    QVERIFY(bar && bar->parent() == screen.find("c20_060_setup_camera_root_new"));
    QVERIFY(screen.shows("cm::ScrollBar"));
    QCOMPARE(bar->geometry(), QRect(641, 149, 16, 277));

    int y = 0;
    // Seven rows of 89 bring y to 623. In a view 445 high that leaves 178 to scroll, so the
    // contents end at -178 and the bar at 178.
    for (const int row : {2, 4, 6, 7, 8, 9, 10}) {
        QCOMPARE(screen.find(QString("container_%1").arg(row))->y(), y);
        y += 89;
    }
    screen.tap("Key_next_page");
    QCOMPARE(screen.find("scrollAreaWidgetContents")->y(), 445 - y);
    QCOMPARE(bar->value(), y - 445);
}

void CameraTest::mirrorSwitchesItsCameraOn_data()
{
    QTest::addColumn<QString>("inputSetting");
    QTest::addColumn<QStringList>("mirroring");

    QTest::newRow("Key_rear_camera")
        << "RearInput"
        << lines("Setup_Rear_Camera_View := true", "SPVideoIn::setRearMirror(true)",
                 "McuService::updateCamraSetup(1)");
    QTest::newRow("Key_front_camera") << "FrontInput" << lines("Setup_Front_Camera_View := true");
}

void CameraTest::mirrorSwitchesItsCameraOn()
{
    QFETCH(QString, inputSetting);
    QFETCH(QStringList, mirroring);
    const QString input = QTest::currentDataTag();
    const QString mirror = input + "_view";
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_camera");

    screen.tap(input);
    // A mirror needs its camera. The tap before has switched the input off, so this one must
    // switch it back on before it stores the mirror setting.
    screen.tap(mirror);
    QCOMPARE(unit.journal(),
             lines(KeyClick, inputSetting + " := false", KeyClick, inputSetting + " := true")
                 + mirroring);
    QVERIFY(screen.key(input)->isChecked());

    unit.clearJournal();
    screen.tap(mirror);
    screen.tap(mirror);
    QCOMPARE(unit.journal().filter(inputSetting), lines());

    // The dependence runs one way: switching the camera off keeps the mirror setting, and a
    // restart must not turn the camera on for it.
    screen.tap(input);
    screen.restart();
    QVERIFY(!screen.key(input)->isChecked() && screen.key(mirror)->isChecked());
}

void CameraTest::guideIsRefreshedAfterTheLastTap()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_camera");
    screen.tap("Key_park_guide_adj");
    screen.tap("Key_park_guide_adj");
    // Shorter than the delay. A delay still running from the earlier taps would end about 400 ms
    // after the next release, too soon for the check below.
    QTest::qWait(200);

    screen.touch(screen.key("Key_park_guide_adj"));
    QElapsedTimer clock;
    // Started before the release, so the time measured can't come out shorter than the delay that
    // the release starts.
    clock.start();
    screen.lift();
    const QStringList lastLines =
        lines(KeyClick, "Setup_Parking_Assist_Guideliness := true",
              "SPPlatformControl::setParkingGuide(true, 256)", UpdateWarning);
    QTRY_COMPARE(unit.journal().mid(unit.journal().lastIndexOf(KeyClick)), lastLines);
    QVERIFY(clock.elapsed() >= ShortestRefreshDelayMs);

    screen.restart();
    QVERIFY(screen.key("Key_park_guide_adj")->isChecked());
}

void CameraTest::guideRefreshSkipsAMissingService_data()
{
    QTest::addColumn<bool>("hasPlatformControl");
    QTest::addColumn<QString>("remainingCall");
    QTest::newRow("platform control") << false << UpdateWarning;
    QTest::newRow("reverse video") << true << "SPPlatformControl::setParkingGuide(true, 256)";
}

void CameraTest::guideRefreshSkipsAMissingService()
{
    QFETCH(bool, hasPlatformControl);
    QFETCH(QString, remainingCall);
    TestUnit unit;
    unit.state.hasPlatformControl = hasPlatformControl;
    // Exactly one of the two services is missing in each row. The mid(2) below skips the click and
    // the stored setting.
    unit.state.hasReverseVideo = !hasPlatformControl;
    TouchScreen screen(unit);
    screen.openTab("key_camera");

    screen.tap("Key_park_guide_adj");
    QTRY_COMPARE(unit.journal().mid(2), lines(remainingCall));
}

void CameraTest::delayStepsBetweenItsBounds()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_camera");

    // A fresh unit stands at the lowest step, so this tap does nothing, not even a click. The four
    // clicks counted below all belong to the plus key, whose fifth tap is just as silent.
    screen.tap(minusKey);
    QStringList texts;
    for (int tap = 0; tap < 5; ++tap) {
        texts.append(screen.text(delayLabel));
        screen.tap(plusKey);
    }

    QCOMPARE(texts, lines("0S", "0.1S", "0.5S", "1S", "2S"));
    QCOMPARE(unit.journal().count(KeyClick), 4);
    // The first three steps take three lines each, so the fourth starts at index 9.
    QCOMPARE(unit.journal().mid(9),
             lines(KeyClick, "Camera_Delay_Sec := 5", "McuService::setRearViewDelay(5)"));
    QVERIFY(!screen.key(plusKey)->isEnabled());
}

void CameraTest::delayOutsideTheTableHasNoText()
{
    TestUnit unit;
    // The table runs from 1 for 0S to 5 for 2S, so 6 and -1 have no text. A step down from 6 still
    // lands on 5.
    unit.seed("Camera_Delay_Sec", 6);
    TouchScreen screen(unit);
    screen.openTab("key_camera");
    QCOMPARE(screen.text(delayLabel), "");

    screen.tap(minusKey);
    QCOMPARE(screen.text(delayLabel), "2S");

    emit mem::SettingsUtil::instance()->delayLeaveCameraChanged(-1);
    QCOMPARE(screen.text(delayLabel), "");
}

void CameraTest::delayChangedElsewhereIsOnlyRelabelled()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_camera");

    emit mem::SettingsUtil::instance()->delayLeaveCameraChanged(4);
    QCOMPARE(screen.text(delayLabel), "1S");

    // Steps on from 1, where a fresh unit stands, and not from the 4 behind the label, so 2 is
    // stored.
    screen.tap(plusKey);
    QCOMPARE(unit.stored("Camera_Delay_Sec"), "2");
}

TEST_MAIN(CameraTest)
#include "cameratest.moc"
