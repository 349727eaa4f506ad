/*
 * Installs the process-wide handler for Qt's messages, which prints them to standard error and,
 * unless it is to be verbose, first drops debug output and a few known texts.
 */
#include "simulator/host/messages.h"

#include <QString>

#include <cstdio>

namespace sim {
namespace {

void print(QtMsgType, const QMessageLogContext &, const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

bool isRoutine(QtMsgType type, const QString &message)
{
    // Printing is the default: only what matches a case here is dropped. The texts are matched
    // whatever the message type, so too broad a text would hide real errors as well.
    return type == QtDebugMsg
           || message.contains("================") // Timings, which are logged as errors.
           || message.startsWith("QMetaObject::connectSlotsByName")
           || message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")
           || message.startsWith("This plugin does not support"); // Said by the offscreen platform.
}

void printUnlessRoutine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!isRoutine(type, message))
        print(type, context, message);
}

} // namespace

void installMessageHandler(bool verbose)
{
    qInstallMessageHandler(verbose ? print : printUnlessRoutine);
}

} // namespace sim
