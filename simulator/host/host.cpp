/*
 * Loads a plug-in and moves between three views: the home screen, the plug-in's window and a card
 * that names another screen. Requests come in as signals from the screen, the store and the unit,
 * and as events sent to the application object, which the event filter takes out. m_view holds
 * which view is up, and the window's onShow and onHide calls follow it, so the old view has to be
 * left before m_view is overwritten.
 */
#include "simulator/host/host.h"

#include "platform/settingsstore.h"
#include "simulator/unit/unit.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaMethod>
#include <QPluginLoader>

#include <utility>

namespace sim {
namespace {

AppPlugin *loadPlugin(const QString &file)
{
    if (!QFileInfo(file).isFile())
        throw Error(QString("there is no plug-in file \"%1\"").arg(file));

    // The metadata are read without running any of the file's code.
    QPluginLoader loader(QFileInfo(file).absoluteFilePath());
    const QString interface = loader.metaData().value("IID").toString();
    // The interface is empty if the loader found no plug-in metadata, and then its own error is
    // quoted. Otherwise the message names the interface that was found.
    if (interface != SettingsPlugin_iid)
        throw Error(
            QString("\"%1\" is not a settings plug-in: %2")
                .arg(file, interface.isEmpty() ? loader.errorString() : "it offers " + interface));

    auto *plugin = qobject_cast<AppPlugin *>(loader.instance());
    if (!plugin || !plugin->windowInterfaceID().contains(SettingsWindowId))
        throw Error(QString("cannot use \"%1\": %2").arg(file, loader.errorString()));
    // The loader's destructor does not unload the library, so the plug-in outlives this function.
    return plugin;
}

template <typename... Arguments>
void recordSignal(QObject *context, void (mem::SettingsUtil::*announcement)(Arguments...))
{
    const QString name = "SettingsUtil::" + QMetaMethod::fromSignal(announcement).name();
    QObject::connect(mem::SettingsUtil::instance(), announcement, context,
                     [name](Arguments... values) { unit().record(callText(name, values...)); });
}

} // namespace

// A page is the nearest widget around another that is of none of Qt's own classes.
bool isOnShownPage(const QWidget *widget)
{
    const QWidget *page = widget->parentWidget();
    // Climbs past a QFrame, say, to the first class whose name does not start with Q, or else to
    // the top-level widget. The widget asked about must have a parent.
    while (page->metaObject()->className()[0] == 'Q' && page->parentWidget())
        page = page->parentWidget();
    return page->isVisible();
}

// m_plugin is initialised before m_screen, so a bad file throws before a screen is built.
Host::Host(const QString &pluginFile)
    : m_plugin(loadPlugin(pluginFile))
{
    QCoreApplication::instance()->installEventFilter(this);
    recordAnnouncements();
    connect(mem::SettingsUtil::instance(), &mem::SettingsUtil::updateStatuBarOption, this,
            &Host::setStatusBarOption);
    connect(&m_screen, &Screen::backPressed, this, &Host::back);
    connect(&m_screen, &Screen::settingsPressed, this, &Host::showApplication);
    connect(&unit(), &Unit::restarting, this, &Host::restart);

    unit().loadLanguage();
    // Comes after the filter and the connections, so that what the plug-in announces while it is
    // created is already caught.
    m_plugin->create();
}

Host::~Host() { destroyWindow(); }

void Host::showApplication()
{
    if (m_view == View::Application)
        return;
    m_view = View::Application;
    m_screen.showApplication();

    m_window = m_plugin->requestWindowInterface(SettingsWindowId);
    m_window->onCreate();
    if (QWidget *widget = m_window->mainWidget(); !widget->parentWidget())
        m_screen.place(widget);
    // Placing a widget gives it a new parent, which hides it, so onShow has to come afterwards.
    m_window->onShow({});
}

void Host::hideApplication()
{
    leaveApplication();
    m_view = View::Home;
    m_screen.showHome();
}

void Host::back()
{
    // From a card, back returns to the application. There the status bar option decides:
    // BackGoesToPage emits the signal without asking the window; otherwise the window is asked,
    // and only its false leads home. On the home screen nothing happens.
    if (m_view == View::Card)
        showApplication();
    else if (m_view == View::Application && pageWantsBack())
        emit mem::SettingsUtil::instance()->backClicked();
    else if (m_view == View::Application && !m_window->backEvent())
        hideApplication();
}

void Host::restart()
{
    // This also sets m_view to Home; otherwise showApplication would return at once and request no
    // new window.
    destroyWindow();
    unit().loadLanguage();
    m_screen.loadSettings();
    showApplication();
}

QWidget *Host::findOnShownPage(const QString &name) const
{
    for (QWidget *widget : m_screen.findChildren<QWidget *>(name)) {
        if (isOnShownPage(widget))
            return widget;
    }
    return nullptr;
}

bool Host::eventFilter(QObject *receiver, QEvent *event)
{
    // A filter on the application object sees the events of other objects too; only those sent to
    // the application object itself are requests.
    if (receiver != QCoreApplication::instance())
        return false;

    switch (int(event->type())) {
    case Qx::EventTouch:
        carryOut(static_cast<TouchEvent *>(event)->value);
        return true;
    case Qx::EventTask:
        unit().record(callText("TaskEvent", static_cast<TaskEvent *>(event)->value));
        return true;
    case Qx::EventStatusBarOption:
        setStatusBarOption(static_cast<StatusBarOptionEvent *>(event)->value);
        unit().record(callText("StatusBarOptionEvent", m_statusBarOption));
        return true;
    default:
        return false;
    }
}

void Host::setStatusBarOption(int option) { m_statusBarOption = option; }

// Whatever page is shown, and even after the application was left: the option is the plug-in's to
// change.
bool Host::pageWantsBack() const { return m_statusBarOption == BackGoesToPage; }

// These signals of the store come without a write, and so would leave no trace in the journal.
void Host::recordAnnouncements()
{
    using mem::SettingsUtil;
    recordSignal(this, &SettingsUtil::BackgroundBrightness);
    recordSignal(this, &SettingsUtil::BackgroundImage);
    recordSignal(this, &SettingsUtil::FeaturePage);
    recordSignal(this, &SettingsUtil::WifiOffOn);
    recordSignal(this, &SettingsUtil::canbusChange);
    recordSignal(this, &SettingsUtil::updateStatuBarOption);
}

void Host::carryOut(Qx::Touch request)
{
    unit().record(callText("TouchEvent", request));
    switch (request) {
    case Qx::TouchHome:
    case Qx::TouchLeaveApp:
    case Qx::TouchCanBoxClose:
        return hideApplication();
    case Qx::TouchAudioSettings:
        return showCard(HostText::AudioScreen);
    case Qx::TouchUpgrade:
        return showCard(HostText::UpdateScreen);
    case Qx::TouchWifiDeviceList:
        return showCard(HostText::WifiDevicesScreen);
    case Qx::TouchIdlEnter:
        return showCard(HostText::ModuleScreen);
    }
}

void Host::showCard(HostText name)
{
    leaveApplication();
    m_view = View::Card;
    m_screen.showCard(name);
}

void Host::leaveApplication()
{
    // On the home screen or a card the window has already had its onHide, or there has been no
    // window yet and m_window is null.
    if (m_view == View::Application)
        m_window->onHide();
}

void Host::destroyWindow()
{
    hideApplication();
    // The pointer is cleared before onDestroy runs, so a later call, such as the destructor's,
    // does not destroy the same window twice.
    if (m_window)
        std::exchange(m_window, nullptr)->onDestroy();
    // Deletes at once what was left to deleteLater. In restart it is then gone before a new window
    // is requested, and in the destructor no event loop has to run for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace sim
