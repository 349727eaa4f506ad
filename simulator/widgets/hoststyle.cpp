/*
 * Draws the widgets in the host's look and leaves to QCommonStyle what it does not change.
 * polish() prepares each widget: viewports become see-through, lists get their text colour, and
 * push buttons get this style as an event filter that paints them in place of their own paint
 * event. Scroll bars are drawn and measured from the same geometry, so what is seen and what
 * answers a touch stay in step. Most frames and the focus mark are left out.
 */
#include "simulator/widgets/hoststyle.h"

#include "simulator/widgets/look.h"
#include "simulator/widgets/painting.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOption>

#include <algorithm>

namespace sim {
namespace {

/// Narrow enough for a bar at the edge of a page's list to stay clear of the page keys.
constexpr int ScrollBarExtent = 10;
constexpr int ShortestHandle = 32;

bool isViewport(const QWidget *widget)
{
    // Null is allowed, as polish() also passes the parent of a widget that may have none.
    const auto *area = widget ? qobject_cast<QAbstractScrollArea *>(widget->parent()) : nullptr;
    return area && area->viewport() == widget;
}

/// Rows lie on the host's dark pictures, whatever text colour their page hands down.
void useHostTextColor(QWidget *list)
{
    QPalette palette = list->palette();
    palette.setColor(QPalette::Text, color::Text);
    list->setPalette(palette);
}

bool hasCaptionLabel(const QPushButton &key)
{
    // A widget without a parent is a window, so past this test the parent can be used. The labels
    // are the key's siblings, so both geometries are in the parent's coordinates.
    if (key.isWindow())
        return false;
    const auto labels = key.parent()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(labels.begin(), labels.end(), [&key](const QLabel *label) {
        return !label->isHidden() && !label->text().isEmpty()
               && key.geometry().contains(label->geometry().center());
    });
}

/// The forms' icon sizes are rough, so they only limit a picture that is too large for its key.
QSize shownSize(const QSize &picture, const QPushButton &key)
{
    // A picture keeps its size if it fits the key or the icon size. One of 80 by 80 on a key of
    // 100 by 60 with icons of 64 by 64 fits neither and shrinks to 64 by 64.
    const auto fits = [&picture](const QSize &room) { return picture.boundedTo(room) == picture; };
    if (fits(key.size()) || fits(key.iconSize()))
        return picture;
    return picture.scaled(key.iconSize(), Qt::KeepAspectRatio);
}

void paintKey(QPushButton &key)
{
    QPainter painter(&key);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap picture = keyPicture(key);
    const QSize size = shownSize(picture.size(), key);
    painter.drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, key.rect()),
                       picture);
    // A label lying on the key already shows a caption, and the key's own text would be drawn
    // under it a second time.
    if (!key.text().isEmpty() && !hasCaptionLabel(key))
        drawKeyText(painter, key);
}

bool isSeparator(const QStyleOption *option)
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    return frame && (frame->frameShape == QFrame::HLine || frame->frameShape == QFrame::VLine);
}

/// The stretch of a scroll bar between two distances from its start.
QRect stretch(const QStyleOptionSlider &bar, int from, int to)
{
    if (bar.orientation == Qt::Vertical)
        return {0, from, bar.rect.width(), to - from};
    return {from, 0, to - from, bar.rect.height()};
}

int handleLength(const QStyleOptionSlider &bar, int barLength)
{
    // The sum is made in double, as the distance between two int limits may not fit an int. With a
    // range of 0 to 300, a page of 100 and a bar of 200, the handle gets 200 * 100 / 400 = 50. A
    // range of 0 to 1900 would give 10, which is raised to 32, though never beyond the bar's
    // length.
    const double whole = double(bar.maximum) - bar.minimum + bar.pageStep;
    const int share = qRound(barLength * (bar.pageStep / qMax(whole, 1.0)));
    return qMin(qMax(share, ShortestHandle), barLength);
}

QRect scrollBarPart(const QStyleOptionSlider &bar, QStyle::SubControl part)
{
    const int length = bar.orientation == Qt::Vertical ? bar.rect.height() : bar.rect.width();
    const int handle = handleLength(bar, length);
    // The handle's start can move only over what the handle leaves free. In a bar of 200 with a
    // handle of 50, the middle of the range starts it at 75, so the parts are 0 to 75, 75 to 125
    // and 125 to 200.
    const int start = QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition,
                                                      length - handle, bar.upsideDown);
    switch (part) {
    case QStyle::SC_ScrollBarGroove:
        return stretch(bar, 0, length);
    case QStyle::SC_ScrollBarSubPage:
        return stretch(bar, 0, start);
    case QStyle::SC_ScrollBarSlider:
        return stretch(bar, start, start + handle);
    case QStyle::SC_ScrollBarAddPage:
        return stretch(bar, start + handle, length);
    // The arrow keys get an empty rectangle, so the groove takes the whole length.
    default:
        return {};
    }
}

/// The whole width of a bar answers the finger, but only a thin line of it is seen.
QRect thinPart(const QStyleOptionSlider &bar, QStyle::SubControl part)
{
    const QRect rect = scrollBarPart(bar, part);
    const QSize size = bar.orientation == Qt::Vertical ? QSize(TrackThickness, rect.height())
                                                       : QSize(rect.width(), TrackThickness);
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, rect);
}

void drawScrollBar(QPainter &painter, const QStyleOptionSlider &bar)
{
    fillPill(painter, thinPart(bar, QStyle::SC_ScrollBarGroove), color::Track);
    // With nothing to scroll, only the track is drawn.
    if (bar.maximum > bar.minimum)
        fillPill(painter, thinPart(bar, QStyle::SC_ScrollBarSlider), color::Secondary);
}

const QStyleOptionSlider *asScrollBar(QStyle::ComplexControl control, const QStyleOption *option)
{
    // Null also when the option is of another type, so that the callers fall back to QCommonStyle.
    return control == QStyle::CC_ScrollBar ? qstyleoption_cast<const QStyleOptionSlider *>(option)
                                           : nullptr;
}

} // namespace

void HostStyle::polish(QWidget *widget)
{
    // The second test catches the widget that a scroll area shows inside its viewport. Either one
    // would otherwise paint its background over what lies behind the list.
    if (isViewport(widget) || isViewport(widget->parentWidget()))
        widget->setAutoFillBackground(false);
    if (qobject_cast<QAbstractItemView *>(widget))
        useHostTextColor(widget);
    if (qobject_cast<QScrollBar *>(widget)) {
        // A scroll bar normally promises to paint all its pixels. Here only a thin line is
        // painted, so what is behind must be drawn first.
        widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
        widget->setContextMenuPolicy(Qt::NoContextMenu);
    }
    // A key with a style sheet would never ask drawControl(), so keys are painted from a filter.
    if (qobject_cast<QPushButton *>(widget))
        widget->installEventFilter(this);
}

bool HostStyle::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return false;
    // The cast holds because polish() installs this filter on push buttons only. Returning true
    // keeps the key's own paint event from drawing over the result.
    paintKey(*static_cast<QPushButton *>(watched));
    return true;
}

void HostStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                              QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    // These are dropped without a call to the base, so scroll areas, rows and focused widgets get
    // no frame or panel from here.
    case PE_Frame:
    case PE_FrameFocusRect:
    case PE_PanelItemViewRow:
    case PE_PanelScrollAreaCorner:
        break;
    default:
        QCommonStyle::drawPrimitive(element, option, painter, widget);
    }
}

void HostStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    // Frames drawn as horizontal or vertical lines serve as separators and are kept; other shaped
    // frames vanish.
    if (element != CE_ShapedFrame || isSeparator(option))
        QCommonStyle::drawControl(element, option, painter, widget);
}

void HostStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                   QPainter *painter, const QWidget *widget) const
{
    if (const auto *bar = asScrollBar(control, option))
        drawScrollBar(*painter, *bar);
    else
        QCommonStyle::drawComplexControl(control, option, painter, widget);
}

QRect HostStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                SubControl part, const QWidget *widget) const
{
    if (const auto *bar = asScrollBar(control, option))
        return scrollBarPart(*bar, part);
    return QCommonStyle::subControlRect(control, option, part, widget);
}

int HostStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                           const QWidget *widget) const
{
    switch (metric) {
    case PM_DefaultFrameWidth:
        return 0;
    case PM_ScrollBarExtent:
        return ScrollBarExtent;
    default:
        return QCommonStyle::pixelMetric(metric, option, widget);
    }
}

QPixmap HostStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap &picture,
                                       const QStyleOption *) const
{
    // Asked for when an icon has no picture of its own for a mode. The base would tint a selected
    // one; here only the disabled one changes.
    return mode == QIcon::Disabled ? dimmed(picture) : picture;
}

} // namespace sim
