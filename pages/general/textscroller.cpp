/*
 * Gives a scroll area kinetic scrolling by dragging, through the QScroller that Qt keeps for that
 * widget.
 */
#include "pages/general/textscroller.h"

#include <QAbstractScrollArea>
#include <QScroller>

namespace settings {

Scroller::Scroller(QAbstractScrollArea *target, bool overshoot)
    : m_target(target)
{
    Q_ASSERT(m_target != NULL); // NOLINT(modernize-use-nullptr): the log quotes it.
    m_scroller = QScroller::scroller(m_target);
    // Passing true leaves Qt's default overshoot policy in place; it does not force overshoot on.
    if (!overshoot)
        setOvershootEnable(false);
    QScroller::grabGesture(m_target, QScroller::LeftMouseButtonGesture);
}

void Scroller::setOvershootEnable(bool on)
{
    const QVariant policy = QVariant::fromValue(on ? QScrollerProperties::OvershootAlwaysOn
                                                   : QScrollerProperties::OvershootAlwaysOff);
    // Starts from default properties, so each call also resets any other scrolling property set on
    // this scroller before.
    QScrollerProperties properties;
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, policy);
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, policy);
    m_scroller->setScrollerProperties(properties);
}

} // namespace settings
