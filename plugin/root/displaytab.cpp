#include "plugin/root/q7setuprootpagesettings.h"

namespace settings {

void Q7SetupRootPageSettings::showDisplayRoot(bool scrollTab)
{
    hideContainerChilds();
    showUnderTab(nullptr, DisplayPage, scrollTab);
}

bool Q7SetupRootPageSettings::backOnDisplayPage() { return false; }

void Q7SetupRootPageSettings::refreshScreenBrightness() {}

void Q7SetupRootPageSettings::refreshBackgroundBrightness() {}

void Q7SetupRootPageSettings::retranslateDisplayTab() {}

} // namespace settings
