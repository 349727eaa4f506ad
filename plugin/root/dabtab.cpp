#include "plugin/root/q7setuprootpagesettings.h"

namespace settings {

void Q7SetupRootPageSettings::showDABRoot(bool scrollTab)
{
    hideContainerChilds();
    showUnderTab(nullptr, DabPage, scrollTab);
}

void Q7SetupRootPageSettings::retranslateDabTab() {}

} // namespace settings
