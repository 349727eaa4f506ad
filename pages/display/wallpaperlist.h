#pragma once

#include <QFileInfo>
#include <QModelIndex>
#include <QMutex>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

class Waiting;

namespace Ui {
class c20_027_wallpaper_list;
}

namespace cm {
class ListviewScroller;
class MediaItem;
} // namespace cm

namespace settings {

class FilelistModel;

/// Offers the built-in wallpapers, and stores the choice itself. Each showing makes the rows and
/// their thumbnails anew. A child of the root.
class FileList : public QWidget
{
    Q_OBJECT

public:
    FileList(int type, QWidget *parent);
    ~FileList() override;

    void retranslateUi();
    void clearFilelistModel();
    void scrollToCurrBrowse();
    void wallpaper_filelist_back_clicked();
    bool updating() const { return false; }
    void setRunning(bool running) { m_running = running; }

    // The current picture, which OK stores, and its neighbours.
    QString currPicPath() const { return m_picturePaths.value(m_currentIndex); }
    bool leftIsValid() const { return m_currentIndex > 0; }
    bool rightIsValid() const { return m_currentIndex < m_picturePaths.size() - 1; }
    bool previous();
    bool next();

signals:
    void backKey_click();
    void totalChanged();
    void curr_pic_path(const QString &path);
    void showWallpaperConf();
    void SaveWallpaper(const QString &path);
    void saveWallpaper(const QString &suffix, int size);

public slots:
    void onUpdateData();
    void onLoadFinish();
    void stopTimeOut() { m_backTimer.stop(); }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void itemClicked(const QModelIndex &index);
    void onReturnClicked();
    void onlyShowLocalWallpaper();
    void prepareLocalWallPaper();
    QString toUserName(const QString &fileName) const;
    /// Removes a link, never what it points to.
    bool deleteDirectory(const QString &path);

    // The list offers no pictures from a USB disk.
    void onFilterCompleted() {}
    void onUsbStateChanged(bool /*attached*/) {}
    void prepareWallpaperList() {}
    void onMediaItemsDestory() {}
    bool readImageFile(const QString & /*path*/) { return false; }
    bool copyFileToPath(const QFileInfo & /*src*/, int /*index*/) { return false; }
    QString getCustomWallpaperPath(int /*index*/) { return {}; }

private:
    void init();
    void initList();
    void appendRow(const cm::MediaItem &media);
    void deleteRowItems();
    void revealList();
    void refreshView();
    int chosenId() const;
    void applyChoice();

    std::unique_ptr<Ui::c20_027_wallpaper_list> m_ui;
    FilelistModel *m_model = nullptr;
    cm::ListviewScroller *m_scroller = nullptr;
    Waiting *m_waiting = nullptr;
    std::vector<std::unique_ptr<cm::MediaItem>> m_mediaItems;
    QStringList m_picturePaths; // By row.
    int m_currentIndex = 0;     // -1 while no row is checked.
    QTimer m_backTimer;
    bool m_running = false;
    bool m_firstBuild = true;
    QMutex m_mutex;
};

} // namespace settings
