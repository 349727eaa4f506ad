#pragma once

#include <QTimer>

namespace settings {

/// Whether a slider's value is to be applied now: once per interval while the finger moves, and
/// always when it lifts. The timer is single-shot and only tells whether an interval is running.
inline bool passesThrottle(QTimer &timer, bool moving, int intervalMs)
{
    if (!moving) {
        timer.stop();
        return true;
    }
    if (timer.isActive())
        return false;
    timer.start(intervalMs);
    return true;
}

} // namespace settings
