#pragma once

#include <QModelIndex>
#include <QScrollBar>
#include <QWidget>

#include <memory>

class QItemSelectionModel;
class QListView;
class QScrollArea;

namespace cm {

/// Lets a finger scroll an area. It has no parent: whoever makes it deletes it.
class ScrollManage : public QObject
{
    Q_OBJECT

public:
    ScrollManage(QScrollArea *area, bool overshoot, bool horizontal);
    ~ScrollManage() override;

    /// Brings that point of the contents to the top, as far as they reach.
    void scrollToPos(QPoint position, bool animated);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

/// Lets a finger scroll a list, and reports taps on its rows. A child of `page`.
class ListviewScroller : public QObject
{
    Q_OBJECT

public:
    ListviewScroller(QListView *list, QWidget *page);
    ~ListviewScroller() override;

    /// The row under the finger is selected in this model while it is pressed.
    void setSelectModel(QItemSelectionModel *selection);
    void setItemHeight(int height);

signals:
    void clicked(const QModelIndex &index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

/// A vertical scroll bar at a fixed place in its parent.
class ScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    ScrollBar(QWidget *parent, QRect rect, int type);
};

/// The scroll bar of the media lists.
class BtScrollBar : public ScrollBar
{
    Q_OBJECT

public:
    using ScrollBar::ScrollBar;
};

/// The scroll bar of text views, which its owner places.
class ZemScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit ZemScrollBar(QWidget *parent);
};

/// A column of initials, for jumping through a long list. It chooses its own size.
class ZemSearchBar : public QWidget
{
    Q_OBJECT

public:
    ZemSearchBar(QWidget *parent, int type);
    ~ZemSearchBar() override;

signals:
    /// One letter, or "#".
    void selectValue(const QString &value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace cm
