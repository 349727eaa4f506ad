#pragma once

#include "platform/translator.h"

namespace sim {

// Where the host's own text ids begin; the plug-in's all lie below. The name of a language or a
// time zone has the first id of its kind plus the language or zone id.
constexpr int FirstHostTextId = 2000;
constexpr int FirstLanguageNameId = 2100;
constexpr int FirstZoneNameId = 2200;

/// The texts that only the host knows by name.
enum class HostText {
    // The host's own screens
    AudioScreen = FirstHostTextId,
    UpdateScreen,
    WifiDevicesScreen,
    ModuleScreen,
    OemSettings,
    Home,

    // Time sources
    SyncGps,
    SyncPhone,
    SyncRds,

    // Power-off delays in seconds; the plug-in appends the unit
    Delay10,
    Delay30,
    Delay60,

    // Subwoofer low-pass filters in hertz
    Filter50,
    Filter60,
    Filter80,
    Filter100,
    Filter120,
    Filter150,
    Filter180,
    Filter200,
};

inline QString translate(HostText id) { return Translator::translate(static_cast<int>(id)); }

// Without this the overload above would hide the one for `Text` from code in this namespace.
using ::translate;

} // namespace sim
