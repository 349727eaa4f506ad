/*
 * Keeps each side of the guide as four points, its two ends and an extension beyond each, and
 * paints from them. Either setter works out the extensions at once and asks for a repaint, so
 * paintEvent does no geometry and shows the last points given. Both sides have to be set before
 * the lines between them mean anything.
 */
#include "pages/display/guidelineoverlay.h"

#include "pages/display/guidelines.h"

#include <QPainter>

namespace settings {
namespace {

constexpr int LineWidth = 3;
constexpr int DashOffset = 10;

// Drops the fraction instead of rounding: 120.9 becomes 120.
QPoint truncated(QVector2D point) { return {int(point.x()), int(point.y())}; }

void drawSide(QPainter &painter, QVector2D extTop, QPoint top, QPoint bottom, QVector2D extBottom)
{
    painter.setPen(QPen(Qt::yellow, LineWidth));
    painter.drawLine(truncated(extTop), top);
    painter.drawLine(top, bottom);
    painter.drawLine(bottom, truncated(extBottom));
}

void drawCrossLine(QPainter &painter, Qt::GlobalColor color, QPoint left, QPoint right)
{
    QPen pen(color, LineWidth, Qt::DashLine);
    pen.setDashOffset(DashOffset);
    painter.setPen(pen);
    painter.drawLine(left, right);
}

} // namespace

drawLine::drawLine(QWidget *parent)
    : QWidget(parent)
{}

void drawLine::setLeftPoint(const QPoint &top, const QPoint &bottom)
{
    m_leftTop = top;
    m_leftBottom = bottom;
    // The extensions depend on both ends, which is why a setter takes the pair and not one point.
    m_leftExtTop = topExtension(top, bottom);
    m_leftExtBottom = bottomExtension(top, bottom);
    update();
}

void drawLine::setRightPoint(const QPoint &top, const QPoint &bottom)
{
    m_rightTop = top;
    m_rightBottom = bottom;
    m_rightExtTop = topExtension(top, bottom);
    m_rightExtBottom = bottomExtension(top, bottom);
    update();
}

void drawLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawSide(painter, m_leftExtTop, m_leftTop, m_leftBottom, m_leftExtBottom);
    drawSide(painter, m_rightExtTop, m_rightTop, m_rightBottom, m_rightExtBottom);
    // Drawn after the sides, so the dashes lie on top where they meet the yellow.
    drawCrossLine(painter, Qt::green, m_leftTop, m_rightTop);
    drawCrossLine(painter, Qt::red, m_leftBottom, m_rightBottom);
}

} // namespace settings
