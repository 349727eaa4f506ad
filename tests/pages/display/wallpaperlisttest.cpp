#include "pages/display/wallpaperdelegate.h"
#include "platform/translator.h"
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

#include <QListView>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {

const QString List = "Lst_0015_browsing_list";
const QString DisplayPage = "c20_060_setup_display_root";
const QString Thumbnails = "/media/flash/nvm/thumb/";
const QString CustomWallpaper = "/media/flash/nvm/custom_wallpaper/custom0.jpg";

void openList(TouchScreen &screen)
{
    screen.openTab("key_display");
    screen.tap("Txt_0003_item_05");
}

// The rows' texts, the checked one marked with a star.
QStringList rows(TouchScreen &screen)
{
    const QAbstractItemModel *model = screen.find<QListView>(List)->model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        texts.append((index.data(Qt::CheckStateRole).toBool() ? "*" : "")
                     + index.data().toString());
    }
    return texts;
}

QList<int> highlightedRows(TouchScreen &screen)
{
    auto *list = screen.find<QListView>(List);
    const QImage shot = list->grab().toImage();
    QList<int> highlighted;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const int y = list->visualRect(list->model()->index(row, 0)).center().y();
        if (shot.pixelColor(450, y) == sim::color::Accent)
            highlighted.append(row);
    }
    return highlighted;
}

QStringList thumbnails(const TestUnit &unit)
{
    return QDir(unit.path(Thumbnails)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

bool hasWhitePixel(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == Qt::white)
                return true;
        }
    }
    return false;
}

} // namespace

class WallpaperListTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_CLEANUP_RESOURCE(fewwallpapers); }

    void okAppliesAndStoresTheTappedWallpaper();
    void cancelAndBackStoreNothing();
    void okWithoutATapKeepsTheWallpaper_data();
    void okWithoutATapKeepsTheWallpaper();
    void missingPictureIsLeftOut();
    void thumbnailThatCannotBeSavedIsLeftOut();
    void eachShowingFollowsTheLanguage();
    void deletingAFolderSparesLinkTargetsAndParents();
    void rowWithoutAThumbnailShowsItsName();
    void pictureSuffixesAreCutOff();
};

void WallpaperListTest::okAppliesAndStoresTheTappedWallpaper()
{
    TestUnit unit;
    unit.writeFile(CustomWallpaper);
    TouchScreen screen(unit);
    openList(screen);
    QCOMPARE(rows(screen), lines("Wallpaper 1.png", "*Wallpaper 2.png", "Wallpaper 3.png"));
    QCOMPARE(QImage(unit.path(Thumbnails + "Wallpaper 3.png")).size(), QSize(181, 109));

    unit.clearJournal();
    screen.tapRow(List, 2);
    QCOMPARE(rows(screen).filter("*"), lines("*Wallpaper 3.png"));
    QCOMPARE(highlightedRows(screen), QList<int>{2});
    screen.tap("save_ok");
    QCOMPARE(unit.journal(), lines(KeyClick, KeyClick, "$ rm " + CustomWallpaper,
                                   "SettingsUtil::BackgroundImage(2)", "wallpaper_id := 2"));
    QVERIFY(!unit.hasFile(CustomWallpaper) && screen.shows(DisplayPage));

    openList(screen);
    screen.tapRow(List, 0);
    screen.tap("save_ok");
    QCOMPARE(unit.stored("wallpaper_id"), "0");
}

void WallpaperListTest::cancelAndBackStoreNothing()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openList(screen);
    screen.tapRow(List, 0);
    screen.tap("save_cancel");
    QCOMPARE(unit.journal(), lines(KeyClick, KeyClick, KeyClick));

    openList(screen);
    QCOMPARE(rows(screen).filter("*"), lines("*Wallpaper 2.png"));
    screen.tapRow(List, 0);
    screen.back();
    QCOMPARE(unit.journal(), lines(KeyClick, KeyClick));
    QVERIFY(screen.shows(DisplayPage) && !screen.shows(List));
}

void WallpaperListTest::okWithoutATapKeepsTheWallpaper_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("checked") << 2 << "2";
    QTest::newRow("not offered") << 4 << "4";
    QTest::newRow("unknown") << INT_MAX << "1";
}

void WallpaperListTest::okWithoutATapKeepsTheWallpaper()
{
    QFETCH(int, before);
    TestUnit unit;
    unit.seed("wallpaper_id", before);
    TouchScreen screen(unit);
    openList(screen);
    screen.tapRow(List, 0);
    screen.tap("save_cancel");

    openList(screen);
    screen.tap("save_ok");
    QTEST(unit.stored("wallpaper_id"), "after");
}

void WallpaperListTest::missingPictureIsLeftOut()
{
    TestUnit unit;
    TouchScreen screen(unit);
    Q_CLEANUP_RESOURCE(icons);
    Q_INIT_RESOURCE(fewwallpapers);
    const auto restoreIcons = qScopeGuard([] {
        Q_CLEANUP_RESOURCE(fewwallpapers);
        Q_INIT_RESOURCE(icons);
    });

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("icon is NULL!!!$"));
    openList(screen);
    QCOMPARE(rows(screen), lines("*Wallpaper 2.png", "Wallpaper 3.png"));
    QVERIFY(screen.shows(List) && !screen.shows("Waiting"));

    screen.tapRow(List, 1);
    screen.tap("save_ok");
    QCOMPARE(unit.stored("wallpaper_id"), "2");
}

void WallpaperListTest::thumbnailThatCannotBeSavedIsLeftOut()
{
    TestUnit unit;
    unit.writeFile(Thumbnails.chopped(1)); // A file, where the folder should be.
    TouchScreen screen(unit);

    for (int picture = 0; picture < 3; ++picture)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("icon save fail!!!$"));
    openList(screen);
    QCOMPARE(rows(screen), lines());
}

void WallpaperListTest::eachShowingFollowsTheLanguage()
{
    constexpr int Italian = 4;
    TestUnit unit;
    TouchScreen screen(unit);
    openList(screen);
    screen.back();

    Translator::setLanguage(Italian);
    openList(screen);
    QCOMPARE(thumbnails(unit), lines("Sfondo 1.png", "Sfondo 2.png", "Sfondo 3.png"));
    QCOMPARE(screen.text("Txt_save_cancel"), "Annulla");
}

void WallpaperListTest::deletingAFolderSparesLinkTargetsAndParents()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openList(screen);
    unit.writeFile("/photos/sea.jpg");
    unit.writeFile("/parent/folder/inner/file");
    QVERIFY(QFile::link(unit.path("/photos"), unit.path("/parent/folder/link")));
    QVERIFY(QFile::link(unit.path("/photos"), unit.path("/parent/link")));

    for (const char *path : {"/parent/link/", "/parent/folder/"}) {
        QVERIFY(QMetaObject::invokeMethod(screen.find("c20_027_wallpaper_list"), "deleteDirectory",
                                          Q_ARG(QString, unit.path(path))));
        QVERIFY(!unit.hasFile(path));
    }
    QVERIFY(unit.hasFile("/parent") && unit.hasFile("/photos/sea.jpg"));
}

void WallpaperListTest::rowWithoutAThumbnailShowsItsName()
{
    TestUnit unit;
    TouchScreen screen(unit);
    openList(screen);
    const QRect startOfFirstRow(0, 0, 99, 85);
    QVERIFY(!hasWhitePixel(screen.find(List)->grab(startOfFirstRow).toImage()));

    QVERIFY(QFile::remove(unit.path(Thumbnails + "Wallpaper 1.png")));
    QVERIFY(hasWhitePixel(screen.find(List)->grab(startOfFirstRow).toImage()));
}

void WallpaperListTest::pictureSuffixesAreCutOff()
{
    QCOMPARE(settings::withoutPictureSuffix("Sea.PnG"), "Sea");
    QCOMPARE(settings::withoutPictureSuffix("a.png.png.jpg"), "a.png");
    QCOMPARE(settings::withoutPictureSuffix("a.bmp copy"), "a");
    QCOMPARE(settings::withoutPictureSuffix("a.gif"), "a.gif");
}

TEST_MAIN(WallpaperListTest)
#include "wallpaperlisttest.moc"
