#pragma once

#include <QDateTime>

namespace kmdatetime {

/// The unit's clock. Its UTC fields hold the wall-clock time of the chosen zone.
class DateTimeManager
{
public:
    static DateTimeManager *instance();

    QDateTime currentDateTime(Qt::TimeSpec timeSpec);
    void setDateTime(const QDateTime &dateTime, bool notify);
    /// The time that the projected phone reports.
    QDateTime getCarplayTime();
};

} // namespace kmdatetime
