#pragma once

#include "platform/datetime.h"
#include "platform/scrolling.h"
#include "tests/support/touchscreen.h"

#include <QListView>

/// Takes "2024-03-05 09:05:00". The clock runs on from there.
inline void setClock(const QString &dateTime)
{
    kmdatetime::DateTimeManager::instance()->setDateTime(
        QDateTime::fromString(dateTime + 'Z', Qt::ISODate), false);
}

/// For the lines that carry a running clock's seconds: each is compared as far as it is given.
inline QStringList cutTo(const QStringList &beginnings, QStringList journal)
{
    for (int i = 0; i < qMin(beginnings.size(), journal.size()); ++i)
        journal[i].truncate(beginnings[i].size());
    return journal;
}

inline bool showsPicture(const QAbstractButton *key, const QString &path)
{
    const QPixmap picture(path);
    return key->icon().pixmap(picture.size()).toImage() == picture.toImage();
}

inline QListView *choiceList(TouchScreen &screen)
{
    return screen.find<QListView>("Lst_item_list_01");
}

inline QList<int> checkedRows(TouchScreen &screen)
{
    const QAbstractItemModel *model = choiceList(screen)->model();
    QList<int> rows;
    for (const QModelIndex &index :
         model->match(model->index(0, 0), Qt::CheckStateRole, int(Qt::Checked), -1))
        rows.append(index.row());
    return rows;
}

/// Reports a tap on a row without running the event loop, so that no timer can come in between.
inline void chooseRowAtOnce(TouchScreen &screen, int row)
{
    const QWidget *page = screen.find("stackedWidget_setting_list")->parentWidget();
    emit page->findChild<cm::ListviewScroller *>()->clicked(
        choiceList(screen)->model()->index(row, 0));
}
