#pragma once

#include "simulator/host/commands.h"

#include <QByteArray>
#include <QSocketNotifier>

#include <optional>

namespace sim {

/// Reads lines from standard input, carries them out one after the other and answers each, once the
/// services have answered what it asked of them. Without a window, the end of the input ends the
/// program as `quit` does.
class Console : public QObject
{
public:
    explicit Console(Host &host);

private:
    void readInput();
    void take(const char *bytes, int size);
    void runNextLine();
    void answer(const Outcome &outcome);

    Host &m_host;
    QSocketNotifier m_input; // Enabled only while there is no line to carry out.
    QByteArray m_unread;
    int m_searched = 0;      // The start of m_unread that holds no line end.
    bool m_dropping = false; // The rest of a line that is too long, up to its end, is dropped.
    bool m_inputEnded = false;
    std::optional<Outcome> m_awaiting; // The answer of a line whose service has yet to answer.
};

} // namespace sim
