#pragma once

#include <QDateTime>

// The unit's clocks hold the wall-clock time of the chosen zone, and call it UTC.
namespace settings {

enum class Seconds { Keep, Zero };

QDateTime currentClock();

/// Sets the system clock, the host's clock and the MCU's, and blocks until the commands have ended.
/// The host is given the seconds in either case.
void setAllClocks(const QDateTime &dateTime, Seconds seconds);

void setHostClock(const QDateTime &dateTime);
void setMcuClock(const QDateTime &dateTime, int timeFormat);

} // namespace settings
