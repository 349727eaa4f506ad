#include "plugin/root/q7setuprootpagesettings.h"

namespace settings {

void Q7SetupRootPageSettings::showRadioRoot(bool scrollTab)
{
    hideContainerChilds();
    showUnderTab(nullptr, RadioPage, scrollTab);
}

bool Q7SetupRootPageSettings::backOnRadioPage() { return false; }

void Q7SetupRootPageSettings::retranslateRadioTab() {}

} // namespace settings
