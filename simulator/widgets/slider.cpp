/*
 * Turns touches on a horizontal slider into values and paints its track, knob and optional number.
 * A press is only remembered; a drag past the threshold, or a tap, goes through follow(), which
 * sets the value and emits valChanged() when it differs. Letting go of a slider that is down emits
 * valSave(), so listeners hear many changes but one end for each touch.
 */
#include "platform/slider.h"

#include "simulator/widgets/dragscroller.h"
#include "simulator/widgets/look.h"
#include "simulator/widgets/painting.h"
#include "simulator/widgets/slidertrack.h"

#include <QMouseEvent>
#include <QPainter>

#include <optional>

namespace settings {
namespace {

constexpr int KnobDiameter = 28;
constexpr int NumberMargin = 50; ///< What the number takes from the track.
constexpr int NumberWidth = 60;  ///< It is centred in this much, at the right edge.

// Uses the same sliderPosition() as the painting, so the knob lands under the finger. If the ends
// lay at 20 and 220 for values 0 to 100, an x of 70 would be a share of 0.25 and give 25. An x
// beyond the ends gives the minimum or maximum, and qMax() keeps a track without length from
// dividing by zero.
int valueAt(const QAbstractSlider &slider, int x)
{
    const int left = sim::sliderPosition(slider, slider.minimum());
    const int right = sim::sliderPosition(slider, slider.maximum());
    const double share = qBound(0.0, double(x - left) / qMax(1, right - left), 1.0);
    // Taken as double, because the difference of two ints may overflow.
    const double range = double(slider.maximum()) - slider.minimum();
    return int(slider.minimum() + qRound64(share * range));
}

/// The slider's track, from its start to `x`.
QRect trackUpTo(const QAbstractSlider &slider, int x)
{
    return QRect(sim::SliderTrackInset, (slider.height() - sim::TrackThickness) / 2,
                 x - sim::SliderTrackInset, sim::TrackThickness);
}

void follow(CustomSlider &slider, int x)
{
    // This comes before the comparison, so a touch that leaves the value as it was still ends with
    // valSave().
    slider.setSliderDown(true);
    const int value = valueAt(slider, x);
    if (value == slider.value())
        return;
    slider.setValue(value);
    // Emitted here alone, so a value set by the program does not look like the user's.
    emit slider.valChanged(value);
}

} // namespace

/// A press changes nothing yet, for it may be the start of scrolling the page. The slider is
/// "down" only once it follows the finger.
struct CustomSlider::Private {
    bool showsNumber = false;
    std::optional<int> pressX;

    void letGo(CustomSlider &slider)
    {
        pressX.reset();
        if (!slider.isSliderDown())
            return;
        // The slider is up before anyone hears of it, so a listener that hides or disables it does
        // not cause a second valSave().
        slider.setSliderDown(false);
        emit slider.valSave(slider.value());
    }
};

CustomSlider::CustomSlider(QWidget *parent, QRect rect, int type)
    : QAbstractSlider(parent)
    , d(std::make_unique<Private>())
{
    d->showsNumber = type == ValueSlider;
    setOrientation(Qt::Horizontal);
    setGeometry(rect);
    setContentsMargins(0, 0, d->showsNumber ? NumberMargin : 0, 0);
}

CustomSlider::~CustomSlider() = default;

bool CustomSlider::event(QEvent *event)
{
    if (event->type() == QEvent::Wheel) { // It scrolls the page instead.
        event->ignore();
        return false;
    }
    // The release may not arrive any more, so the touch ends here and its value is saved.
    if (event->type() == QEvent::Hide || event->type() == QEvent::EnabledChange)
        d->letGo(*this);
    return QAbstractSlider::event(event);
}

void CustomSlider::paintEvent(QPaintEvent *)
{
    const auto shade = [this](QColor color) { return isEnabled() ? color : sim::color::Disabled; };
    const QRectF track = trackUpTo(*this, contentsRect().width() - sim::SliderTrackInset);
    // As a QRectF its right edge is left plus width, exactly the position of the value, and the
    // knob is centred there.
    const QRectF filled = trackUpTo(*this, sim::sliderPosition(*this, value()));
    QRectF knob(0, 0, KnobDiameter, KnobDiameter);
    knob.moveCenter({filled.right(), track.center().y()});

    QPainter painter(this);
    sim::fillPill(painter, track, sim::color::Track);
    sim::fillPill(painter, filled, shade(sim::color::Accent));
    sim::fillPill(painter, knob, shade(sim::color::Text));
    if (d->showsNumber) {
        painter.setPen(shade(sim::color::Secondary));
        painter.drawText(QRect(width() - NumberWidth, 0, NumberWidth, height()), Qt::AlignCenter,
                         QString::number(value()));
    }
}

void CustomSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        d->pressX = event->x();
}

void CustomSlider::mouseMoveEvent(QMouseEvent *event)
{
    // Once the slider is down it follows each move, even back to where the press began.
    if (d->pressX && (isSliderDown() || qAbs(event->x() - *d->pressX) >= sim::DragThreshold))
        follow(*this, event->x());
}

void CustomSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A tap never crossed the threshold, so the knob jumps to it now. A release outside the slider
    // drops the tap.
    if (d->pressX && !isSliderDown() && rect().contains(event->pos()))
        follow(*this, event->x());
    d->letGo(*this);
}

} // namespace settings
