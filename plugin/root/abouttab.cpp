#include "plugin/root/q7setuprootpagesettings.h"

namespace settings {

void Q7SetupRootPageSettings::showAboutRoot(bool)
{
    hideContainerChilds();
    showUnderTab(nullptr, AboutPage, false);
}

bool Q7SetupRootPageSettings::backOnAboutPage() { return false; }

void Q7SetupRootPageSettings::retranslateAboutTab() {}

} // namespace settings
