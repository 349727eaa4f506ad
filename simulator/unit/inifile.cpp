/*
 * Holds an ini file as text. Parsing keeps the `[General]` values raw, by key, and the lines of
 * other sections as one block; writing joins the two again, without comments or blank lines.
 * Strings are escaped when set and decoded only when read as strings, so numbers and booleans are
 * matched against the raw text.
 */
#include "simulator/unit/inifile.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace sim {
namespace {

constexpr QLatin1String GeneralSection("[General]", 9);

// A backslash before a letter of the second text stands for that character of the first.
constexpr QStringView EscapedCharacters = u"\\\"\n\r\t\b";
// Both texts need the same length and order, as an index found in one is used in the other.
constexpr QStringView EscapeLetters = u"\\\"nrtb";

QString unquoted(const QString &text)
{
    if (text.size() < 2 || !text.startsWith('"') || !text.endsWith('"'))
        return text;

    QString plain;
    for (int i = 1; i < text.size() - 1; ++i) {
        // An unknown escape gives -1 and keeps its backslash: `\x` stays `\x`, while `\n` becomes
        // one line feed and its letter is skipped.
        const auto escape = text[i] == '\\' ? EscapeLetters.indexOf(text[i + 1]) : -1;
        plain += escape < 0 ? text[i] : EscapedCharacters[escape];
        i += escape < 0 ? 0 : 1;
    }
    return plain;
}

QString iniText(const QVariant &value)
{
    if (value.userType() == QMetaType::QVariantList)
        return value.toStringList().join(", ");

    const QString text = value.toString();
    // Numbers, true and false stay bare, as the int and bool readers need them. A space or an `=`
    // brings quotes.
    const bool isPlain = std::all_of(text.begin(), text.end(), [](QChar character) {
        return character.isLetterOrNumber() || character == '-' || character == '.';
    });
    return isPlain ? text : quoted(text);
}

bool isBlankOrComment(const QString &line)
{
    return line.isEmpty() || line.startsWith(';') || line.startsWith('#');
}

bool isSection(const QString &line) { return line.startsWith('[') && line.endsWith(']'); }

bool isGarbled(const QString &line)
{
    // Bytes that are not valid UTF-8 have been decoded to the replacement character.
    if (line.contains(QChar::Null) || line.contains(QChar::ReplacementCharacter))
        return true;
    return !isBlankOrComment(line) && !isSection(line) && line.indexOf('=') < 1;
}

} // namespace

QString quoted(const QString &text)
{
    QString escaped;
    for (const QChar character : text) {
        const auto escape = EscapedCharacters.indexOf(character);
        escaped += escape < 0 ? QString(character) : QString('\\') + EscapeLetters[escape];
    }
    return '"' + escaped + '"';
}

IniFile IniFile::parse(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes.data(), bytes.size()); // Reads on past a NUL.
    IniFile file;
    // Keys ahead of the first header count as `[General]`.
    bool inGeneral = true;
    for (const QString &rawLine : text.split(QRegularExpression("\r\n|\r|\n"))) {
        const QString line = rawLine.trimmed();
        const bool garbled = isGarbled(line);
        file.m_hadGarbledLines |= garbled;
        if (garbled || isBlankOrComment(line))
            continue;

        // The first `=` splits the line: `a=b=c` gives `a` the value `b=c`. A repeated key keeps
        // its last value.
        const int equals = line.indexOf('=');
        if (isSection(line))
            inGeneral = line == GeneralSection;
        else if (inGeneral)
            file.m_values[line.left(equals).trimmed()] = line.mid(equals + 1).trimmed();

        // The flag is already switched, so another section's header is kept here, but not
        // `[General]`, which toBytes writes itself.
        if (!inGeneral)
            file.m_otherSections += line + '\n';
    }
    return file;
}

QByteArray IniFile::toBytes() const
{
    QString text = GeneralSection + '\n';
    for (auto entry = m_values.begin(); entry != m_values.end(); ++entry)
        text += entry.key() + '=' + entry.value() + '\n';
    return (text + m_otherSections).toUtf8();
}

int IniFile::value(const QString &key, int fallback) const
{
    bool isNumber = false;
    // A missing key reads as empty text, which is no number; nor is one beyond int's range.
    const int number = m_values.value(key).toInt(&isNumber);
    return isNumber ? number : fallback;
}

bool IniFile::value(const QString &key, bool fallback) const
{
    const QString text = m_values.value(key);
    if (text == "true" || text == "1")
        return true;
    return text == "false" || text == "0" ? false : fallback;
}

QString IniFile::value(const QString &key, const QString &fallback) const
{
    return m_values.contains(key) ? unquoted(m_values.value(key)) : fallback;
}

void IniFile::setValue(const QString &key, const QVariant &value)
{
    m_values[key] = iniText(value);
}

} // namespace sim
