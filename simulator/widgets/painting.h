#pragma once

#include <QFont>
#include <QPixmap>

class QAbstractButton;
class QPainter;

namespace sim {

/// Of a slider's track and of a scroll bar.
constexpr int TrackThickness = 6;

/// Fills a rectangle whose short sides are half circles: a bar or, if it is square, a disc.
void fillPill(QPainter &painter, const QRectF &rect, const QColor &color);
void fillRounded(QPainter &painter, const QRectF &rect, qreal radius, const QColor &color);

QPixmap dimmed(const QPixmap &picture);

/// The picture of a key's icon that goes with the key's state, at the size it was made in.
QPixmap keyPicture(const QAbstractButton &key);

/// The key's font, made smaller if its text would not fit.
QFont fittedFont(const QAbstractButton &key);

/// Writes a key's text in its middle, so that it fits.
void drawKeyText(QPainter &painter, const QAbstractButton &key);

} // namespace sim
