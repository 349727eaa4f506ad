/*
 * Opens the DAB tab, building its page on the first visit and filling the switches from the store;
 * later visits show the same page without reading the store again.
 */
#include "plugin/root/q7setuprootpagesettings.h"
#include "ui_dabpage.h"

#include "common/setting.h"
#include "pages/connectivity/dabpage.h"

namespace settings {
namespace {

using Page = c20_060_setup_dab_root_widget;

// Indexed by the announcement id that getDabAnnouceSeparate() takes, so the order matters: id 0
// goes to setTaToggle, id 11 to setKey11Toggle. Fewer setters than DabAnnouncementCount would
// leave null entries for the loop to call.
constexpr void (Page::*announcementSetters[DabAnnouncementCount])(bool) = {
    &Page::setTaToggle,   &Page::setKey1Toggle, &Page::setKey2Toggle,  &Page::setKey3Toggle,
    &Page::setKey4Toggle, &Page::setKey5Toggle, &Page::setKey6Toggle,  &Page::setKey7Toggle,
    &Page::setKey8Toggle, &Page::setKey9Toggle, &Page::setKey10Toggle, &Page::setKey11Toggle,
};

} // namespace

void Q7SetupRootPageSettings::showDABRoot(bool scrollTab)
{
    hideContainerChilds();
    if (!m_dabPage)
        buildDabPage();
    showUnderTab(m_dabPage, DabPage, scrollTab);
    showSetupPageKeyWidget();
}

void Q7SetupRootPageSettings::buildDabPage()
{
    buildPage(m_dabPage, m_dabUi);
    m_dabPage->setSoftLinkToggle(store()->getDabSoftLink());
    for (int id = 0; id < DabAnnouncementCount; ++id)
        (m_dabPage->*announcementSetters[id])(store()->getDabAnnouceSeparate(id) != 0);
}

void Q7SetupRootPageSettings::retranslateDabTab() { retranslate(m_dabPage); }

} // namespace settings
