#pragma once

#include "common/setting.h"

// The settings that more than one source uses. One that a single source uses is declared there.
namespace settings {

enum Microphone { ExternalMicrophone = 0, InternalMicrophone = 1 };
enum TimeSync { TimeSyncOff = 0, TimeSyncGps = 1, TimeSyncPhone = 2, TimeSyncRds = 3 };
enum TimeFormat { TimeFormat12H = 0, TimeFormat24H = 2 };
enum LedColor { LedWhite = 0, LedRed = 1, LedYellow = 2, LedGreen = 3, LedBlue = 4, LedPurple = 5 };

/// A switch that other applications expect to find stored as 0 or 1.
struct NumericSwitch : Setting<bool> {
    void write(bool on) const
    {
        mem::SettingsFunc::instance()->setValue(key, fallback, on ? 1 : 0, true);
    }
};

/// A number whose fallback the store is given as a text.
struct NumberWithTextFallback : Setting<int> {
    void write(int value) const
    {
        mem::SettingsFunc::instance()->setValue(key, QString::number(fallback), value, true);
    }
};

namespace stored {

constexpr Setting<int> language{"Setup_System_Language", 0};
constexpr NumberWithTextFallback timeSync{{"sync_time_type", TimeSyncGps}};
constexpr Setting<int> timeFormat{"Setup_Time_Format", TimeFormat12H};
constexpr NumericSwitch daylightSaving{{"Daylight_Savings_Time", false}};
constexpr Setting<int> powerOffDelay{"Power_Off_Delay", 0};

constexpr Setting<int> microphone{"MIC_SWITCH", ExternalMicrophone};
constexpr Setting<bool> loudness{"customloudnes", false};
constexpr Setting<bool> subwooferOn{"subwooferOnOff", true};
/// Bits 0 to 6 hold the level; bit 7 is set while the subwoofer is on.
constexpr Setting<int> subwooferLevel{"subwooferLevel", 11};
constexpr Setting<int> subwooferFilter{"subwooferFreq", 7};

constexpr Setting<int> dayBrightness{"dimmerDayLevel", 6};
constexpr Setting<int> nightBrightness{"dimmerNightLevel", 4};
constexpr Setting<int> ledColor{"ledcolor", LedWhite};
constexpr Setting<bool> rearCameraMirrored{"Setup_Rear_Camera_View", false};

} // namespace stored
} // namespace settings
