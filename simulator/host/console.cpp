#include "simulator/host/console.h"

#include "simulator/host/commands.h"
#include "simulator/unit/journal.h"

#include <QCoreApplication>
#include <QTimer>

#include <cerrno>
#include <unistd.h>

namespace sim {

Console::Console(Host &host)
    : m_host(host)
    , m_input(STDIN_FILENO, QSocketNotifier::Read)
{
    connect(&m_input, &QSocketNotifier::activated, this, &Console::readInput);
}

void Console::readInput()
{
    char chunk[4096];
    const ssize_t size = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (size > 0) {
        m_unread.append(chunk, int(size));
    } else if (size == 0 || (errno != EINTR && errno != EAGAIN)) {
        m_inputEnded = true;
        if (!m_unread.isEmpty())
            m_unread += '\n';
    }
    runNextLine();
}

void Console::runNextLine()
{
    const int end = m_unread.indexOf('\n', m_searched);
    m_searched = end < 0 ? m_unread.size() : 0;
    m_input.setEnabled(end < 0 && !m_inputEnded);
    if (end < 0)
        return;

    const QString line = QString::fromUtf8(m_unread.left(end));
    m_unread.remove(0, end + 1);
    const Outcome outcome = runCommand(m_host, line);

    // Even without a wait this follows the events that the line has caused to be posted.
    QTimer::singleShot(outcome.waitMs, Qt::PreciseTimer, this,
                       [this, outcome] { answer(outcome); });
}

void Console::answer(const Outcome &outcome)
{
    printLine(outcome.answer);
    if (outcome.quit)
        QCoreApplication::quit();
    else
        runNextLine();
}

} // namespace sim
