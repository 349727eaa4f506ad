/*
 * Shows the radio tab's main page and its region page, each built on first use, and writes what
 * the user changes to the store. A tap travels from a page signal through a slot into a member and
 * the store. The members keep the user's TA, AF and CT choices while RDS is off, although the
 * store is then given false for them. showRdsFeatures() draws the switches from the members, so
 * these must be loaded before it is called.
 */
#include "plugin/root/q7setuprootpagesettings.h"
#include "ui_radiopage.h"
#include "ui_regionpage.h"

#include "common/setting.h"
#include "common/tables.h"
#include "pages/connectivity/radiopage.h"
#include "pages/connectivity/regionpage.h"

namespace settings {
namespace {

using Page = c20_060_setup_radio_root_widget;
using RegionPage = c20_060_setup_radio_region_widget;

} // namespace

void Q7SetupRootPageSettings::showRadioRoot(bool scrollTab)
{
    hideContainerChilds();
    if (!m_radioPage)
        buildRadioPage();
    showUnderTab(m_radioPage, RadioPage, scrollTab);
}

void Q7SetupRootPageSettings::buildRadioPage()
{
    buildPage(m_radioPage, m_radioUi);
    m_radioRds = store()->getRadioRds();
    m_radioAf = store()->getRadioAf();
    m_radioTa = store()->getRadioTa();
    // The page's Rt switch stands for the store's CT. The store's RT has no switch here and
    // follows RDS.
    m_radioRt = store()->getRadioCt();
    m_radioPage->setRadioRdsRbdsToggle(m_radioRds);
    showRdsFeatures();

    // Connected after the switches have their first state, so that setting it cannot reach the
    // slots that write to the store.
    connect(m_radioPage, &Page::trigRadioRegionSelectionUi, this,
            &Root::onRadioTigRegionSelectionUi);
    connect(m_radioPage, &Page::trigRadioRdsRbdsToggle, this, &Root::onRadioTigRdsRbdsToggle);
    connect(m_radioPage, &Page::trigRadioTaToggle, this, &Root::onRadioTigTaToggle);
    connect(m_radioPage, &Page::trigRadioAfToggle, this, &Root::onRadioTigAfToggle);
    connect(m_radioPage, &Page::trigRadioRtToggle, this, &Root::onRadioTigRtToggle);
}

// TA, AF and CT need RDS: they go off with it, and come back as they were.
void Q7SetupRootPageSettings::onRadioTigRdsRbdsToggle(bool on)
{
    m_radioRds = on;
    store()->setRadioRds(on, true);
    store()->setRadioRT(on, true);
    if (on) {
        // The off branch leaves the members alone, so they still hold the earlier choices. With TA
        // on and AF off, switching RDS off stores false for both, and switching it on again stores
        // true for TA and false for AF.
        store()->setRadioAf(m_radioAf, true);
        store()->setRadioTa(m_radioTa, true);
        store()->setRadioCt(m_radioRt, true);
    } else {
        store()->setRadioRds(false, true); // Other applications are told twice.
        store()->setRadioTa(false, true);
        store()->setRadioCt(false, true);
        store()->setRadioAf(false, true);
    }
    showRdsFeatures();
}

void Q7SetupRootPageSettings::showRdsFeatures()
{
    m_radioPage->setRadioTaToggle(m_radioRds && m_radioTa);
    m_radioPage->setRadioAfToggle(m_radioRds && m_radioAf);
    m_radioPage->setRadioRtToggle(m_radioRds && m_radioRt);
    m_radioPage->setRadioTaEnabled(m_radioRds);
    m_radioPage->setRadioAfEnabled(m_radioRds);
    m_radioPage->setRadioRtEnabled(m_radioRds);
}

void Q7SetupRootPageSettings::onRadioTigTaToggle(bool on)
{
    m_radioTa = on;
    store()->setRadioTa(on, true);
}

void Q7SetupRootPageSettings::onRadioTigAfToggle(bool on)
{
    m_radioAf = on;
    store()->setRadioAf(on, true);
}

void Q7SetupRootPageSettings::onRadioTigRtToggle(bool on)
{
    m_radioRt = on;
    store()->setRadioCt(on, true);
}

void Q7SetupRootPageSettings::showRadioRegion(bool scrollTab)
{
    hideContainerChilds();
    if (!m_regionPage) {
        buildPage(m_regionPage, m_regionUi);
        // Read once, when the page is built; after that onRadioTrigRegion() keeps the page in step
        // with the store.
        m_regionPage->setSelectedRegionItem(store()->getRadioRegion());
        connect(m_regionPage, &RegionPage::trigBack, this, &Root::onShowRadioRoot);
        connect(m_regionPage, &RegionPage::trigRadioRegion, this, &Root::onRadioTrigRegion);
    }
    showUnderTab(m_regionPage, RadioPage, scrollTab);
}

void Q7SetupRootPageSettings::onRadioTrigRegion(int index)
{
    if (hasRow(regionOfKey, index))
        store()->setRadioRegion(regionOfKey[index], true);
    // Read back rather than taken from index, so that an index outside the table leaves the page
    // on the stored region.
    m_regionPage->setSelectedRegionItem(store()->getRadioRegion());
}

bool Q7SetupRootPageSettings::backOnRadioPage() { return anyVisible(m_regionPage); }

void Q7SetupRootPageSettings::retranslateRadioTab() { retranslate(m_radioPage, m_regionPage); }

} // namespace settings
