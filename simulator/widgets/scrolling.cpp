#include "platform/scrolling.h"

#include "simulator/widgets/dragscroller.h"

#include <QCoreApplication>
#include <QListView>
#include <QMouseEvent>
#include <QScrollArea>

#include <utility>

namespace cm {
namespace {

/// Puts a bar back in its place when it returns to its first parent from a scroll area, whose
/// layout has moved it. A child of the bar.
class PlaceKeeper : public QObject
{
public:
    explicit PlaceKeeper(QWidget *bar)
        : QObject(bar)
        , m_home(bar->parent())
    {
        bar->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ParentChange)
            return false;
        auto *bar = static_cast<QWidget *>(watched);
        if (bar->parent() != m_home)
            m_place = bar->geometry();
        else if (m_place.isValid())
            bar->setGeometry(m_place);
        return false;
    }

private:
    const QObject *m_home;
    QRect m_place;
};

/// A hidden area puts off working out how far it can scroll.
void updateRange(QScrollArea *area)
{
    area->ensurePolished();
    // Range, bars and viewport depend on each other, and each pass settles one of them.
    constexpr int Passes = 3;
    QEvent request(QEvent::LayoutRequest);
    for (int pass = 0; pass < Passes; ++pass)
        QCoreApplication::sendEvent(area, &request);
}

} // namespace

struct ScrollManage::Private {
    QPointer<QScrollArea> area;
    sim::DragScroller scroller{area};
};

// The simulated host neither overshoots nor scrolls sideways.
ScrollManage::ScrollManage(QScrollArea *area, bool /*overshoot*/, bool /*horizontal*/)
    : d(new Private{area})
{}

ScrollManage::~ScrollManage() = default;

void ScrollManage::scrollToPos(QPoint position, bool animated)
{
    if (!d->area)
        return;
    const bool visible = d->area->isVisible();
    if (!visible)
        updateRange(d->area);
    if (animated && visible)
        d->scroller.glideTo(position.y());
    else
        d->scroller.jumpTo(position.y());
}

struct ListviewScroller::Private {
    QPointer<QListView> list;
    sim::DragScroller scroller{list};
    QPointer<QItemSelectionModel> givenSelection{};
    QPersistentModelIndex pressedRow{};

    QItemSelectionModel *selection() const
    {
        return givenSelection ? givenSelection.data() : list->selectionModel();
    }

    QModelIndex rowUnder(const QMouseEvent &event) const
    {
        const bool touches = event.button() == Qt::LeftButton && list->isEnabled()
                             && list->viewport()->rect().contains(event.pos());
        return touches ? list->indexAt(event.pos()) : QModelIndex();
    }

    void press(const QModelIndex &row)
    {
        pressedRow = row;
        if (selection())
            selection()->select(row, QItemSelectionModel::ClearAndSelect);
    }

    QModelIndex letGo()
    {
        if (pressedRow.isValid() && selection())
            selection()->clearSelection();
        return std::exchange(pressedRow, {});
    }
};

ListviewScroller::ListviewScroller(QListView *list, QWidget *page)
    : QObject(page)
    , d(new Private{list})
{
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->viewport()->installEventFilter(this);
}

ListviewScroller::~ListviewScroller() = default;

void ListviewScroller::setSelectModel(QItemSelectionModel *selection)
{
    d->givenSelection = selection;
}

void ListviewScroller::setItemHeight(int height)
{
    if (d->list && height > 0)
        d->list->verticalScrollBar()->setSingleStep(height);
}

// The view itself sees no touch: it would select, edit and scroll in its own way.
bool ListviewScroller::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        d->press(d->rowUnder(*static_cast<QMouseEvent *>(event)));
        return true;
    case QEvent::MouseMove:
        return true;
    case QEvent::MouseButtonRelease:
        if (const QModelIndex row = d->letGo();
            row.isValid() && row == d->rowUnder(*static_cast<QMouseEvent *>(event)))
            emit clicked(row);
        return true;
    case QEvent::Hide:
        d->letGo();
        return false;
    default:
        return false;
    }
}

ScrollBar::ScrollBar(QWidget *parent, QRect rect, int /*type*/)
    : QScrollBar(Qt::Vertical, parent)
{
    setGeometry(rect);
    new PlaceKeeper(this);
}

ZemScrollBar::ZemScrollBar(QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
{
    new PlaceKeeper(this);
}

} // namespace cm
