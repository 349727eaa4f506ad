#pragma once

#include "platform/application.h"

#include <QPointer>

namespace settings {

class MainWindow;

/// What the host loads. It offers one window, and lives until the process ends.
class Plugin : public QObject, public AppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SettingsPlugin_iid)
    Q_INTERFACES(AppPlugin)

public:
    void create() override;
    QList<int> windowInterfaceID() override { return {SettingsWindowId}; }
    QList<int> sourceInterfaceID() override { return {}; }
    WindowInterface *requestWindowInterface(int id) override;
    SourceInterface *requestSourceInterface(int) override { return nullptr; }

private:
    QPointer<MainWindow> m_mainWindow; // A child, which deletes itself when the host says so.
};

} // namespace settings
