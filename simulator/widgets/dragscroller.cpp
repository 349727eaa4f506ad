/*
 * Watches the mouse events of the whole application while the viewport is visible, and turns a
 * vertical drag that began inside it into scrolling. A touch goes from Idle to Pressed, and to
 * Dragging once it has moved far enough; until then the touched widget gets its events as usual.
 * From then on moves and the release are swallowed, and the scroll bar follows the finger. On
 * release the speedometer decides whether the area glides on. A new press, a jump or hiding the
 * viewport stops the glide.
 */
#include "simulator/widgets/dragscroller.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include <utility>

namespace sim {
namespace {

constexpr ulong SampleMs = 30;
constexpr ulong RestMs = 100; ///< A finger that was still for this long does not flick.
constexpr double SlowestFlick = 0.3;
constexpr double FastestFlick = 4;
constexpr int GlideMs = 600;
/// A cubic ease-out that starts at the finger's speed goes as far as the finger would in this time.
constexpr int GlideReachMs = GlideMs / 3;

} // namespace

void DragScroller::Speedometer::start(const QMouseEvent &press)
{
    m_y = press.globalY();
    m_time = press.timestamp();
    m_speed = 0;
}

void DragScroller::Speedometer::follow(const QMouseEvent &move)
{
    // Moves less than 30 ms after the last sample are left to add up, as a speed over so short a
    // time would jump about. For example, 12 pixels in 30 ms give 0.4.
    const ulong elapsed = move.timestamp() - m_time;
    if (elapsed < SampleMs)
        return;
    // The cast matters: an upward move is negative, and dividing it as an int by a ulong would
    // turn it into a huge positive number.
    m_speed = double(move.globalY() - m_y) / elapsed;
    m_y = move.globalY();
    m_time = move.timestamp();
}

double DragScroller::Speedometer::speedAt(const QMouseEvent &release) const
{
    const bool rested = release.timestamp() - m_time >= RestMs;
    return rested ? 0 : qBound(-FastestFlick, m_speed, FastestFlick);
}

DragScroller::DragScroller(QAbstractScrollArea *area)
    : m_area(area)
    , m_viewport(area->viewport())
{
    m_glide.setDuration(GlideMs);
    m_glide.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_glide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (m_glide.state() == QAbstractAnimation::Running) // It also reports being set up.
            setPosition(value.toInt());
    });
    // This filter stays while the viewport is hidden, to notice when it is shown again. It also
    // means that the viewport's own events can pass eventFilter() twice, so handling the same
    // event again must change nothing.
    m_viewport->installEventFilter(this);
    setListening(m_viewport->isVisible());
}

void DragScroller::jumpTo(int position)
{
    m_glide.stop();
    setPosition(position);
}

void DragScroller::glideTo(int target)
{
    // Stopped before the new ends are set, so that setting them does not move the area. A target
    // beyond the range does no harm, as the scroll bar limits each value.
    m_glide.stop();
    m_glide.setStartValue(position());
    m_glide.setEndValue(target);
    m_glide.start();
}

bool DragScroller::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && watched == m_viewport)
        setListening(type == QEvent::Show);

    // A touch is spontaneous only for the first widget that gets it, not for that one's parents.
    if (!event->spontaneous() || !watched->isWidgetType())
        return false;
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        press(static_cast<QWidget *>(watched), *static_cast<QMouseEvent *>(event));
        return false;
    case QEvent::MouseMove:
        return move(*static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease:
        return release(*static_cast<QMouseEvent *>(event));
    default:
        return false;
    }
}

/// Listening to the whole application catches every child of the area, also a disabled or new one.
void DragScroller::setListening(bool listening)
{
    if (listening) {
        qApp->installEventFilter(this);
        return;
    }
    qApp->removeEventFilter(this);
    m_glide.stop();
    m_state = State::Idle;
}

void DragScroller::press(QWidget *widget, const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton)
        return;
    // A left press anywhere in the application stops the glide, also one outside the area.
    m_glide.stop();
    const bool inArea = m_viewport && m_viewport->isEnabled() && m_viewport->isAncestorOf(widget);
    m_state = inArea ? State::Pressed : State::Idle;
    m_touched = widget;
    m_pressPoint = event.globalPos();
    m_pressPosition = position();
    m_speedometer.start(event);
}

bool DragScroller::move(const QMouseEvent &event)
{
    if (m_state == State::Idle || !(event.buttons() & Qt::LeftButton))
        return false;
    const QPoint travel = event.globalPos() - m_pressPoint;
    m_speedometer.follow(event);
    if (m_state == State::Pressed) {
        if (!isScrollGesture(travel))
            return false;
        m_state = State::Dragging;
        takeTouchAway();
    }
    // Counted from the press and not from the last move, so no error adds up: pressed at position
    // 200, a finger 15 pixels higher gives 215.
    setPosition(m_pressPosition - travel.y());
    return true;
}

bool DragScroller::release(const QMouseEvent &event)
{
    // Another button leaves the state alone. The left one always ends the touch, but its release
    // is kept from the widget only after a drag, so that a tap still clicks.
    if (event.button() != Qt::LeftButton || std::exchange(m_state, State::Idle) != State::Dragging)
        return false;
    const double speed = m_speedometer.speedAt(event);
    if (qAbs(speed) >= SlowestFlick)
        glideTo(position() - qRound(speed * GlideReachMs));
    return true;
}

bool DragScroller::isScrollGesture(QPoint travel) const
{
    const auto *slider = qobject_cast<QAbstractSlider *>(m_touched);
    // A slider keeps the touch while its handle is held or the finger goes at least as far
    // sideways as up or down: a travel of 12 across and 11 down stays with it.
    if (slider && (slider->isSliderDown() || qAbs(travel.x()) >= qAbs(travel.y())))
        return false;
    return qAbs(travel.y()) >= DragThreshold;
}

void DragScroller::takeTouchAway()
{
    if (!m_touched)
        return;
    // The point is far outside the widget, so a button that sees the release there does not click.
    // Both events are sent by the program and not spontaneous, so eventFilter() lets them through.
    const QPoint above(m_touched->mapFromGlobal(m_pressPoint).x(), -QWIDGETSIZE_MAX);
    QMouseEvent slideOff(QEvent::MouseMove, above, Qt::NoButton, Qt::LeftButton, {});
    QMouseEvent lift(QEvent::MouseButtonRelease, above, Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(m_touched, &slideOff);
    // Handling the first event may have deleted the widget, which clears the pointer.
    if (m_touched)
        QCoreApplication::sendEvent(m_touched, &lift);
}

int DragScroller::position() const { return m_area ? m_area->verticalScrollBar()->value() : 0; }

void DragScroller::setPosition(int position)
{
    if (m_area)
        m_area->verticalScrollBar()->setValue(position);
}

} // namespace sim
