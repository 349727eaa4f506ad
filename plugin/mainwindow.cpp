#include "plugin/mainwindow.h"

#include "common/hostrequests.h"
#include "common/log.h"
#include "platform/mcu.h"
#include "plugin/mainwidget.h"

namespace settings {
namespace {

// The host's window attributes.
constexpr int AttributeWhenCreated = 9;
constexpr int AttributeWhenHidden = 2;

} // namespace

MainWindow::MainWindow(QObject *parent)
    : BaseWindow(parent)
{
    setResident(true);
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
    connect(m_mainWidget, &QObject::destroyed, this, &MainWindow::onDestroyObj);
    connect(m_mainWidget, &MainWidget::enterUpgradePage, this, &MainWindow::onEnterUpgradePage);
    setMainWidget(m_mainWidget, SettingsWindowId);
}

void MainWindow::onDestroy()
{
    m_destroyed = true;
    deleteDelay();
}

void MainWindow::onShow(const QByteArray &data) { BaseWindow::onShow(data); }

void MainWindow::onHide()
{
    BaseWindow::onHide();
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
}

} // namespace settings
