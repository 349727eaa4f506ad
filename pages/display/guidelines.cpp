/*
 * Turns raw coordinates into guide points, limits a point that has been moved, and extends the
 * sides for drawing. clampedPoint expects the new position to be in the points already and tests
 * it against the other end of the same side.
 */
#include "pages/display/guidelines.h"

#include <cmath>

namespace settings {
namespace {

constexpr int MinX = 35;
constexpr int MaxX = 970;
constexpr int MinY = 150;
constexpr int MaxY = 550;
constexpr int MinSideHeight = 10;
constexpr float TopExtensionLength = 50;

// Far off the screen, yet near enough for no sum or product of coordinates to overflow.
constexpr int FarthestCoordinate = 10000;

int sane(int coordinate) { return qBound(-FarthestCoordinate, coordinate, FarthestCoordinate); }

// Loaded points can make the two limits cross, so it matters which of them is tested first.
int atMostElseAtLeast(int value, int high, int low)
{
    // The upper limit wins if the two cross: with high 140 and low 150, a value of 145 gives 140.
    return value >= high ? high : qMax(value, low);
}
int atLeastElseAtMost(int value, int low, int high)
{
    return value <= low ? low : qMin(value, high);
}

int clampedY(const GuidePoints &points, GuidePoint moved)
{
    const int y = points[moved].y();
    switch (moved) {
    case LeftUp:
        // With LeftDown at y 300 the range is 150 to 290, so 295 becomes 290 and 100 becomes 150.
        return atMostElseAtLeast(y, points[LeftDown].y() - MinSideHeight, MinY);
    case LeftDown:
        return atMostElseAtLeast(y, MaxY, points[LeftUp].y() + MinSideHeight);
    case RightUp:
        return atMostElseAtLeast(y, points[RightDown].y() - MinSideHeight, MinY);
    default:
        return atLeastElseAtMost(y, points[RightUp].y() + MinSideHeight, MaxY);
    }
}

} // namespace

GuidePoints toGuidePoints(const int *coordinates)
{
    GuidePoints points;
    for (int i = 0; i < GuidePointCount; ++i)
        points[i] = QPoint(sane(coordinates[2 * i]), sane(coordinates[2 * i + 1]));
    return points;
}

QPoint clampedPoint(const GuidePoints &points, GuidePoint moved, int rightMinX, int leftMaxX)
{
    const int x = points[moved].x();
    // Relies on the order of GuidePoint, in which both left points come before RightUp.
    return {moved < RightUp ? atMostElseAtLeast(x, rightMinX, MinX)
                            : atLeastElseAtMost(x, leftMaxX, MaxX),
            clampedY(points, moved)};
}

QVector2D topExtension(QPoint top, QPoint bottom)
{
    const float xt = top.x(), yt = top.y(), xb = bottom.x(), yb = bottom.y();
    // Also catches two equal points, whose length of 0 would be a divisor below.
    if (top.x() == bottom.x())
        return {xt, yt - TopExtensionLength};

    const float length = std::sqrt((xt - xb) * (xt - xb) + (yt - yb) * (yt - yb));
    const float extended = length + TopExtensionLength;
    // For a top at (300, 200) and a bottom at (270, 240) the length is 50 and extended is 100,
    // which gives (330, 160).
    return {extended * (xt - xb) / length + xb, yb - extended * (yb - yt) / length};
}

QVector2D bottomExtension(QPoint top, QPoint bottom)
{
    const float xt = top.x(), yt = top.y(), xb = bottom.x(), yb = bottom.y();
    if (top.x() == bottom.x())
        return {xt, MaxY};
    if (top.y() == bottom.y())
        return {xb, yb};
    // A top at (300, 200) and a bottom at (200, 400) reach y 550 at x = (150 * 300 - 350 * 200) /
    // -200 = 125. The level side left above, because it would divide by zero here.
    return {((MaxY - yb) * xt - (MaxY - yt) * xb) / (yt - yb), MaxY};
}

} // namespace settings
