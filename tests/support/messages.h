/*
 * Puts a Qt message handler in place that appends each text to one list shared by the class, and
 * brings the former handler back on destruction.
 */
#pragma once

#include <QLoggingCategory>
#include <QStringList>

#include <mutex>

/// Collects the messages of all threads, with the debug log if asked, for as long as it exists.
class Messages
{
public:
    enum class Debug { Off, On };

    explicit Messages(Debug debug = Debug::Off)
        : m_debug(debug)
    {
        s_all.clear();
        if (m_debug == Debug::On)
            QLoggingCategory::setFilterRules("default.debug=true");
        // A Qt handler is a plain function pointer, so the lambda can capture nothing and needs
        // static members to write to.
        m_usual = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &message) {
                const std::lock_guard lock(s_mutex);
                s_all.append(message);
            });
    }

    ~Messages()
    {
        qInstallMessageHandler(m_usual);
        // This is the rule TEST_MAIN sets, not necessarily the one in force before.
        if (m_debug == Debug::On)
            QLoggingCategory::setFilterRules("default.debug=false");
    }

    Q_DISABLE_COPY(Messages)

    QStringList all() const
    {
        const std::lock_guard lock(s_mutex);
        return s_all;
    }

private:
    static inline std::mutex s_mutex;
    static inline QStringList s_all;
    Debug m_debug;
    QtMessageHandler m_usual = nullptr;
};
