/*
 * Applies the stored microphone choice when the plugin is created, and hands the host one settings
 * window, replaced only once the old one is gone or marked destroyed.
 */
#include "plugin/plugin.h"

#include "common/log.h"
#include "common/microphone.h"
#include "platform/display.h"
#include "plugin/mainwindow.h"

namespace settings {

void Plugin::create()
{
    LOG_DEBUG << stored::microphone.key << stored::microphone.read();
    platform::PlatformService::instance()->setMicSwitch(storedMicrophone());
}

WindowInterface *Plugin::requestWindowInterface(int id)
{
    if (id != SettingsWindowId)
        return nullptr;
    if (!m_mainWindow || m_mainWindow->isDestroyed())
        m_mainWindow = new MainWindow(this);
    return m_mainWindow;
}

} // namespace settings
