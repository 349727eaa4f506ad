/*
 * Gives choice lists their check marks and their scrolling. The model keeps no check state: data()
 * asks the subclass's isInForce() for the row in question, so the answer follows whatever the
 * subclass consults.
 */
#include "pages/general/choicelist.h"

#include "common/widgets.h"
#include "platform/scrolling.h"

#include <QListView>

namespace settings {

QVariant ChoiceModel::data(const QModelIndex &index, int role) const
{
    // Keeps isInForce() from seeing a row outside the list; an invalid index has row -1.
    if (index.row() < 0 || index.row() >= rowCount())
        return {};
    if (role == Qt::CheckStateRole)
        return int(isInForce(index.row()) ? Qt::Checked : Qt::Unchecked);
    return role == Qt::DisplayRole ? QStringListModel::data(index, role) : QVariant();
}

Qt::ItemFlags ChoiceModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
}

cm::ListviewScroller *makeScrollable(QListView *list, QScrollBar *bar, QWidget *page)
{
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    attachScrollBar(list, bar, page);

    auto *scroller = new cm::ListviewScroller(list, page);
    // The list needs its model before this call, since setting a model gives a view a new
    // selection model.
    scroller->setSelectModel(list->selectionModel());
    return scroller;
}

} // namespace settings
