#include "plugin/root/q7setuprootpagesettings.h"

namespace settings {

void Q7SetupRootPageSettings::showWifiInfo(bool scrollTab)
{
    hideContainerChilds();
    showUnderTab(nullptr, WifiTabPage, scrollTab);
}

} // namespace settings
