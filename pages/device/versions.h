#pragma once

#include <QString>

// The unit's versions, as the About page shows them and the test station is told them.
namespace settings {

constexpr char HardwareVersion[] = "2.0.3";
constexpr char SoftwareVersion[] = "2.0.3";

// Both are empty on a unit without the platform control.
QString socVersion();
QString sdkVersion();

} // namespace settings
