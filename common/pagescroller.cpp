/*
 * Turns presses of the page keys into a stop number, and that number into a position for
 * ScrollManage, and attaches a scroll bar to a page's list.
 */
#include "common/pagescroller.h"

#include "common/log.h"
#include "common/widgets.h"

#include <QScrollArea>

namespace settings {
namespace {

constexpr int MiddleStopY = 410;
constexpr QRect ScrollBarRect(641, 149, 16, 277);

} // namespace

PageScroller::PageScroller(QScrollArea *area, Stops stops, Overshoot overshoot)
    : m_area(area)
    , m_scrollManage(area, overshoot == Overshoot::Yes, false)
    , m_lastStop(stops == Stops::TopAndEnd ? 1 : 2)
{
    keepFocusOffKeys(area);
}

void PageScroller::previous()
{
    if (m_area->isVisible())
        goToStop(qMax(m_stop - 1, 0));
    else
        LOG_DEBUG;
}

void PageScroller::next()
{
    if (m_area->isVisible())
        goToStop(qMin(m_stop + 1, m_lastStop));
}

void PageScroller::goToStop(int stop)
{
    const int endY = m_area->widget()->height();
    LOG_DEBUG << m_stop << endY;
    m_stop = stop;
    // With three stops, 0, 1 and 2 lead to y 0, 410 and the content's height; with two, stop 1 is
    // already the end. The height is read at each press, so the end follows a list whose length
    // has changed.
    const int y = stop == m_lastStop ? endY : stop * MiddleStopY;
    m_scrollManage.scrollToPos(QPoint(0, y), false);
}

cm::ScrollBar *addScrollBar(QWidget *page, QScrollArea *area)
{
    auto *bar = new cm::ScrollBar(page, ScrollBarRect, 0);
    attachScrollBar(area, bar, page);
    return bar;
}

} // namespace settings
