#include "plugin/root/q7setuprootpagesettings.h"

namespace settings {

void Q7SetupRootPageSettings::showAudioRoot(bool scrollTab)
{
    hideContainerChilds();
    showUnderTab(nullptr, AudioPage, scrollTab);
}

void Q7SetupRootPageSettings::retranslateAudioTab() {}

} // namespace settings
