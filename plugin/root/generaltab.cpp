#include "plugin/root/q7setuprootpagesettings.h"

namespace settings {

void Q7SetupRootPageSettings::showGeneralRoot(bool scrollTab)
{
    hideContainerChilds();
    showUnderTab(nullptr, GeneralPage, scrollTab);
}

bool Q7SetupRootPageSettings::backOnGeneralPage() { return false; }

void Q7SetupRootPageSettings::OnShowSWCLearningSetup() {}

void Q7SetupRootPageSettings::hideGeneralTransients() {}

void Q7SetupRootPageSettings::retranslateGeneralTab() {}

} // namespace settings
