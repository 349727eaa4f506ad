/*
 * Gives one wall-clock time to the system clock, the host's DateTimeManager and the MCU, and reads
 * the current time back from the host's. setAllClocks() goes through the two functions that set a
 * single clock, which callers can also use alone.
 */
#include "common/clock.h"

#include "common/settingkeys.h"
#include "platform/datetime.h"
#include "platform/mcu.h"

#include <QProcess>

namespace settings {
namespace {

void setSystemClock(const QDate &date, const QTime &time)
{
    const QString dateText = QString("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
    const QString timeText =
        QString("%1:%2:%3").arg(time.hour()).arg(time.minute()).arg(time.second());

    // The date has to go first: "date -s" with a date alone sets the time to midnight, which the
    // second command then corrects.
    QProcess::execute("date", QStringList{"-s", dateText});
    QProcess::execute("date", QStringList{"-s", timeText});
    QProcess::execute("hwclock", QStringList());
    QProcess::execute("sync", QStringList());
}

} // namespace

QDateTime currentClock()
{
    return kmdatetime::DateTimeManager::instance()->currentDateTime(Qt::UTC);
}

void setAllClocks(const QDateTime &dateTime, Seconds seconds)
{
    const int timeFormat = stored::timeFormat.read();
    // Zero takes off the seconds past the minute, so 10:15:42 becomes 10:15:00.
    const QDateTime applied =
        seconds == Seconds::Zero ? dateTime.addSecs(-dateTime.time().second()) : dateTime;

    setSystemClock(applied.date(), applied.time());
    setHostClock(dateTime);
    setMcuClock(applied, timeFormat);
}

void setHostClock(const QDateTime &dateTime)
{
    kmdatetime::DateTimeManager::instance()->setDateTime(dateTime, false);
}

void setMcuClock(const QDateTime &dateTime, int timeFormat)
{
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    mcu::McuService::instance()->syncDatetime(date.year(), date.month(), date.day(), time.hour(),
                                              time.minute(), time.second(), timeFormat);
}

} // namespace settings
