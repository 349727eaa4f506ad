#pragma once

#include "platform/textids.h"

#include <QString>

/// The host's texts, in the current language.
class Translator
{
public:
    /// Empty for an unknown id.
    static QString translate(int id);
    static int getLanguage();
    /// Widgets receive QEvent::LanguageChange afterwards, from the event loop.
    static void setLanguage(int language);
    /// Brings the text codecs in line with the language.
    static void setCodecPage();
};

inline QString translate(Text id) { return Translator::translate(static_cast<int>(id)); }

namespace cm {

// The text id of each value of a setting.
extern const int timeSyncTypeName[4];
extern const int powerOffDelayName[4];
extern const int lpfName[8];

struct LanguageRow {
    int languageId;
    int textId;
};

struct TimeZoneRow {
    int zoneId;
    int textId;
};

// The rows of the two lists, in the order in which they are shown.
extern const LanguageRow LulangOrder[8];
extern const TimeZoneRow LuTimeZoneOrder[99];

} // namespace cm
