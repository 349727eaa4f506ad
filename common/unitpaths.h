#pragma once

#include <QString>

namespace settings {

constexpr char FactorySettingsFolder[] = "/media/flash/nvm/factory/";
constexpr char CustomWallpaperFolder[] = "/media/flash/nvm/custom_wallpaper/";
constexpr char CarPlayDeviceFile[] = "/media/flash/nvm/carplay_device.ini";

/// Where a file of the unit is to be found: below `$HEADUNIT_ROOT`, which on the unit is unset.
/// Every path goes through here that is not handed to the settings store.
QString unitPath(const QString &path);

/// The same for a shell command. Only the root is quoted, so `path` may hold a wildcard.
QString unitPathForShell(const QString &path);

} // namespace settings
