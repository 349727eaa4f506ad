#include "pages/device/versions.h"

#include "platform/display.h"

namespace settings {
namespace {

using spplfctrl::SPPlatformControl;

// An SDK's version begins with its release. The later releases are shown with a prefix.
constexpr int ReleaseDigits = 2;
constexpr int FirstPrefixedRelease = 24;
constexpr char SdkPrefix[] = "WV2.2 ";

} // namespace

QString socVersion()
{
    SPPlatformControl *control = SPPlatformControl::GetInstance();
    return control ? control->socVersion() : QString();
}

QString sdkVersion()
{
    SPPlatformControl *control = SPPlatformControl::GetInstance();
    const QString version = control ? control->sdkVersion() : QString();
    const bool prefixed = version.left(ReleaseDigits).toInt() >= FirstPrefixedRelease;
    return prefixed ? SdkPrefix + version : version;
}

} // namespace settings
