/*
 * Feeds key events to the serial number scanner page and checks what it shows, stores and sends
 * on. The page reads Linux input events from a device path inside the simulated unit, which is a
 * FIFO unless a test puts something else there. Codes that start with the prefix are stored and
 * passed to the MCU service, others are only displayed. Further tests cover the simulator's side,
 * where a scan can be refused or dropped, and when the page holds the device open.
 */
#include "pages/device/scannerpage.h"
#include "platform/labels.h"
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

#include <QDir>
#include <QElapsedTimer>

#include <fcntl.h>
#include <linux/input.h>
#include <unistd.h>

using settings::SetupIdataSNCde;

namespace {

constexpr char Device[] = "/dev/input/event4";
const QString Prefix = SCANNER_PREFIX;

QString result(TouchScreen &screen) { return screen.find<QLabel2>("txt_sncode")->text(); }

// Gives the raw bytes of one event, as a read from an input device would return them. The time
// stays zero.
QByteArray eventBytes(int type, int code, int value)
{
    input_event event{};
    event.type = type;
    event.code = code;
    event.value = value;
    return {reinterpret_cast<const char *>(&event), sizeof event};
}

// Value 1 means pressed; no releases are added, and no line end either.
QByteArray presses(std::initializer_list<int> codes)
{
    QByteArray events;
    for (const int code : codes)
        events += eventBytes(EV_KEY, code, 1);
    return events;
}

/// How often this process has the device open.
int openings(const TestUnit &unit)
{
    // The links in /proc/self/fd show resolved paths, so the device path has to be resolved too
    // before comparing.
    const QString device = QFileInfo(unit.path(Device)).canonicalFilePath();
    // QDir::System is needed because the device is normally a FIFO, which QDir::Files alone would
    // leave out.
    const auto descriptors = QDir("/proc/self/fd").entryInfoList(QDir::Files | QDir::System);
    return std::count_if(descriptors.begin(), descriptors.end(), [&](const QFileInfo &descriptor) {
        return descriptor.symLinkTarget() == device;
    });
}

} // namespace

class ScannerTest : public QObject
{
    Q_OBJECT

private slots:
    void codeWithThePrefixIsStoredAndSent_data();
    void codeWithThePrefixIsStoredAndSent();
    void otherCodesAreOnlyShown_data();
    void otherCodesAreOnlyShown();
    void endlessNoiseDoesNotHoldThePage();
    void scanThatTheDeviceCannotHoldIsRefusedAtOnce();
    void scanThatNobodyReadsIsDropped();
    void scanThatStaysUnreadIsDroppedInTime();
    void failedReadClosesTheDevice_data();
    void failedReadClosesTheDevice();
    void deviceIsOpenOnlyWhileThePageIsShown();
};

void ScannerTest::codeWithThePrefixIsStoredAndSent_data()
{
    QTest::addColumn<QString>("scanned");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("kept");
    // Ten characters are kept after the prefix, though the label shows all of them.
    QTest::newRow("long") << "Ab3456789/extra"
                          << "Ab3456789/extra"
                          << "Ab3456789/";
    // The line end is part of what is kept when there is room, written as an escape in the
    // journal. The label shows the two spaces as one, while the stored text keeps both.
    QTest::newRow("short") << "1  2"
                           << "1 2"
                           << "1  2\\n";
}

void ScannerTest::codeWithThePrefixIsStoredAndSent()
{
    QFETCH(QString, scanned);
    QFETCH(QString, shown);
    QFETCH(QString, kept);
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openAlone<SetupIdataSNCde>();
    QCOMPARE(result(screen), "");

    QCOMPARE(unit.scan(Prefix + scanned), "");
    QVERIFY(unit.isAnswering()); // Until the page has read the scan, and acted on it.
    QTRY_VERIFY(!unit.isAnswering());
    QCOMPARE(unit.takeFailure(), "");
    QCOMPARE(result(screen), "SN: " + Prefix + shown);
    const QString serial = '"' + Prefix + kept + '"';
    QCOMPARE(unit.journal(),
             lines("Idata_Sn := " + serial, "McuService::updateIdataDeviceSN(16, " + serial + ")"));
}

void ScannerTest::otherCodesAreOnlyShown_data()
{
    QTest::addColumn<QByteArray>("events");
    QTest::addColumn<QString>("shown");
    constexpr int Shift = KEY_LEFTSHIFT;

    // Shift works as a flag for the next letter and not as a held key, so B is small again.
    QTest::newRow("shift raises the next letter") << presses({Shift, KEY_A, KEY_B}) << "Ab";
    // The digit, the space and the brace use up the shift without being changed by it, which is
    // why the final B stays small.
    QTest::newRow("shift raises nothing else")
        << presses({Shift, KEY_1, Shift, KEY_SPACE, Shift, KEY_LEFTBRACE, KEY_B}) << "1 {b";
    // Keys that yield no character leave the shift pending until the letter arrives.
    QTest::newRow("shift outlasts other keys")
        << presses({Shift, KEY_ESC, KEY_F1, 200, KEY_A}) << "A";
    // Cut to one byte, these codes would turn into shift and A; they have to be ignored instead.
    QTest::newRow("high key codes") << presses({256 + Shift, 256 + KEY_A, KEY_B}) << "b";
    // Value 0 is a release and 2 an automatic repeat, and EV_MSC is not a key event at all.
    QTest::newRow("only presses count")
        << eventBytes(EV_KEY, KEY_A, 0) + eventBytes(EV_KEY, KEY_A, 2)
               + eventBytes(EV_MSC, KEY_A, 1) + presses({KEY_B})
        << "b";
    // After 255 characters the text starts over, so only what follows them is shown.
    QTest::newRow("the rest of an overlong code")
        << presses({KEY_A}).repeated(255) + presses({KEY_B, KEY_C}) << "bc";
}

void ScannerTest::otherCodesAreOnlyShown()
{
    QFETCH(QByteArray, events);
    QFETCH(QString, shown);
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openAlone<SetupIdataSNCde>();

    unit.writeFile(Device, events);
    QTRY_COMPARE(result(screen), "Invalid Key: " + shown);
    QCOMPARE(unit.journal(), lines());
}

void ScannerTest::endlessNoiseDoesNotHoldThePage()
{
    TestUnit unit;
    // Reads from /dev/zero always succeed, so a loop that reads until nothing is left would never
    // return. The link has to be in place before the page opens the device.
    QVERIFY(QFile::remove(unit.path(Device)) && QFile::link("/dev/zero", unit.path(Device)));
    TouchScreen screen(unit);
    auto *page = screen.openAlone<SetupIdataSNCde>();

    QVERIFY(QMetaObject::invokeMethod(page, "onTimer"));
    QCOMPARE(result(screen), "");
}

// A writer to the FIFO must not wait, so what the page has not read yet counts as well.
void ScannerTest::scanThatTheDeviceCannotHoldIsRefusedAtOnce()
{
    TestUnit unit;
    // Without O_NONBLOCK, opening a FIFO for reading would wait for a writer. Here the test itself
    // is the reader and leaves everything unread.
    const int reader = ::open(qPrintable(unit.path(Device)), O_RDONLY | O_NONBLOCK);
    const auto refusal = [](int characters, int room) {
        return QString("%1 characters do not fit: the scanner has room for %2 more, a capital "
                       "letter taking two")
            .arg(characters)
            .arg(room);
    };
    // Each key, the line end's too, is pressed and let go, into 48 KiB.
    const int most = 48 * 1024 / (2 * sizeof(input_event)) - 1;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(unit.scan(QString(10'000'000, 'a')), refusal(10'000'000, most));
    // The time limit shows that the size is checked before ten million characters are turned into
    // events.
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString("%1 ms").arg(clock.elapsed())));

    QCOMPARE(unit.scan(QString(most + 1, 'a')), refusal(most + 1, most));
    // Neither refusal may have written anything, or the largest scan would no longer fit.
    QCOMPARE(unit.scan(QString(most, 'a')), "");
    QCOMPARE(unit.scan("a"), refusal(1, 0));
    ::close(reader);
}

// As a device drops what nobody reads, a scan is not left for the next reader.
void ScannerTest::scanThatNobodyReadsIsDropped()
{
    TestUnit unit;
    TouchScreen screen(unit);
    QCOMPARE(unit.scan(Prefix + "1"), "no page has the scanner open, so the scan is dropped");

    screen.openAlone<SetupIdataSNCde>();
    QCOMPARE(unit.scan(Prefix + "2"), "");
    // Only the second scan appears; had the first stayed in the FIFO, the page would have read it
    // on opening.
    QTRY_COMPARE(result(screen), "SN: " + Prefix + "2");
    const QString serial = '"' + Prefix + "2\\n\"";
    QCOMPARE(unit.journal(),
             lines("Idata_Sn := " + serial, "McuService::updateIdataDeviceSN(16, " + serial + ")"));
}

// A page that has the device open but reads nothing cannot hold the answers for ever.
void ScannerTest::scanThatStaysUnreadIsDroppedInTime()
{
    TestUnit unit;
    const int reader = ::open(qPrintable(unit.path(Device)), O_RDONLY | O_NONBLOCK);
    QCOMPARE(unit.scan(Prefix + "1"), "");
    // Still inside the limit of 2 s, so the scan must be waiting and not yet dropped.
    QTest::qWait(1500);
    QVERIFY(unit.isAnswering());

    QTRY_VERIFY_WITH_TIMEOUT(!unit.isAnswering(), 5000);
    QCOMPARE(unit.takeFailure(), "the page has not read the scan within 2 s, so it is dropped");
    // Taking the failure also clears it, so it is reported once.
    QCOMPARE(unit.takeFailure(), "");
    char byte = 0;
    // A result of -1 means the FIFO is empty but still has a writer; without one, the read would
    // return 0.
    QCOMPARE(::read(reader, &byte, 1), -1);
    ::close(reader);
}

void ScannerTest::failedReadClosesTheDevice_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty") << QByteArray();
    // Two events with the last byte missing. Even the complete first one must not reach the label.
    QTest::newRow("short") << presses({KEY_A, KEY_B}).chopped(1);
}

void ScannerTest::failedReadClosesTheDevice()
{
    QFETCH(QByteArray, contents);
    TestUnit unit;
    // Removing the FIFO first makes the next line create an ordinary file, whose end the page
    // reaches at once. A descriptor left on the removed FIFO does not match the new path and is
    // not counted.
    QFile::remove(unit.path(Device));
    unit.writeFile(Device, contents);
    TouchScreen screen(unit);
    screen.openAlone<SetupIdataSNCde>();

    QTRY_COMPARE(openings(unit), 0);
    QCOMPARE(result(screen), "");
}

void ScannerTest::deviceIsOpenOnlyWhileThePageIsShown()
{
    TestUnit unit;
    TouchScreen screen(unit);
    // The simulator may hold the device open itself, so its share is counted before the page
    // exists.
    const int bySimulator = openings(unit);
    auto *page = screen.openAlone<SetupIdataSNCde>();
    QCOMPARE(openings(unit), bySimulator + 1);

    page->hide();
    QCOMPARE(openings(unit), bySimulator);
    page->show();
    QCOMPARE(openings(unit), bySimulator + 1);
    // Deleted while shown, without being hidden first, so the destruction has to close the device
    // as well.
    delete page;
    QCOMPARE(openings(unit), bySimulator);
}

TEST_MAIN(ScannerTest)
#include "scannertest.moc"
