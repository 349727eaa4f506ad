#pragma once

#include "platform/application.h"

namespace settings {

class AutoTestSetup;
class MainWidget;

/// The application as the host sees it. It builds the main widget and hands it over, and keeps the
/// auto-test responder while the unit is at the test station.
class MainWindow : public cm::BaseWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QObject *parent);

    using BaseWindow::onHide;
    using BaseWindow::onShow;
    void onCreate() override;
    void onDestroy() override;
    void onShow(const QByteArray &data) override;
    void onHide() override;
    bool backEvent() override;
    int keyEvent(KeyEvent *event) override;
    QString name() const override { return "settings"; }

    /// True from onDestroy() on, while the window waits to be deleted.
    bool isDestroyed() const { return m_destroyed; }

private slots:
    void onDestroyObj();
    void onEnterUpgradePage();
    void onAutoTestStatusChanged(int status);

private:
    void dropAutoTestSetup();

    MainWidget *m_mainWidget = nullptr; // The host's, once it is handed over.
    AutoTestSetup *m_autoTestSetup = nullptr;
    bool m_destroyed = false;
};

} // namespace settings
