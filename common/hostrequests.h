#pragma once

#include "platform/events.h"

#include <QCoreApplication>

namespace settings {

/// What both coordinates of a touch event hold when it stands for a request.
constexpr int NoCoordinate = -1;

/// The host acts once control is back in the event loop.
inline void postTouch(Qx::Touch request)
{
    QCoreApplication::postEvent(QCoreApplication::instance(),
                                new TouchEvent(request, NoCoordinate, NoCoordinate));
}

/// The host has acted when this returns.
inline void sendTouch(Qx::Touch request)
{
    TouchEvent event(request, NoCoordinate, NoCoordinate);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

inline void sendTask(Qx::TaskEvt task)
{
    TaskEvent event(task);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

inline void postStatusBarOption(StatusBarOption option)
{
    QCoreApplication::postEvent(QCoreApplication::instance(), new StatusBarOptionEvent(option));
}

} // namespace settings
