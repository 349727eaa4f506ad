#pragma once

#include "platform/application.h"
#include "platform/events.h"
#include "simulator/host/screen.h"

#include <QObject>

namespace sim {

/// The application framework: it loads the plug-in, drives its window on the screen and carries out
/// its requests. It needs a Unit, and must go before it.
class Host : public QObject
{
    Q_OBJECT

public:
    /// Starts on the home screen. Throws Error if the file is no settings plug-in.
    explicit Host(const QString &pluginFile);
    ~Host() override;

    Screen &screen() { return m_screen; }
    AppPlugin &plugin() { return *m_plugin; }

    void showApplication();
    void hideApplication();
    void back();
    /// Destroys the window, takes up the stored settings and asks the plug-in for a new one.
    void restart();

    /// The widget of that name on a page that is shown, even if the widget itself is hidden.
    QWidget *findOnShownPage(const QString &name) const;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

private:
    enum class View { Home, Application, Card };

    void setStatusBarOption(int option);
    bool pageWantsBack() const;
    void recordAnnouncements();
    void carryOut(Qx::Touch request);
    void showCard(HostText name);
    void leaveApplication();
    void destroyWindow();

    AppPlugin *m_plugin;
    Screen m_screen;
    WindowInterface *m_window = nullptr; // The plug-in's, until it is told to destroy it.
    View m_view = View::Home;
    int m_statusBarOption = BackGoesToWindow;
};

/// Whether the page that a widget belongs to is shown. The widget itself may be hidden.
bool isOnShownPage(const QWidget *widget);

} // namespace sim
