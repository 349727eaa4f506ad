#pragma once

#include <QFile>
#include <QStringList>

/// The console lines that lead through every page, with a `shot` line on each.
inline QStringList tour()
{
    QFile file(SOURCE_FOLDER "/docs/tour.txt");
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return QString(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

inline bool isShot(const QString &line) { return line.startsWith("shot "); }
