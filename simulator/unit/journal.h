#pragma once

#include <QFile>
#include <QStringList>
#include <QVariant>

#include <type_traits>

namespace sim {

/// All that the plug-in does to the unit, a line each, in a file and if wanted on standard output.
/// The stand-in commands append to the same file. A line that the disk has no room for is left out
/// of the file, with one warning until a line fits again.
class Journal
{
public:
    /// Starts the file anew. Throws Error if it cannot be written.
    Journal(const QString &file, bool echo);

    void write(const QString &line);
    QStringList lines() const;

private:
    QFile m_file;
    bool m_echo;
    bool m_failing = false; // Warned of once, until a line fits again.
};

/// Writes a line to standard output at once.
void printLine(const QString &line);

/// Stands in the journal for a password.
struct Secret {
};

QString journalText(Secret);
QString journalText(float number);
QString journalText(const QByteArray &bytes);
QString journalText(const QVariant &value);

template <typename Enum, std::enable_if_t<std::is_enum_v<Enum>, bool> = true>
QString journalText(Enum value)
{
    return QString::number(value);
}

template <typename Integer, std::enable_if_t<std::is_integral_v<Integer>, bool> = true>
QString journalText(Integer value)
{
    return QVariant(value).toString();
}

/// `name(argument, argument)`
template <typename... Arguments>
QString callText(const QString &name, const Arguments &...arguments)
{
    return name + '(' + QStringList{journalText(arguments)...}.join(", ") + ')';
}

/// `Class::function`, out of a signature as the compiler spells it.
QString functionName(const QString &signature);

} // namespace sim
