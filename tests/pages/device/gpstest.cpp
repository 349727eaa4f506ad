/*
 * Checks how GPS readings become text and how the page keeps up with the receiver. The formatting
 * functions are tested on their own with a table of values; the rest opens the page from the about
 * tab and feeds it fixes and satellites through the simulated unit. Updates count only while the
 * page is shown, so one test also sends a fix after leaving it.
 */
#include "pages/device/gpspage.h"
#include "ui_gpspage.h"

#include "pages/device/gpstexts.h"
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

#include <QRegularExpression>

namespace {

void openGpsPage(TouchScreen &screen)
{
    screen.openTab("key_about");
    screen.tap("Key_gps_information");
}

// Takes the names by value and replaces each with the text it stands for, so the result keeps the
// order of the request.
QStringList texts(TouchScreen &screen, QStringList labels)
{
    for (QString &label : labels)
        label = screen.text(label);
    return labels;
}

} // namespace

class GpsTest : public QObject
{
    Q_OBJECT

private slots:
    void coordinates_data();
    void coordinates();
    void senselessValuesAreLeftOut();
    void pageIsEmptyUntilTheFirstRefresh();
    void pageFollowsTheReceiverWhileShown();
    void valuesStandBesideTheirTranslatedCaptions();
    void dragBringsUpTheSpeed();
};

void GpsTest::coordinates_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    // The value holds degrees times a hundred plus minutes. 3958.1234 is 39 degrees and 58.1234
    // minutes, and 0.1234 × 60 = 7.4 gives 7 seconds. The sign only selects the letter.
    QTest::newRow("positive") << 3958.1234 << "N39°58′7″"
                              << "E39°58′7″";
    QTest::newRow("negative") << -3905.5 << "S39°05′30″"
                              << "W39°05′30″";
    QTest::newRow("zero") << 0.0 << "N0°0′0″"
                          << "E0°0′0″";
    QTest::newRow("below a degree") << -12.5 << "S0°12′30″"
                                    << "W0°12′30″";
    // Seconds are cut, not rounded: 0.999 × 60 = 59.94 stays 59, so no carry into minutes or
    // degrees can arise.
    QTest::newRow("never rounded up") << 17959.999 << "N179°59′59″"
                                      << "E179°59′59″";
    // A tenth of a minute is exactly 6 seconds, but binary fractions may land just below that, and
    // plain cutting would then give 5. The row with 12.99999999999 sets the opposite limit: a
    // correction must not lift it to 13 minutes.
    QTest::newRow("a tenth of a minute") << -3352.1 << "S33°52′6″"
                                         << "W33°52′6″";
    QTest::newRow("whole seconds") << 14.35 << "N0°14′21″"
                                   << "E0°14′21″";
    QTest::newRow("a hair below a minute") << 12.99999999999 << "N0°12′59″"
                                           << "E0°12′59″";
}

void GpsTest::coordinates()
{
    QFETCH(double, value);
    QTEST(settings::latitudeText(value), "latitude");
    QTEST(settings::longitudeText(value), "longitude");
}

void GpsTest::senselessValuesAreLeftOut()
{
    using namespace settings;
    // Besides NaN and the infinities this takes finite values that no 32-bit integer can hold,
    // such as -3e9. Joining the three texts requires each of them to be empty.
    for (const double value : {qQNaN(), qInf(), -qInf(), 1e300, -3e9})
        QCOMPARE(latitudeText(value) + altitudeText(value) + speedText(value), "");
}

void GpsTest::pageIsEmptyUntilTheFirstRefresh()
{
    TestUnit unit;
    TouchScreen screen(unit);
    auto *form = new Ui::gps_Information_Widget;
    // Declared after the screen, so it is destroyed before it. No event loop runs before the
    // check, so no refresh can have filled the labels.
    settings::GpsInformationWidget page(&screen.screen(), form);
    page.show();
    QCOMPARE(form->txt_lat->text() + form->txt_alt->text(), "");
}

void GpsTest::pageFollowsTheReceiverWhileShown()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openGpsPage(screen);
    QList<gpsservice::Satellite> sky;
    // The strengths sit on both sides of the limits: 35 is excellent, 34 and 25 are good, and 24,
    // 1 and 0 are normal, which makes 1, 2 and 3.
    for (const int strength : {35, 34, 25, 24, 0, 1})
        sky.append({sky.size(), 1, 0, 0, strength});

    unit.setGpsFix({-3350.5, 15112.25, 123.456789, 12.5}, sky);
    QCOMPARE(texts(screen, {"txt_lat", "txt_long", "txt_alt", "txt_speed"}),
             lines("S33°50′30″", "E151°12′15″", "123.457m", "13km/h"));
    QCOMPARE(texts(screen, {"txt_excellent", "txt_good", "txt_normal"}), lines("1", "2", "3"));
    const QString time = texts(screen, {"txt_date", "txt_time"}).join(' ');
    // Only the form is checked, since the time itself is not set by this test.
    QVERIFY(time.contains(QRegularExpression(R"(^\d{4}/\d\d/\d\d \d\d:\d\d$)")));

    unit.state.beiDouSatellites = 2;
    unit.setGpsFix({0, 0, 0, -0.4}, sky);
    // The two BeiDou satellites are counted on top of the six in the list, one as excellent and
    // one as good.
    QCOMPARE(texts(screen, {"txt_excellent", "txt_good", "txt_normal"}), lines("2", "3", "3"));

    const QLabel *speed = screen.find<QLabel>("txt_speed");
    screen.back();
    unit.setGpsFix({0, 0, 0, 80}, sky);
    // The label still shows the fix of -0.4, rounded to 0 without a minus sign. The 80 that came
    // after leaving the page must not reach it.
    QCOMPARE(speed->text(), "0km/h");
}

void GpsTest::valuesStandBesideTheirTranslatedCaptions()
{
    TestUnit unit;
    unit.seed("Setup_System_Language", 3);
    TouchScreen screen(unit);
    openGpsPage(screen);

    const QLabel *caption = screen.find<QLabel>("label_speed");
    QCOMPARE(caption->text(), "Geschwindigkeit:");
    // The caption takes the width of its translated text, and the value starts 5 pixels after it,
    // so a long German word cannot run into the number.
    QCOMPARE(caption->width(), caption->sizeHint().width());
    QCOMPARE(screen.find("txt_speed")->x(), caption->x() + caption->width() + 5);
}

void GpsTest::dragBringsUpTheSpeed()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openGpsPage(screen);
    // A label scrolled out of view still counts as visible in Qt, so the test looks at the region
    // that is really uncovered.
    QVERIFY(screen.find("txt_speed")->visibleRegion().isEmpty());

    screen.touch(screen.find("VehiclePostion"));
    screen.moveBy({0, -200});
    screen.lift();
    QVERIFY(!screen.find("txt_speed")->visibleRegion().isEmpty());
}

TEST_MAIN(GpsTest)
#include "gpstest.moc"
