#pragma once

#include "platform/translator.h"

#include <QStringListModel>

class QListView;
class QScrollBar;

namespace cm {
class ListviewScroller;
}

// What the language list and the time-zone list have in common.
namespace settings {

/// The names in one of the host's tables, of which the one in force is checked.
class ChoiceModel : public QStringListModel
{
    Q_OBJECT

public:
    using QStringListModel::QStringListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

protected:
    virtual bool isInForce(int row) const = 0;

    template <typename Table>
    void loadNames(const Table &table)
    {
        QStringList names;
        for (const auto &row : table)
            names.append(Translator::translate(row.textId));
        setStringList(names);
    }
};

/// Lets a finger and a bar that stands on the page scroll a list, which has its model already. The
/// result reports taps on the rows, and is the page's child.
cm::ListviewScroller *makeScrollable(QListView *list, QScrollBar *bar, QWidget *page);

} // namespace settings
