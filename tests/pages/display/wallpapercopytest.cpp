#include "pages/display/wallpapercopy.h"
#include "tests/support/main.h"
#include "tests/support/testunit.h"

#include <QBuffer>

#include <algorithm>

namespace {

const QString Wallpaper = "/media/flash/nvm/custom_wallpaper/custom0.jpg";
const QByteArray OldContents = "the old wallpaper";
constexpr QSize PictureSize(8, 6);

QByteArray encodedPicture()
{
    QImage picture(PictureSize, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QBuffer buffer;
    picture.save(&buffer, "png");
    return buffer.data();
}

/// The other process's segment.
class Segment : public QSharedMemory
{
public:
    explicit Segment(const QByteArray &contents)
        : QSharedMemory("wallpaper_mem_key")
    {
        if (!create(contents.size()))
            qFatal("%s", qPrintable(errorString()));
        std::copy(contents.begin(), contents.end(), static_cast<char *>(data()));
    }
};

} // namespace

class WallpaperCopyTest : public QObject
{
    Q_OBJECT

private slots:
    // A key stands for a file in this folder, so tests that run side by side do not meet.
    void initTestCase() { qputenv("TMPDIR", QFile::encodeName(m_keyFolder.path())); }

    void pictureIsSavedOnceTheSegmentExists();
    void badRequestLeavesTheOldFile_data();
    void badRequestLeavesTheOldFile();

private:
    QTemporaryDir m_keyFolder;
};

void WallpaperCopyTest::pictureIsSavedOnceTheSegmentExists()
{
    const TestUnit unit;
    settings::FileCopy copy(nullptr);
    copy.setFile("/anywhere.png", encodedPicture().size());
    const int children = copy.children().size();

    copy.run();
    QVERIFY(!unit.hasFile(Wallpaper));
    QCOMPARE(copy.children().size(), children);

    const Segment segment(encodedPicture());
    copy.run();
    QCOMPARE(QImage(unit.path(Wallpaper), "jpg").size(), PictureSize);
}

void WallpaperCopyTest::badRequestLeavesTheOldFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("size");

    const QByteArray picture = encodedPicture();
    QTest::newRow("negative size") << picture << -1;
    QTest::newRow("beyond the segment") << picture << picture.size() + 1;
    QTest::newRow("no picture") << QByteArray(64, 'x') << 64;
}

void WallpaperCopyTest::badRequestLeavesTheOldFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, size);
    const TestUnit unit;
    QFile file(unit.writeFile(Wallpaper, OldContents));
    const Segment segment(contents);

    settings::FileCopy copy(nullptr);
    copy.setFile({}, size);
    copy.run();

    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), OldContents);
}

TEST_MAIN(WallpaperCopyTest)
#include "wallpapercopytest.moc"
