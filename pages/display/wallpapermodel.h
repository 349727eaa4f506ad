#pragma once

#include "common/setting.h"

#include <QStandardItemModel>

namespace settings {

/// The built-in wallpapers. A wallpaper's id is its position here.
constexpr const char *LocalWallPaperPaths[] = {
    ":/pelo_icon/wallpaper_brisel_1.png", ":/pelo_icon/wallpaper_tovala_2.png",
    ":/pelo_icon/wallpaper_tovala_3.png", ":/pelo_icon/wallpaper_tovala_4.png",
    ":/pelo_icon/wallpaper_tovala_5.png", ":/pelo_icon/wallpaper_tovala_6.png",
};

constexpr Setting<int> storedWallpaper{"wallpaper_id", 1};

/// -1 for any path but a built-in wallpaper's.
int wallpaperId(const QString &path);

/// The rows of the wallpaper list, a child of it. The check mark goes by a wallpaper's id, which
/// is not its row if a picture before it was left out.
class FilelistModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Role { WallpaperPathRole = Qt::UserRole + 1, WallpaperThumbRole, WallpaperTypeRole };

    explicit FilelistModel(QObject *parent);

    /// Puts the check mark on the stored wallpaper.
    void updateCheckedItem() { m_checkedId = storedWallpaper.read(); }
    void setCheckedId(int id) { m_checkedId = id; }
    int checkedId() const { return m_checkedId; }
    /// -1 if the checked wallpaper has no row.
    int checkedRow() const;

    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    bool isChecked(const QStandardItem *row) const;

    int m_checkedId = 0;
};

} // namespace settings
