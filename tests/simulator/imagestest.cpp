/*
 * Feeds picture files, some built by hand to be costly or broken, to cm::ScaleImage, and checks
 * what is accepted and how far memory grows. It also writes a boot logo with and without room for
 * it, and expects either the new file or the untouched old one. The helpers make their files from
 * pictures that Qt has encoded, by repeating or wrapping parts of them.
 */
#include "platform/images.h"
#include "tests/support/main.h"
#include "tests/support/messages.h"
#include "tests/support/testunit.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include <csignal>
#include <sys/resource.h>

namespace {

const QSize PictureSize(32, 24);

QByteArray encoded(const char *format, bool progressive = false)
{
    QImage picture(PictureSize, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer bytes;
    QImageWriter writer(&bytes, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(picture);
    return bytes.data();
}

// The last scan again and again, which a decoder goes through each time.
QByteArray jpegOfScans(int scans)
{
    // A JPEG ends with ff d9, and each scan starts with ff da. The copies go in before the end
    // mark: a file of 10 scans gets 90 more to make 100. The number asked for must not be below
    // what the file already has.
    const QByteArray bytes = encoded("JPEG", true);
    const int end = bytes.lastIndexOf("\xff\xd9");
    const int lastScan = bytes.lastIndexOf("\xff\xda");
    const int more = scans - bytes.count("\xff\xda");
    return bytes.left(end) + bytes.mid(lastScan, end - lastScan).repeated(more) + bytes.mid(end);
}

QByteArray littleEndian(quint32 number)
{
    QByteArray bytes(4, 0);
    qToLittleEndian(number, bytes.data());
    return bytes;
}

// Its directory says 16 x 16, but the PNG that it holds is of any size.
QByteArray iconHolding(const QByteArray &png)
{
    // The lengths are given because the bytes contain zeros, at which a plain C string would end.
    const QByteArray oneImage("\0\0\1\0\1\0", 6);
    const QByteArray entry("\x10\x10\0\0\1\0\x20\0", 8); // 16 x 16 pixels of 32 bits.
    // The picture starts at 22: 6 bytes of header, 8 of entry, and 4 each for the size and this
    // offset.
    return oneImage + entry + littleEndian(png.size()) + littleEndian(22) + png;
}

// The text chunk again and again: a decoder inflates each one whole.
QByteArray pngWithText(const QString &text, const char *chunkType, int copies = 1)
{
    QImage picture(PictureSize, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.setText("Comment", text);
    QBuffer bytes;
    picture.save(&bytes, "PNG");
    const QByteArray png = bytes.data();
    // The type must be the one that Qt chose for this text, or it is not found. A chunk has 4
    // bytes of length, 4 of type, the data and 4 of checksum: "Comment", a zero and "words" are 13
    // bytes, so the chunk takes 25. With one copy nothing is repeated.
    const int start = png.indexOf(chunkType) - 4;                                  // At its length.
    const int end = start + 12 + qFromBigEndian<quint32>(png.constData() + start); // And the frame.
    return png.left(end) + png.mid(start, end - start).repeated(copies - 1) + png.mid(end);
}

} // namespace

class ImagesTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyAWholePictureOfAKnownSizeIsRead_data();
    void onlyAWholePictureOfAKnownSizeIsRead();
    void logoIsWrittenWholeOrNotAtAll_data();
    void logoIsWrittenWholeOrNotAtAll();
};

void ImagesTest::onlyAWholePictureOfAKnownSizeIsRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("isPicture");
    const QByteArray bmp = encoded("BMP");
    QTest::newRow("JPEG") << encoded("JPEG") << true;
    QTest::newRow("progressive JPEG") << encoded("JPEG", true) << true;
    // The most scans that are accepted; the row with 101 is the first beyond.
    QTest::newRow("JPEG of 100 scans") << jpegOfScans(100) << true;
    QTest::newRow("PNG") << encoded("PNG") << true;
    QTest::newRow("BMP") << bmp << true;
    QTest::newRow("PNG with text") << pngWithText("words", "tEXt") << true;
    // Each just below the 8 MB that the decoder inflates of one text: gigabytes in all.
    const int most = 7'900'000;
    QTest::newRow("PNG with compressed text")
        << pngWithText(QString(most, 'a'), "zTXt", 100) << true;
    QTest::newRow("PNG with compressed international text")
        << pngWithText(QString(most / 2, QChar(0x434)), "iTXt", 100) << true; // Of two bytes each.

    QTest::newRow("JPEG of 101 scans") << jpegOfScans(101) << false;
    QTest::newRow("BMP cut short") << bmp.left(bmp.size() / 2) << false;
    // Refused for its format, although the PNG inside is whole.
    QTest::newRow("icon") << iconHolding(encoded("PNG")) << false;
}

void ImagesTest::onlyAWholePictureOfAKnownSizeIsRead()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, isPicture);
    const TestUnit unit;
    const QString path = unit.writeFile("/picture.jpg", file); // The suffix says nothing.

    // ru_maxrss is the peak so far in kilobytes, so even memory that was freed again before the
    // second reading shows.
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const QImage picture = cm::ScaleImage(path, 1024, 600).scaleFromImage();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // A refused file gives a null image, whose size is 0 x 0.
    QCOMPARE(picture.size(), isPicture ? PictureSize : QSize(0, 0));
    const long grownMb = (after.ru_maxrss - before.ru_maxrss) / 1024;
    // A hundred texts of 7.9 MB kept at once would take 790 MB and fail here.
    QVERIFY2(grownMb < 200, qPrintable(QString("%1 MB").arg(grownMb)));
}

void ImagesTest::logoIsWrittenWholeOrNotAtAll_data()
{
    QTest::addColumn<rlim_t>("room");
    QTest::addColumn<bool>("written");
    QTest::newRow("room") << RLIM_INFINITY << true;
    QTest::newRow("disk full") << rlim_t(500'000) << false; // Of the 1.8 MB of a logo.
}

void ImagesTest::logoIsWrittenWholeOrNotAtAll()
{
    QFETCH(rlim_t, room);
    QFETCH(bool, written);
    const TestUnit unit;
    // The old content shows afterwards whether a failed write has touched the file.
    const QString file = unit.writeFile("/media/flash/bootlogo.bmp", "old");
    QImage logo(1024, 600, QImage::Format_RGB32);
    logo.fill(Qt::white);
    const Messages warnings;

    // As on a full disk, no file of this process can grow beyond the room.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered; with the hard one kept, the process may raise it again.
    const rlimit limited{room, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the code can handle.
    const auto usualSignal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limited);
    const bool answer = changeLogoTool().updateLogoWithBmp(logo);
    // Put back before the checks, as a failed one returns at once and would leave later tests with
    // the limit.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualSignal);

    QBuffer bmp;
    logo.save(&bmp, "BMP");
    QCOMPARE(answer, written);
    QVERIFY(contentsOf(file) == (written ? bmp.data() : "old"));
    QCOMPARE(warnings.all(),
             written ? lines() : lines("cannot write the boot logo \"" + file + '"'));
    // Nothing else may stay behind in the folder, such as a half-written temporary file.
    QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::Files), lines("bootlogo.bmp"));
}

TEST_MAIN(ImagesTest)
#include "imagestest.moc"
