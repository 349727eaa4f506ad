/*
 * Appends each line to the journal file as it comes, echoes it if wanted, and turns values into
 * the text of such lines. The journalText overloads choose a form by type; the one for QVariant
 * calls itself for the items of a list.
 */
#include "simulator/unit/journal.h"

#include "simulator/unit/inifile.h"
#include "simulator/unit/rootfolder.h"

#include <QDateTime>
#include <QPoint>

#include <charconv>
#include <cstdio>

namespace sim {

Journal::Journal(const QString &file, bool echo)
    : m_file(file)
    , m_echo(echo)
{
    QFile::remove(file);
    // Appending puts each write at the file's present end, so lines added by other processes are
    // not overwritten. Unbuffered, the result of a write tells what reached the file.
    if (!m_file.open(QIODevice::Append | QIODevice::Unbuffered))
        throw Error(QString("cannot write \"%1\": %2").arg(file, m_file.errorString()));
}

// On a full disk, part of a line may have been written: that part is taken back.
void Journal::write(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    const qint64 part = m_file.write(bytes);
    const bool written = part == bytes.size();
    if (!written) {
        // A write that fails outright gives -1 and leaves nothing to cut.
        if (part > 0)
            m_file.resize(m_file.size() - part);
        if (!m_failing)
            qWarning(
                "cannot write the journal \"%s\", so the lines that do not fit are left out of it",
                qPrintable(m_file.fileName()));
    }
    m_failing = !written;
    if (m_echo)
        printLine(line);
}

QStringList Journal::lines() const
{
    QFile file(m_file.fileName());
    file.open(QIODevice::ReadOnly);
    // The newline after the last line would otherwise add an empty entry.
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

void printLine(const QString &line)
{
    static bool outputClosed = false; // Once the reader has gone, nothing more reaches it.
    if (!outputClosed)
        outputClosed = std::puts(line.toUtf8().constData()) < 0 || std::fflush(stdout) != 0;
}

QString journalText(Secret) { return "***"; }

QString journalText(float number)
{
    char digits[32];
    // Gives the shortest digits that read back as the same float, so 0.1f becomes `0.1`, with no
    // NUL at the end.
    const char *end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    return QString::fromLatin1(digits, int(end - digits));
}

QString journalText(const QByteArray &bytes) { return '<' + bytes.toHex(' ') + '>'; }

QString journalText(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QString:
        return quoted(value.toString());
    case QMetaType::QDateTime:
        return value.toDateTime().toString("yyyy-MM-dd hh:mm:ss");
    case QMetaType::QPoint:
        // With no name, just the brackets are left, as in `(3, 4)`.
        return callText({}, value.toPoint().x(), value.toPoint().y());
    case QMetaType::QVariantList: {
        QStringList items;
        for (const QVariant &item : value.toList())
            items.append(journalText(item));
        return '[' + items.join(", ") + ']';
    }
    default:
        return value.toString();
    }
}

QString functionName(const QString &signature)
{
    // `void sim::Page::show(int)` is cut to `sim::Page::show` here and to `Page::show` below. The
    // `*` of a returned pointer may cling to the name.
    const QString qualified = signature.section('(', 0, 0).section(' ', -1);
    return qualified.section("::", -2).remove('*');
}

} // namespace sim
