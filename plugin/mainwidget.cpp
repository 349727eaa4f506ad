/*
 * Passes the host's resume, suspend and back key on to the root page, which the constructor
 * already builds through showPage(). Only a back key that the root page does not use becomes a
 * request to leave.
 */
#include "plugin/mainwidget.h"

#include "common/hostrequests.h"
#include "common/log.h"
#include "plugin/root/q7setuprootpagesettings.h"

namespace settings {

MainWidget::MainWidget(QWidget *parent)
    : QWidget(parent)
{
    showPage(SettingsRootPage);
    retranslateUi();
    LOG_DEBUG;
}

void MainWidget::showPage(PageID id)
{
    // Asking again for the current page emits no second pageChanged().
    if (id == m_currentPageId)
        return;

    hideAllPage();
    m_currentPageId = id;
    if (id == SettingsRootPage) {
        if (!m_rootPage)
            m_rootPage = new Q7SetupRootPageSettings(this);
        m_rootPage->show();
    }
    emit pageChanged(id);
}

void MainWidget::resume()
{
    if (m_rootPage)
        m_rootPage->resume();
}

void MainWidget::suspend()
{
    if (m_rootPage)
        m_rootPage->suspend();
}

bool MainWidget::backEvent()
{
    const bool wentBack = m_rootPage && m_rootPage->backEvent();
    LOG_DEBUG << wentBack;
    if (!wentBack)
        postTouch(Qx::TouchLeaveApp);
    return true;
}

} // namespace settings
