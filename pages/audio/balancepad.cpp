/*
 * Turns a finger's place on the pad into a balance and a fader value, and draws the knob. Press
 * and move share one path: updateValue() stores the pair and balanceFaderChanged reports it. The
 * release stores the pair once more and hands it to the audio service. The knob stays where it was
 * drawn until the owner calls updatePos(), which works back from the values to pixels.
 */
#include "pages/audio/balancepad.h"

#include "common/beep.h"
#include "common/log.h"

#include <QMouseEvent>
#include <QPainter>

namespace audiosetting {
namespace {

constexpr int PixelsPerStep = 7;
constexpr int KnobReach = 112; // From the centre to the last step.

int limited(int value) { return qBound(-MaxBalanceFader, value, MaxBalanceFader); }

// Both offsets are from the pad's centre.
int valueAt(int fingerOffset) { return limited(qRound(double(fingerOffset) / PixelsPerStep)); }
// The product comes first, as 112 / 15 alone would be cut to 7: the value 7 gives 784 / 15 = 52,
// and -7 gives -52.
int knobOffset(int value) { return KnobReach * limited(value) / MaxBalanceFader; }

} // namespace

// The corners are worked out from m_center and the picture sizes, so the class must go on
// declaring those before the corners.
balanceFaderControl::balanceFaderControl(QWidget *parent, QRect rect)
    : QSlider(parent)
    , imageCircle(":/narv_q7uw_settingicon_ext/locator.png")
    , m_center(rect.width() / 2, rect.height() / 2)
    , m_verticalLineCorner(m_center.x(), (rect.height() - m_verticalLine.height()) / 2)
    , m_horizontalLineCorner((rect.width() - m_horizontalLine.width()) / 2, m_center.y())
    , m_knobCorner(m_center.x() - imageCircle.width() / 2, m_center.y() - imageCircle.height() / 2)
{
    setGeometry(rect);
}

void balanceFaderControl::updateValue(QPoint pos)
{
    m_valueX = valueAt(pos.x() - m_center.x());
    // y grows downwards but the fader upwards: 24 pixels above the centre give 24 / 7, rounded to
    // 3.
    m_valueY = valueAt(m_center.y() - pos.y());
}

void balanceFaderControl::updatePos()
{
    circlePos = m_center + QPoint(knobOffset(m_valueX), -knobOffset(m_valueY));

    const int left = circlePos.x() - imageCircle.width() / 2 + 1;
    LOG_DEBUG << "circlePos.x() - imageCircle.width()/2 + 1" << left;
    setcircleX(left);

    const int top = circlePos.y() - imageCircle.height() / 2;
    LOG_DEBUG << "circlePos.y() - imageCircle.height()/2" << top;
    setcircleY(top);

    update();
}

void balanceFaderControl::mousePressEvent(QMouseEvent *event)
{
    settings::mcuBeep();
    // Reports the values at once, so that a tap without a move counts too.
    mouseMoveEvent(event);
}

void balanceFaderControl::mouseMoveEvent(QMouseEvent *event)
{
    updateValue(event->pos());
    emit balanceFaderChanged(m_valueX, m_valueY);
}

void balanceFaderControl::mouseReleaseEvent(QMouseEvent *event)
{
    updateValue(event->pos());
    kmaudio::AudioService::instance()->setBalanceFader(m_valueX, m_valueY, true);
}

void balanceFaderControl::paintEvent(QPaintEvent *) { updateLabel(); }

void balanceFaderControl::updateLabel()
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);
    painter.drawPixmap(m_horizontalLineCorner, m_horizontalLine);
    painter.drawPixmap(m_verticalLineCorner, m_verticalLine);
    painter.drawPixmap(m_knobCorner, imageCircle);
}

} // namespace audiosetting
