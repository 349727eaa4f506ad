#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

namespace sim {

/// The contents of an ini file. The store's keys stand under `[General]`; other sections are
/// carried along as they are. A line may end in LF, CRLF or CR; written lines end in LF.
class IniFile
{
public:
    /// Skips the lines that are garbled.
    static IniFile parse(const QByteArray &bytes);
    bool hadGarbledLines() const { return m_hadGarbledLines; }
    QByteArray toBytes() const;

    // The fallback stands in for a missing key, and for a value of another type.
    int value(const QString &key, int fallback) const;
    bool value(const QString &key, bool fallback) const;
    QString value(const QString &key, const QString &fallback) const;
    void setValue(const QString &key, const QVariant &value);

private:
    QMap<QString, QString> m_values; // As they are written in the file.
    QString m_otherSections;
    bool m_hadGarbledLines = false;
};

/// The text in double quotes, on one line.
QString quoted(const QString &text);

} // namespace sim
