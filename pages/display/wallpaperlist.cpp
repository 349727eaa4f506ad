/*
 * Builds the wallpaper page afresh at each showing and stores the driver's choice on OK. showEvent
 * leads to onlyShowLocalWallpaper, which makes a media item for each offered path, turns each
 * readable picture into a thumbnail file and a model row, and then shows the list. A tap only
 * moves m_currentIndex and the check mark, and applyChoice alone writes the setting. The model's
 * rows, m_picturePaths and m_currentIndex count the same pictures, so they have to be rebuilt
 * together.
 */
#include "pages/display/wallpaperlist.h"
#include "ui_wallpaperlist.h"

#include "common/beep.h"
#include "common/log.h"
#include "common/setting.h"
#include "common/tables.h"
#include "common/unitpaths.h"
#include "common/widgets.h"
#include "pages/display/mediaitem.h"
#include "pages/display/wallpaperdelegate.h"
#include "pages/display/wallpapermodel.h"
#include "platform/images.h"
#include "platform/labels.h"
#include "platform/scrolling.h"

#include <QDir>
#include <QThread>

#include <cstdlib>

namespace settings {
namespace {

using cm::MediaItem;

constexpr int OfferedWallpapers = 3;
constexpr char ThumbnailFolder[] = "/media/flash/nvm/thumb/";
constexpr QSize ThumbnailSize(181, 109);
constexpr QPoint PagePosition(220, 57);
constexpr QPoint WaitingPosition(-110, 40);
constexpr QRect ScrollBarRect(705, 5, 26, 460);
constexpr int RowHeight = 85;

// The thumbnail's path; empty if the picture is missing or unreadable, or cannot be saved.
QString makeThumbnail(const QString &picture, const QString &name)
{
    const QImage image = cm::ScaleImage().scaleFromImageReader(picture, ThumbnailSize.width(),
                                                               ThumbnailSize.height(), false);
    if (image.isNull()) {
        LOG_WARNING << "icon is NULL!!!";
        return {};
    }
    // QImage takes the format from the suffix, so the name must end in one it can write, such as
    // the ".png" that toUserName adds.
    QString path = unitPath(ThumbnailFolder) + name;
    if (!image.save(path)) {
        LOG_WARNING << "icon save fail!!!";
        return {};
    }
    return path;
}

// The command fails whenever there are none, so its result means little.
void deleteCustomWallpapers()
{
    // The asterisk is added last, outside the converted path, for the shell to expand. Without -r,
    // subfolders stay.
    const QString command = "rm  " + unitPathForShell(CustomWallpaperFolder) + '*';
    [[maybe_unused]] const int result = std::system(QFile::encodeName(command).constData());
}

} // namespace

FileList::FileList(int /*type*/, QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::c20_027_wallpaper_list>())
{
    m_ui->setupUi(this);
    move(PagePosition);
    retranslateUi();
    m_backTimer.setSingleShot(true);
    connect(&m_backTimer, &QTimer::timeout, this, &FileList::backKey_click);
    init();
}

FileList::~FileList() = default;

void FileList::init()
{
    letTouchesThrough({m_ui->Txt_save_ok, m_ui->Txt_save_cancel});
    m_waiting = new Waiting(this);
    m_waiting->move(WaitingPosition);
    setAllVisible(false,
                  {m_ui->Txt_0431_list, m_ui->Key_0387_list1, m_ui->stackedWidget_browsing_list});
    // Qt 5.3.0 ignores a style sheet that replaces the form's before the widget is polished.
    m_ui->Bkg_0127_background->ensurePolished();
    m_ui->Bkg_0127_background->setStyleSheet("background-color: rgb(34, 43, 55);");
    m_ui->stackedWidget_browsing_list->setCurrentWidget(m_ui->page_browsing_list_02);
    setTextColor(this, Qt::black);
    initList();
    connect(m_ui->save_ok, &QPushButton::clicked, this, &FileList::onReturnClicked);
    connect(m_ui->save_cancel, &QPushButton::clicked, this, &FileList::onReturnClicked);
}

void FileList::initList()
{
    QListView *list = m_ui->Lst_0015_browsing_list;
    m_model = new FilelistModel(this);

    auto *delegate = new WPItemDelegate(this, false, 0);
    delegate->setCheckIconLayout(WPItemDelegate::CheckAtRight);
    delegate->setHeight(RowHeight);
    delegate->setCheckAble(true);
    // The label is hidden, but its description in the form still names the colour group of the
    // rows.
    delegate->setColorGroup(m_ui->Txt_0431_list->accessibleDescription());
    list->setItemDelegate(delegate);

    auto *bar = new cm::BtScrollBar(this, ScrollBarRect, 0);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    attachScrollBar(list, bar, this);
    bar->show();
    bar->raise();

    m_scroller = new cm::ListviewScroller(list, this);
    // Has to equal the height given to the delegate, or the scroller would reckon with rows of
    // another size than those drawn.
    m_scroller->setItemHeight(RowHeight);
}

void FileList::retranslateUi()
{
    setTexts(
        {{m_ui->Txt_save_ok, Text::WallpaperOk}, {m_ui->Txt_save_cancel, Text::WallpaperCancel}});
}

void FileList::showEvent(QShowEvent *)
{
    retranslateUi(); // The root does not tell this page of a new language.
    m_firstBuild = true;
    // applyChoice disabled it when the page was last used.
    m_ui->save_ok->setEnabled(true);
    m_model->updateCheckedItem();
    onlyShowLocalWallpaper();
}

void FileList::hideEvent(QHideEvent *)
{
    LOG_DEBUG;
    deleteRowItems();
}

void FileList::onlyShowLocalWallpaper()
{
    prepareLocalWallPaper();
    clearFilelistModel();
    m_picturePaths.clear();
    // Removes the thumbnails of earlier showings, so the folder has to be made again before
    // appendRow saves into it.
    deleteDirectory(unitPath(ThumbnailFolder));
    QDir().mkpath(unitPath(ThumbnailFolder));

    for (const auto &media : m_mediaItems)
        appendRow(*media);
    // Read once the rows are there, so that OK without a tap keeps the checked wallpaper.
    m_currentIndex = m_model->checkedRow();

    revealList();
    refreshView();
    m_firstBuild = false;
    emit totalChanged();
}

void FileList::prepareLocalWallPaper()
{
    m_mediaItems.clear();
    for (int id = 0; id < OfferedWallpapers; ++id) {
        // Without a parent, both name() and path() of an item give the full path.
        m_mediaItems.push_back(
            std::make_unique<MediaItem>(MediaItem::PictureFile, LocalWallPaperPaths[id], nullptr));
    }
}

void FileList::appendRow(const MediaItem &media)
{
    const bool isFile = media.type() != MediaItem::Directory;
    const QString name = toUserName(media.name());
    // A folder gets no thumbnail, and its own path keeps it from being dropped by the test below.
    const QString thumbnail = isFile ? makeThumbnail(media.path(), name) : media.path();
    // A picture without a thumbnail enters neither the model nor m_picturePaths, which keeps the
    // two in step.
    if (thumbnail.isEmpty())
        return;

    auto *row = new QStandardItem(name);
    row->setData(media.path(), FilelistModel::WallpaperPathRole);
    row->setData(int(media.type()), FilelistModel::WallpaperTypeRole);
    row->setData(thumbnail, FilelistModel::WallpaperThumbRole);
    m_model->appendRow(row);
    if (isFile)
        m_picturePaths.append(media.path());
    QThread::usleep(1); // Gives the unit's other processes a turn.
}

QString FileList::toUserName(const QString &fileName) const
{
    const int id = wallpaperId(fileName);
    // Ids count from 0 and the names from 1, so id 0 becomes the translated word followed by
    // "1.png".
    return id < 0 ? fileName : translate(Text::Wallpaper) + QString::number(id + 1) + ".png";
}

bool FileList::deleteDirectory(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString folder = QDir::cleanPath(path); // A slash at the end would hide a link.
    return QFileInfo(folder).isSymLink() ? QFile::remove(folder) : QDir(folder).removeRecursively();
}

void FileList::deleteRowItems()
{
    // takeItem hands over the item but leaves its row empty, so rowCount does not shrink during
    // the loop. The empty rows go with the next clear().
    for (int row = 0; row < m_model->rowCount(); ++row)
        delete m_model->takeItem(row);
}

void FileList::clearFilelistModel() { m_model->clear(); }

void FileList::revealList()
{
    m_waiting->hide();
    m_ui->stackedWidget_browsing_list->show();
}

void FileList::refreshView()
{
    QListView *list = m_ui->Lst_0015_browsing_list;
    // The model is set only once. Doing it at each showing would connect the scroller again, and
    // one tap would then run itemClicked several times.
    if (list->model()) {
        list->reset();
        return;
    }
    list->setModel(m_model);
    // setModel gives the view a new selection model, so this can't be done earlier.
    m_scroller->setSelectModel(list->selectionModel());
    // Queued, so that the list is reset only after the scroller has finished with the tap.
    connect(m_scroller, &cm::ListviewScroller::clicked, this, &FileList::itemClicked,
            Qt::QueuedConnection);
}

void FileList::itemClicked(const QModelIndex &index)
{
    keyClick();
    const int row = m_picturePaths.indexOf(index.data(FilelistModel::WallpaperPathRole).toString());
    // If the path is not found, the current picture stays as it was.
    if (index.data(FilelistModel::WallpaperTypeRole).toInt() == MediaItem::PictureFile && row >= 0)
        m_currentIndex = row;
    m_ui->Lst_0015_browsing_list->reset();
    m_model->setCheckedId(chosenId());
}

// Without a current row the stored wallpaper stays, provided that it is a built-in one.
int FileList::chosenId() const
{
    const int id = m_currentIndex < 0 ? m_model->checkedId() : wallpaperId(currPicPath());
    // An id with no entry in LocalWallPaperPaths, such as a negative one, turns into the fallback.
    return hasRow(LocalWallPaperPaths, id) ? id : storedWallpaper.fallback;
}

void FileList::onReturnClicked()
{
    keyClick();
    // Both buttons come here and both leave the page, but only OK stores. sender() is valid only
    // while a signal is being handled, so this must not be called directly.
    if (sender() == m_ui->save_ok)
        applyChoice();
    emit backKey_click();
}

void FileList::applyChoice()
{
    // Worked out before anything is deleted or announced, so that the signal and the setting carry
    // the same id.
    const int id = chosenId();
    deleteCustomWallpapers();
    emit store()->BackgroundImage(id);
    storedWallpaper.write(id);
    // A second tap before the page is gone can't store again. showEvent enables the button.
    m_ui->save_ok->setEnabled(false);
}

void FileList::wallpaper_filelist_back_clicked()
{
    keyClick();
    emit backKey_click();
}

bool FileList::previous()
{
    if (!leftIsValid())
        return false;
    --m_currentIndex;
    emit curr_pic_path(currPicPath());
    return true;
}

bool FileList::next()
{
    // With three pictures the last valid step is from 1 to 2. From -1, when no row is checked,
    // this goes to the first picture.
    if (!rightIsValid())
        return false;
    ++m_currentIndex;
    emit curr_pic_path(currPicPath());
    return true;
}

void FileList::scrollToCurrBrowse()
{
    QListView *list = m_ui->Lst_0015_browsing_list;
    list->scrollTo(m_model->index(m_model->checkedRow(), 0), QAbstractItemView::PositionAtCenter);
    list->clearSelection();
}

void FileList::onUpdateData()
{
    const QMutexLocker lock(&m_mutex);
    prepareWallpaperList();
    // The rows and their paths are cleared together, since an index into one is used for the
    // other.
    clearFilelistModel();
    m_picturePaths.clear();
    if (m_firstBuild)
        revealList();
    m_firstBuild = false;
}

void FileList::onLoadFinish()
{
    // Comes before the scrolling, because the view needs its model to find the checked row.
    refreshView();
    scrollToCurrBrowse();
    emit totalChanged();
}

} // namespace settings
