#pragma once

#include <QPoint>
#include <QPointer>
#include <QVariantAnimation>

class QAbstractScrollArea;
class QMouseEvent;

namespace sim {

/// How far a finger moves before its touch is a drag and no longer a tap.
constexpr int DragThreshold = 10;

/// Scrolls an area up and down with a finger that comes down anywhere in it.
///
/// The touched widget gets the press at once. If the touch turns into a drag, the widget sees the
/// finger slide off it and lift, and hears no more. The area may die before this object.
class DragScroller : public QObject
{
public:
    explicit DragScroller(QAbstractScrollArea *area);

    void jumpTo(int position);
    void glideTo(int position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// Measures a finger's vertical speed, in pixels per millisecond.
    class Speedometer
    {
    public:
        void start(const QMouseEvent &press);
        void follow(const QMouseEvent &move);
        double speedAt(const QMouseEvent &release) const;

    private:
        int m_y = 0;
        ulong m_time = 0;
        double m_speed = 0;
    };

    enum class State { Idle, Pressed, Dragging };

    void setListening(bool listening);
    void press(QWidget *widget, const QMouseEvent &event);
    bool move(const QMouseEvent &event);
    bool release(const QMouseEvent &event);
    bool isScrollGesture(QPoint travel) const;
    void takeTouchAway();
    int position() const;
    void setPosition(int position);

    QPointer<QAbstractScrollArea> m_area;
    QPointer<QWidget> m_viewport;
    QPointer<QWidget> m_touched;
    State m_state = State::Idle;
    QPoint m_pressPoint; ///< On the screen, as the touched widget moves with the finger.
    int m_pressPosition = 0;
    Speedometer m_speedometer;
    QVariantAnimation m_glide;
};

} // namespace sim
