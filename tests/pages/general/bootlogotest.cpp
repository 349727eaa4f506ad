#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray jpeg(const QColor &color, QSize size = {1024, 600})
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    QBuffer bytes;
    picture.save(&bytes, "JPEG");
    return bytes.data();
}

// A small file, whose decoder would fill the rest of that size with grey.
QByteArray jpegClaiming(QSize size)
{
    QByteArray bytes = jpeg(Qt::red);
    char *height = bytes.data() + bytes.indexOf("\xff\xc0") + 5; // In the frame's header.
    qToBigEndian<quint16>(size.height(), height);
    qToBigEndian<quint16>(size.width(), height + 2);
    return bytes;
}

void plugIn(TestUnit &unit, int disk, const QByteArray &logo)
{
    const QString folder = QString("/disk%1").arg(disk);
    unit.writeFile(folder + (logo.isEmpty() ? "/other.jpg" : "/changebootup.jpg"), logo);
    unit.setUsbDisk(disk, unit.path(folder));
}

bool offersLogo(TouchScreen &screen)
{
    return screen.shows("Image_Change") && screen.key("Key_Change")->isEnabled()
           && !screen.shows("Txt_hint");
}

} // namespace

class BootLogoTest : public QObject
{
    Q_OBJECT

private slots:
    void unusableFileShowsTheHint_data();
    void unusableFileShowsTheHint();
    void photographIsOfferedButNoHugeFileOrFifo();
    void previewedLogoIsWrittenWhateverIsPluggedInLater();
    void bothBackKeysReturn();
};

void BootLogoTest::unusableFileShowsTheHint_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("no picture") << QByteArray("text");
    QTest::newRow("truncated") << jpeg(Qt::red).left(2000);
    QTest::newRow("wrong size") << jpeg(Qt::red, {1024, 599});
    QTest::newRow("far too large") << jpegClaiming({22528, 13200});
}

void BootLogoTest::unusableFileShowsTheHint()
{
    QFETCH(QByteArray, file);
    TestUnit unit;
    plugIn(unit, 1, jpeg(Qt::red));
    TouchScreen screen(unit);
    screen.press("Key_logo_setting");
    QVERIFY(offersLogo(screen));

    plugIn(unit, 0, file); // The first disk hides the second.
    QVERIFY(screen.shows("Txt_hint") && !screen.shows("Image_Change"));
    QVERIFY(!screen.key("Key_Change")->isEnabled());
}

void BootLogoTest::photographIsOfferedButNoHugeFileOrFifo()
{
    TestUnit unit;
    plugIn(unit, 1, jpegClaiming({6144, 3600}));
    TouchScreen screen(unit);
    screen.press("Key_logo_setting");
    QVERIFY(offersLogo(screen));

    QVERIFY(QFile::resize(unit.path("/disk1/changebootup.jpg"), 200'000'000));
    unit.setUsbDisk(1, unit.path("/disk1"));
    QVERIFY(screen.shows("Txt_hint"));

    QCOMPARE(mkfifo(qPrintable(unit.path("/changebootup.jpg")), 0600), 0);
    unit.setUsbDisk(0, unit.path({}));
    QVERIFY(screen.shows("Txt_hint"));
}

void BootLogoTest::previewedLogoIsWrittenWhateverIsPluggedInLater()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.press("Key_logo_setting");
    plugIn(unit, 0, jpeg(Qt::white));
    unit.setUsbDisk(0, {});
    QVERIFY(offersLogo(screen));
    const QString logo = unit.writeFile("/media/flash/bootlogo.bmp", "old");
    QCOMPARE(link(qPrintable(logo), qPrintable(unit.path("/hard link"))), 0);
    unit.clearJournal();

    QElapsedTimer sinceChange;
    sinceChange.start();
    screen.tap("Key_Change");
    plugIn(unit, 1, jpeg(Qt::black));
    QVERIFY(screen.shows("Icn_reading"));
    QVERIFY(!screen.shows("Image_Change") && !screen.shows("Key_back"));

    QTRY_VERIFY_WITH_TIMEOUT(contentsOf(logo) != "old", 20000);
    QVERIFY(sinceChange.elapsed() >= 5500);
    QCOMPARE(unit.journal(), lines(McuBeep, "StatusBarOptionEvent(0)",
                                   "changeLogoTool::updateLogoWithBmp(1024, 600)"));
    QCOMPARE(QImage(logo).pixelColor(0, 0), Qt::white);
    QVERIFY(contentsOf(unit.path("/hard link")) == "old");
}

void BootLogoTest::bothBackKeysReturn()
{
    TestUnit unit;
    TouchScreen screen(unit);
    for (const QString key : {"Key_back", "host_back"}) {
        screen.press("Key_logo_setting");
        unit.clearJournal();
        screen.tap(key);
        QVERIFY(screen.shows("c20_060_setup_general_root") && !screen.shows("ChangeLogo"));
        QCOMPARE(unit.journal(), lines());
    }
}

TEST_MAIN(BootLogoTest)
#include "bootlogotest.moc"
