/*
 * Answers a list view's questions about wallpapers from the path, thumbnail and type stored in its
 * items. The check mark is not stored in an item: data() works it out on request by turning the
 * row's path into an id and comparing that with the one checked id. Changing that id therefore
 * touches no item.
 */
#include "pages/display/wallpapermodel.h"

#include "common/tables.h"

namespace settings {
namespace {

constexpr QSize RowSize(550, 77);

} // namespace

int wallpaperId(const QString &path)
{
    // The search is linear and the match exact: ":/pelo_icon/wallpaper_tovala_3.png" is the third
    // entry and gives 2.
    for (int id = 0; hasRow(LocalWallPaperPaths, id); ++id) {
        if (path == LocalWallPaperPaths[id])
            return id;
    }
    return -1;
}

FilelistModel::FilelistModel(QObject *parent)
    : QStandardItemModel(parent)
{
    updateCheckedItem();
}

int FilelistModel::checkedRow() const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (isChecked(item(row)))
            return row;
    }
    return -1;
}

QVariant FilelistModel::data(const QModelIndex &index, int role) const
{
    // An index from another model, or an invalid one, finds no item and gets an empty answer.
    const QStandardItem *row = index.model() == this ? item(index.row(), index.column()) : nullptr;
    if (!row)
        return {};

    switch (role) {
    case Qt::DisplayRole:
    case WallpaperPathRole:
    case WallpaperTypeRole:
        return row->data(role);
    // The picture is kept under the thumbnail role, so the view's request for a decoration is
    // redirected to it.
    case Qt::DecorationRole:
        return row->data(WallpaperThumbRole);
    case Qt::SizeHintRole:
        return RowSize;
    case Qt::CheckStateRole:
        return int(isChecked(row) ? Qt::Checked : Qt::Unchecked);
    default:
        return {};
    }
}

Qt::ItemFlags FilelistModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
}

bool FilelistModel::isChecked(const QStandardItem *row) const
{
    return row && wallpaperId(row->data(WallpaperPathRole).toString()) == m_checkedId;
}

} // namespace settings
