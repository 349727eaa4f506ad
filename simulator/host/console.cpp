#include "simulator/host/console.h"

#include "simulator/unit/unit.h"

#include <QGuiApplication>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace sim {
namespace {

constexpr int LongestLine = 1024 * 1024;

// Then there is nothing to close but the input.
bool hasNoWindow()
{
    return QStringList{"offscreen", "minimal"}.contains(QGuiApplication::platformName());
}

} // namespace

Console::Console(Host &host)
    : m_host(host)
    , m_input(STDIN_FILENO, QSocketNotifier::Read)
{
    connect(&m_input, &QSocketNotifier::activated, this, &Console::readInput);
    // A line's answer follows the services' answers to it, and the events that those post.
    connect(&unit(), &Unit::answered, this, [this] {
        auto outcome = std::exchange(m_awaiting, std::nullopt);
        if (!outcome)
            return;
        if (const QString failure = unit().takeFailure(); !failure.isEmpty())
            outcome->answer = "error: " + failure;
        QTimer::singleShot(0, Qt::PreciseTimer, this, [this, outcome] { answer(*outcome); });
    });
}

void Console::readInput()
{
    char chunk[4096];
    const ssize_t size = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (size > 0) {
        take(chunk, int(size));
    } else if (size == 0 || (errno != EINTR && errno != EAGAIN)) {
        m_inputEnded = true;
        if (!m_unread.isEmpty())
            m_unread += '\n';
    }
    runNextLine();
}

// A line that is too long is never held whole: input that never ends would not fit.
void Console::take(const char *bytes, int size)
{
    if (m_dropping) {
        const auto *end = static_cast<const char *>(std::memchr(bytes, '\n', size));
        m_dropping = !end;
        if (m_dropping)
            return;
        size -= int(end + 1 - bytes);
        bytes = end + 1;
    }
    m_unread.append(bytes, size);
}

void Console::runNextLine()
{
    const int end = m_unread.indexOf('\n', m_searched);
    if (end > LongestLine || (end < 0 && m_unread.size() > LongestLine)) {
        m_dropping = end < 0;
        m_unread.remove(0, end < 0 ? m_unread.size() : end + 1);
        m_searched = 0;
        answer({"error: expected a line of at most 1 MiB"});
        return;
    }
    m_searched = end < 0 ? m_unread.size() : 0;
    m_input.setEnabled(end < 0 && !m_inputEnded);
    if (end < 0 && m_inputEnded && hasNoWindow())
        QCoreApplication::quit();
    if (end < 0)
        return;

    const QByteArray line = m_unread.left(end);
    m_unread.remove(0, end + 1);
    // A NUL would end the text there, and the rest of the line would go unread.
    const Outcome outcome = line.contains('\0')
                                ? Outcome{"error: expected a line without a NUL character"}
                                : runCommand(m_host, QString::fromUtf8(line));

    // Even without a wait this follows the events that the line has caused to be posted.
    QTimer::singleShot(outcome.waitMs, Qt::PreciseTimer, this,
                       [this, outcome] { answer(outcome); });
}

void Console::answer(const Outcome &outcome)
{
    if (unit().isAnswering()) {
        m_awaiting = outcome;
        return;
    }
    printLine(outcome.answer);
    if (outcome.quit)
        QCoreApplication::quit();
    else
        runNextLine();
}

} // namespace sim
