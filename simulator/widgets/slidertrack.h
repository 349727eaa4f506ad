#pragma once

#include <QAbstractSlider>

namespace sim {

/// Leaves room for the knob at both ends of a slider's track.
constexpr int SliderTrackInset = 16;

/// The x, in the slider's own coordinates, at which its knob stands for `value`.
inline int sliderPosition(const QAbstractSlider &slider, int value)
{
    const int length = qMax(0, slider.contentsRect().width() - 2 * SliderTrackInset);
    const double range = double(slider.maximum()) - slider.minimum();
    const double share = range > 0 ? (double(value) - slider.minimum()) / range : 0;
    return SliderTrackInset + qRound(qBound(0.0, share, 1.0) * length);
}

} // namespace sim
