/*
 * Switches between the pages and remembers the chosen tab. Taps arrive in onPageChanged(), which
 * stores the tab and calls showTab(); resume() takes the stored tab there through showPage(). The
 * tab's own method then hides whatever is open, builds its page if need be, and shows it with
 * showUnderTab(). backEvent() also starts from the stored tab, so a sub-page can be left only
 * while its tab is the stored one.
 */
#include "plugin/root/q7setuprootpagesettings.h"
#include "ui_container.h"
#include "ui_tabbar.h"

#include "common/beep.h"
#include "common/hostrequests.h"
#include "common/log.h"
#include "common/setting.h"
#include "plugin/container.h"
#include "plugin/factoryreset.h"
#include "plugin/setuppagekeywidget.h"
#include "plugin/tabbar.h"

namespace settings {
namespace {

constexpr Setting<int> lastTab{"Settings_Page_ID", GeneralPage};
constexpr QPoint TabBarPosition(29, 75);
constexpr QPoint PageKeysPosition(825, 60);

// The Camera and Wi-Fi tabs are stored under other ids, so tapping them always reopens the page.
SettingPageType storedIdOfTab(int tab)
{
    switch (tab) {
    case CameraTabPage:
        return CameraPage;
    case WifiTabPage:
        return WifiPage;
    case GeneralPage:
    case DisplayPage:
    case AudioPage:
    case BtPage:
    case RadioPage:
    case DabPage:
    case AboutPage:
        return SettingPageType(tab);
    default:
        // Tells onPageChanged() neither to store the tapped id nor to show anything for it.
        return NoPage;
    }
}

void goToHomeScreen()
{
    sendTouch(Qx::TouchHome);
    emit store()->FeaturePage(store()->getFeaturePage());
}

} // namespace

Q7SetupRootPageSettings::Q7SetupRootPageSettings(QWidget *parent)
    : TranslatedWidget(parent)
{
    m_functionHandler = new GeneralFunctionHandler(this);
    m_throttleTimer.setSingleShot(true);
    // The page area must exist before resume() builds a page in it.
    initContainerUi();
    resume();
}

// The pages go before their forms do.
Q7SetupRootPageSettings::~Q7SetupRootPageSettings()
{
    reclaimBackArrow();
    // The forms are members and would be destroyed before the QWidget base deletes its children,
    // leaving the pages with pointers to forms already gone. Deleting the container here takes the
    // pages in it down first.
    delete m_containerWidget;
}

void Q7SetupRootPageSettings::initContainerUi()
{
    // showPage() calls this too, so a second call must leave the existing container and its pages
    // alone.
    if (m_containerWidget)
        return;

    m_containerUi = std::make_shared<Ui::c20_060_setup_container>();
    m_tabUi = std::make_shared<Ui::c20_060_setup_tab>();
    m_containerWidget = new c20_060_setup_container_widget(this, m_containerUi.get());
    // The tab bar's parent comes from the container's form, so the container widget has to be
    // built first.
    m_tabWidget = new c20_060_setup_tab_widget(m_containerUi->left_widget, m_tabUi.get());
    connect(m_tabWidget, &c20_060_setup_tab_widget::itemClicked, this, &Root::onPageChanged);
    m_tabWidget->move(TabBarPosition);
}

void Q7SetupRootPageSettings::resume()
{
    LOG_DEBUG;
    showPage(SettingPageType(lastTab.read()), true);
    // Comes after showPage(), which does not refill a page that was built earlier.
    refreshBackgroundBrightness();
}

void Q7SetupRootPageSettings::showPage(SettingPageType id, bool scrollTab)
{
    LOG_DEBUG << "showPage id=" << id << "m_currentpage = " << m_currentpage;
    m_currentpage = id;
    initContainerUi();
    if (!showTab(id, scrollTab))
        LOG_WARNING << "failed to handle :" << id;
}

// False for an id that has no page.
bool Q7SetupRootPageSettings::showTab(int id, bool scrollTab)
{
    // clang-format off
    switch (id) {
    case GeneralPage:     showGeneralRoot(scrollTab); return true;
    case DisplayPage:     showDisplayRoot(scrollTab); return true;
    case AudioPage:       showAudioRoot(scrollTab);   return true;
    case BtPage:          showBtRoot(scrollTab);      return true;
    case CameraTabPage:   showCameraRoot(scrollTab);  return true;
    case RadioPage:       showRadioRoot(scrollTab);   return true;
    case DabPage:         showDABRoot(scrollTab);     return true;
    // Leads to the same page as CameraTabPage, but without scrolling the tab bar.
    case CameraPage:      onShowCameraRoot();         return true;
    case SwcLearningPage: OnShowSWCLearningSetup();   return true;
    case AboutPage:       showAboutRoot(scrollTab);   return true;
    case WifiTabPage:
    case WifiPage:        showWifiInfo(scrollTab);    return true;
    default:                                          return false;
    }
    // clang-format on
}

void Q7SetupRootPageSettings::onPageChanged(int id)
{
    LOG_DEBUG << "onPageChanged" << id << "currid=" << m_currid;
    keyClick();

    // A tap on the stored tab changes nothing, not even while one of its sub-pages is open.
    m_currid = lastTab.read();
    if (id == m_currid && m_currid != WifiTabPage) {
        LOG_DEBUG;
        return;
    }

    m_currid = id;
    // The stored id and the shown id can differ: a tap on the Wi-Fi tab stores WifiPage but passes
    // WifiTabPage to showTab(). The new tab is stored first, so backEvent() already goes by it.
    if (const SettingPageType storedId = storedIdOfTab(id); storedId != NoPage) {
        lastTab.write(storedId);
        showTab(id, false);
    }
}

bool Q7SetupRootPageSettings::backEvent()
{
    // Each branch needs both the stored tab and an open sub-page of it. On a root page no branch
    // applies, and false leaves the event to the caller.
    const int tab = lastTab.read();
    LOG_DEBUG << tab;

    if (tab == GeneralPage && backOnGeneralPage())
        onShowGeneralRoot();
    else if (tab == DisplayPage && backOnDisplayPage())
        onShowDisplayRoot();
    else if (tab == RadioPage && backOnRadioPage())
        onShowRadioRoot();
    else if (tab == CameraPage && backOnCameraPage())
        onShowCameraRoot();
    else if (tab == AboutPage && backOnAboutPage())
        onShowAboutRoot();
    else if (tab == WifiTabPage)
        goToHomeScreen();
    else
        return false;
    return true;
}

void Q7SetupRootPageSettings::hideContainerChilds()
{
    // Kept pages are only hidden and keep their state. The pages outside this list are closed,
    // hidden or discarded by the calls that follow.
    for (QWidget *page : m_keptPages)
        page->hide();
    closeBtResetPage();
    closeRearCameraEditPage();
    hideSetupPageKeyWidget();
    hideGeneralTransients();
    reclaimBackArrow();
}

void Q7SetupRootPageSettings::showUnderTab(QWidget *page, SettingPageType tab, bool scrollTab)
{
    // Selected before scrolling, because scrollTabWidget() scrolls to whichever key is checked.
    m_tabWidget->setItemSelect(tab);
    scrollTabWidget(scrollTab);
    m_containerWidget->show();
    m_tabWidget->show();
    page->show();
}

void Q7SetupRootPageSettings::scrollTabWidget(bool scroll)
{
    if (scroll)
        m_tabWidget->scrollTo(c20_060_setup_tab_widget::CheckedKey);
}

void Q7SetupRootPageSettings::showSetupPageKeyWidget()
{
    if (!m_pageKeyWidget)
        m_pageKeyWidget = new SetupPageKeyWidget(this);
    LOG_DEBUG;
    // Raised on every showing, since siblings created later are stacked above it.
    m_pageKeyWidget->raise();
    m_pageKeyWidget->move(PageKeysPosition);
    m_pageKeyWidget->show();
}

void Q7SetupRootPageSettings::hideSetupPageKeyWidget()
{
    if (m_pageKeyWidget)
        m_pageKeyWidget->hide();
}

QWidget *Q7SetupRootPageSettings::pageArea() const { return m_containerUi->right_widget; }

void Q7SetupRootPageSettings::retranslateUi()
{
    retranslate(m_tabWidget);
    retranslateGeneralTab();
    retranslateAudioTab();
    retranslateDisplayTab();
    retranslateBtTab();
    retranslateCameraTab();
    retranslateRadioTab();
    retranslateDabTab();
    retranslateAboutTab();
}

void Q7SetupRootPageSettings::showEvent(QShowEvent *)
{
    // Catches up on texts and brightness values that changed while the root was hidden. Pages not
    // built yet are passed over.
    retranslateUi();
    refreshScreenBrightness();
}

} // namespace settings
