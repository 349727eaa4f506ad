#include "pages/display/mediaitem.h"
#include "tests/support/main.h"
#include "tests/support/testunit.h"

using cm::MediaItem;

class MediaItemTest : public QObject
{
    Q_OBJECT

private slots:
    void fileWithoutAFolderIsItsPath();
    void treeNamesCountsAndFindsItsItems();
};

void MediaItemTest::fileWithoutAFolderIsItsPath()
{
    MediaItem picture(MediaItem::PictureFile, ":/a/b.png", nullptr);

    QCOMPARE(lines(picture.name(), picture.path()), lines(":/a/b.png", ":/a/b.png"));
    QCOMPARE(picture.row(), 0);
    QCOMPARE(picture.endIndex(), 0);
    QVERIFY(!picture.contains(MediaItem::PictureFile) && !picture.data(0).isValid());
}

void MediaItemTest::treeNamesCountsAndFindsItsItems()
{
    const TestUnit unit;
    MediaItem disk(MediaItem::Directory, "/usb", nullptr);
    new MediaItem(MediaItem::AudioFile, "one.mp3", &disk);
    auto *song = new MediaItem(MediaItem::AudioFile, "two.mp3", &disk);
    auto *photos = new MediaItem(MediaItem::Directory, "/usb/photos", &disk);
    auto *june = new MediaItem(MediaItem::Directory, "/usb/photos/june", photos);
    auto *picture = new MediaItem(MediaItem::PictureFile, "sea.jpg", june);

    QCOMPARE(lines(disk.name(), june->name(), picture->path()),
             lines("Root Folder", "june", "/usb/photos/june/sea.jpg"));
    QCOMPARE(QList<int>({disk.childCount(), disk.audioFileCount(), disk.directoryCount(),
                         disk.pictureFileCount()}),
             QList<int>({3, 2, 1, 0}));
    QCOMPARE(QList<int>({photos->row(), song->endIndex(), photos->endIndex()}),
             QList<int>({2, 1, 0}));
    QVERIFY(disk.contains(MediaItem::PictureFile) && !disk.contains(MediaItem::VideoFile));

    QCOMPARE(disk.data(2).toString(), "photos");
    QVERIFY(!disk.data(3).isValid() && !disk.data(-1).isValid() && !disk.child(3));
}

TEST_MAIN(MediaItemTest)
#include "mediaitemtest.moc"
