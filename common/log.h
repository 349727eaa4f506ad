#pragma once

#include <QDebug>

// The unit's log tools expect this folder before the file names of pages and utilities.
#ifndef LOG_FOLDER
#define LOG_FOLDER "settings_ui_dravikv2/"
#endif

// A source may log under the name of the unit that it is part of.
#ifndef LOG_FILE_NAME
#define LOG_FILE_NAME __FILE_NAME__
#endif

#define LOG_LINE(level, tag)                                                                       \
    QMessageLogger(LOG_FOLDER LOG_FILE_NAME, __LINE__, Q_FUNC_INFO).level()                        \
        << (tag) << currentThreadId() << Q_FUNC_INFO << __LINE__ << "--"

/// Each begins a log line: `LOG_DEBUG << "volume" << volume;`
#define LOG_DEBUG LOG_LINE(debug, "[DBG]")
#define LOG_WARNING LOG_LINE(warning, "[WAR]")
#define LOG_ERROR LOG_LINE(critical, "[ERR]")

/// The id by which the kernel knows the calling thread.
long currentThreadId();

/// The monotonic clock. It wraps after 24 days.
int getMonotonicMs();

/// Prints the call stack to standard output.
void print_trace();
