#pragma once

#include <QString>

namespace sim {

class Host;

/// What became of a console line.
struct Outcome {
    QString answer; ///< `ok`, or `error: ` and what was expected.
    int waitMs = 0; ///< How long to hold the answer, and the next line, back.
    bool quit = false;
};

/// Carries out one console line. A bad line changes nothing.
Outcome runCommand(Host &host, const QString &line);

} // namespace sim
