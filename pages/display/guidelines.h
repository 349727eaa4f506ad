#pragma once

#include <QPoint>
#include <QVector2D>

#include <array>

// The geometry of the parking guide lines, in pixels of the screen.
namespace settings {

enum GuidePoint { LeftUp, LeftDown, RightUp, RightDown, GuidePointCount };

/// By GuidePoint. The service expects two more points, which stay at the origin.
using GuidePoints = std::array<QPoint, GuidePointCount + 2>;

/// From x and y of each of the four points in turn.
GuidePoints toGuidePoints(const int *coordinates);

/// Where a point that has been moved comes to rest: on the lower part of the screen, a little apart
/// from the other end of its side, and no nearer to the other side than the given limit.
QPoint clampedPoint(const GuidePoints &points, GuidePoint moved, int rightMinX, int leftMaxX);

/// The point a little beyond the top of a side.
QVector2D topExtension(QPoint top, QPoint bottom);
/// Where a side crosses the lowest line that a point can reach. A level side is not extended.
QVector2D bottomExtension(QPoint top, QPoint bottom);

} // namespace settings
