/*
 * Chooses and makes the pictures of keys, and holds the helpers that fill shapes and fit captions.
 * keyPicture() looks in the key's icon for a picture made for the key's state; for a disabled or
 * pressed key without one, it falls back on the resting picture, which is dimmed or, unless the
 * key is too wide, brightened. A key whose icon has no picture at all gets a null pixmap.
 */
#include "simulator/widgets/painting.h"

#include "simulator/widgets/look.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPixmapCache>

namespace sim {
namespace {

constexpr QColor DimmingMask{0, 0, 0, 100};
constexpr QColor PressedGlow{255, 255, 255, 50};
/// Wider keys without a pressed picture are the backgrounds of rows, which do nothing.
constexpr int WidestGlowingKey = 300;
constexpr int CaptionPadding = 4;
constexpr int SmallestCaption = 10;

QPixmap blended(const QPixmap &picture, const QColor &color, QPainter::CompositionMode mode)
{
    // A painter cannot work on a null image, so a missing picture stays missing.
    if (picture.isNull())
        return picture;
    // Compositing needs an alpha channel, which the picture may lack.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(mode);
    painter.fillRect(image.rect(), color);
    // The painter must let go of the image before it is moved away.
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

/// The first of these pictures that the icon really has. QIcon::pixmap() would make one up.
QPixmap firstGiven(const QIcon &icon,
                   std::initializer_list<std::pair<QIcon::Mode, QIcon::State>> choices)
{
    for (const auto &[mode, state] : choices) {
        const QList<QSize> sizes = icon.availableSizes(mode, state);
        if (!sizes.isEmpty())
            return icon.pixmap(sizes.first(), mode, state);
    }
    return {};
}

QPixmap restingPicture(const QAbstractButton &key)
{
    // A checked key whose icon has no On picture looks like an unchecked one.
    if (key.isChecked()) {
        return firstGiven(
            key.icon(),
            {{QIcon::Active, QIcon::On}, {QIcon::Normal, QIcon::On}, {QIcon::Normal, QIcon::Off}});
    }
    return firstGiven(key.icon(), {{QIcon::Normal, QIcon::Off}, {QIcon::Normal, QIcon::On}});
}

QPixmap givenPicture(const QAbstractButton &key, QIcon::Mode mode)
{
    const QIcon::State state = key.isChecked() ? QIcon::On : QIcon::Off;
    return firstGiven(key.icon(), {{mode, state}, {mode, QIcon::Off}});
}

QPixmap disabledPicture(const QAbstractButton &key)
{
    const QPixmap given = givenPicture(key, QIcon::Disabled);
    return given.isNull() ? dimmed(restingPicture(key)) : given;
}

QPixmap pressedPicture(const QAbstractButton &key)
{
    if (QPixmap given = givenPicture(key, QIcon::Selected); !given.isNull())
        return given;
    if (key.width() > WidestGlowingKey)
        return restingPicture(key);
    // SourceAtop keeps the picture's own alpha, so the glow does not fill its transparent corners.
    return blended(restingPicture(key), PressedGlow, QPainter::CompositionMode_SourceAtop);
}

} // namespace

void fillPill(QPainter &painter, const QRectF &rect, const QColor &color)
{
    // A bar of 200 by 6 gets a radius of 3, a square of 28 a radius of 14, which makes it a disc.
    fillRounded(painter, rect, qMin(rect.width(), rect.height()) / 2, color);
}

void fillRounded(QPainter &painter, const QRectF &rect, qreal radius, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(rect, radius, radius);
    painter.restore();
}

QPixmap dimmed(const QPixmap &picture)
{
    // QPixmap::cacheKey() stands for the content, so a changed picture is dimmed anew.
    const QString key = QString("dimmed %1").arg(picture.cacheKey());
    QPixmap result;
    if (!QPixmapCache::find(key, &result)) {
        // DestinationIn keeps the colours and scales the alpha by that of the mask: 100 of 255
        // leaves about 39 percent.
        result = blended(picture, DimmingMask, QPainter::CompositionMode_DestinationIn);
        QPixmapCache::insert(key, result);
    }
    return result;
}

QPixmap keyPicture(const QAbstractButton &key)
{
    if (!key.isEnabled())
        return disabledPicture(key);
    return key.isDown() ? pressedPicture(key) : restingPicture(key);
}

QFont fittedFont(const QAbstractButton &key)
{
    const int room = key.width() - 2 * CaptionPadding;
    QFont font = key.font();
    // A key 100 wide has room for 92. The size falls point by point and stops at SmallestCaption,
    // even if the text is still too wide. A font set in pixels has a point size of -1 and stays as
    // it is.
    while (font.pointSize() > SmallestCaption
           && QFontMetrics(font).horizontalAdvance(key.text()) > room)
        font.setPointSize(font.pointSize() - 1);
    return font;
}

void drawKeyText(QPainter &painter, const QAbstractButton &key)
{
    painter.setFont(fittedFont(key));
    painter.setPen(key.isEnabled() ? color::Text : color::Disabled);
    painter.drawText(key.rect(), Qt::AlignCenter, key.text());
}

} // namespace sim
