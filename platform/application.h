#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QVariant>

#include <memory>

class KeyEvent;
class QWidget;
class SourceInterface;

#define SettingsPlugin_iid "com.kelmora.Qt.settingsPlugin"
#define AppPlugin_iid "com.kelmora.Plugin.AppPlugin/1.0"

/// The window id under which the host asks for the settings application.
constexpr int SettingsWindowId = 29;

/// An application's window as the host drives it.
class WindowInterface
{
public:
    virtual ~WindowInterface() = default;

    /// Called before every showing, not only before the first.
    virtual void onCreate() = 0;
    virtual void onDestroy() = 0;
    virtual void onShow() = 0;
    virtual void onShow(const QByteArray &data) = 0;
    virtual void onHide() = 0;
    virtual void onHide(const QByteArray &data) = 0;
    virtual QWidget *mainWidget() = 0;
    /// Returns false to leave the back key to the host.
    virtual bool backEvent() = 0;
    virtual int keyEvent(KeyEvent *event) = 0;
    virtual QString name() const = 0;
};

/// What the host expects of a plug-in object. The windows it hands out remain the plug-in's.
class AppPlugin
{
public:
    virtual ~AppPlugin() = default;

    virtual void create() = 0;
    virtual QList<int> windowInterfaceID() = 0;
    virtual QList<int> sourceInterfaceID() = 0;
    virtual WindowInterface *requestWindowInterface(int id) = 0;
    virtual SourceInterface *requestSourceInterface(int id) = 0;
};

Q_DECLARE_INTERFACE(AppPlugin, AppPlugin_iid)

namespace cm {

/// The base of every application window. It shows and hides its main widget, and owns it.
class BaseWindow : public QObject, public WindowInterface
{
    Q_OBJECT

public:
    explicit BaseWindow(QObject *parent = nullptr);
    ~BaseWindow() override;

    void onCreate() override;
    void onDestroy() override;
    void onShow() override;
    void onShow(const QByteArray &data) override;
    void onHide() override;
    void onHide(const QByteArray &data) override;
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onReleased() {}
    virtual QVariantMap attribute();
    QWidget *mainWidget() override;
    virtual void setStatusBarVisible(bool) {}
    virtual void setStatusBarTitle(const QString &) {}
    virtual void setStatusBarOption(int) {}
    virtual void setWindowAttribute(int attribute, QVariant value, bool notify);
    virtual void setPopup(int) {}
    virtual void onPopupShown(int) {}
    virtual void onPopupHidden(int) {}
    virtual void onPopupClicked(int, int) {}
    virtual void onPopupTimeout(int) {}
    virtual void setBackgroundVisible(int, bool) {}
    bool backEvent() override { return false; }
    virtual void setTranslation(const QString &) {}
    virtual bool dispatchEvent(QEvent *) { return false; }
    int keyEvent(KeyEvent *) override { return 0; }
    virtual void reTranslateUI() {}
    QString name() const override { return {}; }

    /// A resident window is kept while the user is in another application.
    void setResident(bool resident);
    /// Hands the widget over: the host places it on the screen.
    void setMainWidget(QWidget *widget, int windowId);
    /// Takes the event and delivers it to the application object later.
    void postEvent(QEvent *event);
    /// Deletes the window once control is back in the event loop.
    void deleteDelay();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace cm
