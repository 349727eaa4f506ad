#include "plugin/root/q7setuprootpagesettings.h"

namespace settings {

void Q7SetupRootPageSettings::showCameraRoot(bool scrollTab)
{
    hideContainerChilds();
    showUnderTab(nullptr, CameraTabPage, scrollTab);
}

bool Q7SetupRootPageSettings::backOnCameraPage() { return false; }

void Q7SetupRootPageSettings::closeRearCameraEditPage() {}

void Q7SetupRootPageSettings::retranslateCameraTab() {}

} // namespace settings
