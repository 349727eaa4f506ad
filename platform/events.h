#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QEvent>

namespace Qx {

enum EventType {
    EventKey = 1007,
    EventTouch = 1008,
    EventTask = 1009,
    EventStatusBarOption = 1015,
};

enum Touch : int {
    TouchHome = 1,
    TouchLeaveApp = 15,
    TouchAudioSettings = 16,
    TouchUpgrade = 18,
    TouchWifiDeviceList = 48,
    TouchCanBoxClose = 63,
    TouchIdlEnter = 70,
};

enum TaskEvt : int {
    TaskGuideLineEdit = 6,
};

} // namespace Qx

/// A request to the host, which picks it up at the application object.
template <typename T>
class SimpleEvent : public QEvent
{
public:
    SimpleEvent(Qx::EventType type, T value)
        : QEvent(static_cast<QEvent::Type>(type))
        , value(value)
    {}

    QByteArray data;
    T value;
};

/// Asks the host to open one of its screens, or to leave the application.
class TouchEvent : public SimpleEvent<Qx::Touch>
{
public:
    TouchEvent(Qx::Touch code, int arg1, int arg2)
        : SimpleEvent(Qx::EventTouch, code)
    {
        QDataStream stream(&data, QIODevice::WriteOnly);
        stream.setByteOrder(QDataStream::LittleEndian);
        stream << qint32(Qx::EventTouch) << qint32(code) << qint32(arg1) << qint32(arg2);
    }
};

/// Asks the host to prepare for a task.
class TaskEvent : public SimpleEvent<Qx::TaskEvt>
{
public:
    explicit TaskEvent(Qx::TaskEvt code)
        : SimpleEvent(Qx::EventTask, code)
    {}
};

/// Who answers the status bar's back arrow.
enum StatusBarOption {
    BackGoesToWindow = 0,
    BackGoesToPage = 1, ///< Through mem::SettingsUtil::backClicked().
};

/// Sets the StatusBarOption.
class StatusBarOptionEvent : public SimpleEvent<int>
{
public:
    explicit StatusBarOptionEvent(int option)
        : SimpleEvent(Qx::EventStatusBarOption, option)
    {}
};

/// A hardware key, as the host hands it to the window.
class KeyEvent : public QEvent
{
public:
    explicit KeyEvent(int key)
        : QEvent(static_cast<QEvent::Type>(Qx::EventKey))
        , m_key(key)
    {}

    int key() const { return m_key; }

private:
    int m_key;
};
