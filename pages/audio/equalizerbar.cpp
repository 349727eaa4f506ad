/*
 * Turns the height of a touch into a level and draws the bar for it. A touch runs through
 * point2Level() and setBarLevel(), which asks for a repaint, and then the signal goes out.
 * Painting runs the other way, from the level to a y through level2Point(). The level is stored
 * before the signal, so a receiver may set another one and that one stays.
 */
#include "pages/audio/equalizerbar.h"

#include "common/log.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace cm {
namespace {

constexpr QRgb FillColor = 0xFF0094DE;

constexpr unsigned MaxCenterPoints = 25;
constexpr unsigned MaxBorderPoints = 24;
constexpr unsigned PointsKeptOfTooMany = 24;

// The points are copied, so the caller's array need not outlive the call. Of 25 borders 24 are
// kept, enough to part 25 levels: a y past the last border gives level 24.
std::vector<int> copyPoints(const int *points, unsigned count, unsigned maxCount)
{
    return std::vector<int>(points, points + (count > maxCount ? PointsKeptOfTooMany : count));
}

} // namespace

SliderBarWidget::SliderBarWidget(QWidget *parent)
    : QWidget(parent)
{}

SliderBarWidget::~SliderBarWidget() { LOG_DEBUG; }

void SliderBarWidget::setCenterPoint(const int *points, unsigned int count)
{
    m_centerPoints = copyPoints(points, count, MaxCenterPoints);
}

void SliderBarWidget::setBorderPoint(const int *points, unsigned int count)
{
    m_borderPoints = copyPoints(points, count, MaxBorderPoints);
}

void SliderBarWidget::setBarLevel(int level)
{
    m_level = level;
    update();
}

int SliderBarWidget::level2Point(int level) const
{
    if (level >= 0 && level < int(m_centerPoints.size()))
        return m_centerPoints[level];
    return m_centerPoints.empty() ? 0 : m_centerPoints.front();
}

int SliderBarWidget::point2Level(int y) const
{
    // With borders at 10, 18 and 23, a y of 9 gives level 0 and a y of 10 already level 1. The
    // borders must rise; without them the level is 0.
    const auto below = std::find_if(m_borderPoints.begin(), m_borderPoints.end(),
                                    [y](int border) { return border > y; });
    return int(below - m_borderPoints.begin());
}

void SliderBarWidget::mousePressEvent(QMouseEvent *event)
{
    LOG_DEBUG << event->y();
    mouseMoveEvent(event);
}

void SliderBarWidget::mouseMoveEvent(QMouseEvent *event)
{
    setBarLevel(point2Level(event->y()));
    emit press(m_id, m_level);
}

void SliderBarWidget::mouseReleaseEvent(QMouseEvent *event)
{
    setBarLevel(point2Level(event->y()));
    emit release(m_id, m_level);
}

void SliderBarWidget::paintEvent(QPaintEvent *)
{
    if (!m_image)
        return;

    // The table may reach below the strip, where the handle would be lost from sight.
    const int y = qMin(level2Point(m_level), height() - m_image->height() / 2);
    const int x = qFloor((m_image->width() - m_barWidth) / 2.0);
    const int middle = height() / 2;

    QPainter painter(this);
    painter.setBrush(QColor(FillColor));
    // The fill joins handle and middle on either side: with the middle at 131, a y of 54 fills 77
    // pixels down from 54, and a y of 191 fills 60 down from 131.
    painter.drawRect(x, qMin(y, middle), m_barWidth, qAbs(y - middle));
    LOG_DEBUG << y << m_barWidth;
    painter.drawImage(0, y, *m_image);
}

} // namespace cm
