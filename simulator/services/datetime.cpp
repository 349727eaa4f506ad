#include "platform/datetime.h"

#include "simulator/services/service.h"

using sim::unit;

namespace kmdatetime {
namespace {

constexpr char OffsetKey[] = "clockOffsetMs";

// This machine's local time, in the UTC fields that the unit keeps its wall-clock time in.
QDateTime wallClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date(), now.time(), Qt::UTC};
}

} // namespace

DateTimeManager *DateTimeManager::instance() { return sim::single<DateTimeManager>(); }

QDateTime DateTimeManager::currentDateTime(Qt::TimeSpec timeSpec)
{
    return wallClock()
        .addMSecs(unit().kept(OffsetKey, QString()).toLongLong())
        .toTimeSpec(timeSpec);
}

void DateTimeManager::setDateTime(const QDateTime &dateTime, bool notify)
{
    RECORD_CALL(dateTime, notify);
    unit().keep(OffsetKey, wallClock().msecsTo(dateTime));
    emit unit().clockChanged();
}

QDateTime DateTimeManager::getCarplayTime() { return wallClock(); }

} // namespace kmdatetime
