/*
 * Follows the host's life cycle calls for the window. The main widget is built in the first
 * onCreate() and then handed to the host; later calls only wake it or put it to sleep. Apart from
 * that, the MCU's auto-test status decides whether a responder for the test station exists.
 */
#include "plugin/mainwindow.h"

#include "common/hostrequests.h"
#include "common/log.h"
#include "pages/device/autotestsetup.h"
#include "platform/mcu.h"
#include "plugin/mainwidget.h"

#include <utility>

namespace settings {
namespace {

// The host's window attributes.
constexpr int AttributeWhenCreated = 9;
constexpr int AttributeWhenHidden = 2;

constexpr int AtTestStation = 0; // The MCU's auto-test status.

} // namespace

MainWindow::MainWindow(QObject *parent)
    : BaseWindow(parent)
{
    setResident(true);
    // The signal reports only later changes, so the present status is taken in by hand. Without
    // this, a unit that starts at the station would have no responder until the next change.
    onAutoTestStatusChanged(McuManager::instance()->autotestStatus());
    connect(McuManager::instance(), &McuManager::autoTestStatusChanged, this,
            &MainWindow::onAutoTestStatusChanged);
}

void MainWindow::onCreate()
{
    BaseWindow::onCreate();
    LOG_DEBUG;
    setWindowAttribute(AttributeWhenCreated, true, true);
    if (m_mainWidget) {
        m_mainWidget->resume();
        return;
    }

    m_mainWidget = new MainWidget(nullptr);
    // The host may delete the widget, so the pointer is cleared with it. The null checks in
    // onHide() and backEvent() rely on this, and a later onCreate() then builds a new widget.
    connect(m_mainWidget, &QObject::destroyed, this, &MainWindow::onDestroyObj);
    connect(m_mainWidget, &MainWidget::enterUpgradePage, this, &MainWindow::onEnterUpgradePage);
    setMainWidget(m_mainWidget, SettingsWindowId);
}

// The next window may be there before this one is deleted, and only one must answer the station.
void MainWindow::onDestroy()
{
    m_destroyed = true;
    dropAutoTestSetup();
    deleteDelay();
}

void MainWindow::onShow(const QByteArray &data) { BaseWindow::onShow(data); }

void MainWindow::onHide()
{
    BaseWindow::onHide();
    if (m_mainWidget)
        m_mainWidget->suspend();
    setWindowAttribute(AttributeWhenHidden, true, true);
}

bool MainWindow::backEvent() { return m_mainWidget && m_mainWidget->backEvent(); }

int MainWindow::keyEvent(KeyEvent *event)
{
    LOG_DEBUG << event->key() << int(event->type());
    return BaseWindow::keyEvent(event);
}

void MainWindow::onDestroyObj() { m_mainWidget = nullptr; }

void MainWindow::onEnterUpgradePage()
{
    postEvent(new TouchEvent(Qx::TouchUpgrade, NoCoordinate, NoCoordinate));
}

void MainWindow::onAutoTestStatusChanged(int status)
{
    LOG_DEBUG << "Autotest status changed--------" << status;
    // A repeat of the station's status keeps the responder that is there, and a window waiting for
    // deletion makes none.
    if (status != AtTestStation)
        dropAutoTestSetup();
    else if (!m_autoTestSetup && !m_destroyed)
        m_autoTestSetup = new AutoTestSetup(this);
}

void MainWindow::dropAutoTestSetup()
{
    if (m_autoTestSetup)
        std::exchange(m_autoTestSetup, nullptr)->retire();
}

} // namespace settings
