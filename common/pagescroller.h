#pragma once

#include "platform/scrolling.h"
#include "platform/station.h"

namespace settings {

/// Scrolls a page's list under the finger, and from stop to stop by the page keys. Only the keys
/// count the stops: a drag does not change where the next press leads. Its page owns it.
class PageScroller
{
public:
    enum class Stops { TopAndEnd, TopMiddleAndEnd };
    enum class Overshoot { No, Yes };

    PageScroller(QScrollArea *area, Stops stops, Overshoot overshoot = Overshoot::No);

    // Every page hears the page keys, so both do nothing while the list is not visible.
    void previous();
    void next();

private:
    void goToStop(int stop);

    QScrollArea *m_area;
    cm::ScrollManage m_scrollManage;
    int m_lastStop;
    int m_stop = 0;
};

/// Has the page keys call two slots of a page.
template <typename Page>
void followPageKeys(Page *page, void (Page::*previous)(), void (Page::*next)())
{
    const cm::V6TransferStation *station = cm::TransferFunction::instance()->getTS();
    QObject::connect(station, &cm::V6TransferStation::setupNextPage, page, next);
    QObject::connect(station, &cm::V6TransferStation::setupPrevPage, page, previous);
}

/// Gives the area a scroll bar that stands on the page, between the two page keys.
cm::ScrollBar *addScrollBar(QWidget *page, QScrollArea *area);

} // namespace settings
