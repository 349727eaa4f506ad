/*
 * Checks the plug-in from the host's side: its metadata, the interfaces it hands out, and the life
 * of its window and main widget. Some tests use only the loader or a bare Host, and one a whole
 * TouchScreen. A window goes through request, onCreate, onShow, onHide and onDestroy, and the same
 * object is handed out until onDestroy.
 */
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

#include <QJsonObject>
#include <QPluginLoader>
#include <QPointer>

class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    void plugInDescribesItself();
    void storedMicrophoneIsSelectedAtStart_data();
    void storedMicrophoneIsSelectedAtStart();
    void windowLivesItsWholeLife();
    void mainWidgetIsRebuiltAfterTheHostDeletedIt();
    void touchEventCarriesItsBytes();
};

void WindowTest::plugInDescribesItself()
{
    QPluginLoader loader(PLUGIN_FILE);
    QCOMPARE(loader.metaData()["IID"], "com.kelmora.Qt.settingsPlugin");
    QCOMPARE(loader.metaData()["className"], "Plugin");
    // Asks by the interface's id text, which has to match for the qobject_cast below to succeed.
    QVERIFY(loader.instance()->qt_metacast("com.kelmora.Plugin.AppPlugin/1.0"));

    auto *plugin = qobject_cast<AppPlugin *>(loader.instance());
    QCOMPARE(plugin->windowInterfaceID(), QList<int>{29});
    QVERIFY(plugin->sourceInterfaceID().isEmpty());
    // Window and source ids are separate: 29 is known as a window but gives nothing as a source.
    QVERIFY(!plugin->requestWindowInterface(30));
    QVERIFY(!plugin->requestSourceInterface(29));
}

void WindowTest::storedMicrophoneIsSelectedAtStart_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("call");
    QTest::newRow("internal") << 1 << "PlatformService::setMicSwitch(1)";
    QTest::newRow("unknown") << 2 << "PlatformService::setMicSwitch(0)";
}

void WindowTest::storedMicrophoneIsSelectedAtStart()
{
    QFETCH(int, stored);
    QFETCH(QString, call);
    TestUnit unit;
    unit.seed("MIC_SWITCH", stored);
    // Creating the host is enough to set the microphone; no window is requested. The stored 2
    // falls back to 0.
    const sim::Host host(PLUGIN_FILE);
    QCOMPARE(unit.journal(), lines(call));
}

void WindowTest::windowLivesItsWholeLife()
{
    TestUnit unit;
    sim::Host host(PLUGIN_FILE);

    WindowInterface *window = host.plugin().requestWindowInterface(29);
    QCOMPARE(host.plugin().requestWindowInterface(29), window);
    QCOMPARE(window->name(), "settings");
    QVERIFY(!window->backEvent());

    window->onCreate();
    // A QPointer turns null when the widget is deleted, which the last check relies on.
    const QPointer<QWidget> widget = window->mainWidget();
    window->onShow({});
    QVERIFY(widget->isVisible());
    QCOMPARE(widget->size(), QSize(1024, 600));

    window->onHide();
    // A second onCreate() must keep the existing widget instead of building another.
    window->onCreate();
    QCOMPARE(window->mainWidget(), widget);
    QCOMPARE(static_cast<cm::BaseWindow *>(window)->attribute(),
             QVariantMap({{"resident", true}, {"9", true}, {"2", true}}));

    // The next request gets a new window, even before the old one is deleted.
    window->onDestroy();
    WindowInterface *next = host.plugin().requestWindowInterface(29);
    // Comparing addresses works because the old window still exists; after its deletion the new
    // one might get the same address.
    QVERIFY(next != window);
    next->onDestroy();
    // The deletion is left to the event loop, so it has to run before the widget can be gone.
    TouchScreen::settle();
    QVERIFY(!widget);
}

void WindowTest::mainWidgetIsRebuiltAfterTheHostDeletedIt()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.hideApplication();
    // The host deletes the widget, but the window stays and has to notice this by the next show.
    delete screen.plugin().requestWindowInterface(29)->mainWidget();
    QVERIFY(!screen.shows("key_general"));

    screen.tap("host_settings");
    QVERIFY(screen.shows("key_general"));
}

void WindowTest::touchEventCarriesItsBytes()
{
    // Four 32-bit numbers with the lowest byte first: 0x3f0, 15, and the two -1 as ffffffff.
    QCOMPARE(TouchEvent(Qx::TouchLeaveApp, -1, -1).data.toHex(),
             "f00300000f000000ffffffffffffffff");
}

TEST_MAIN(WindowTest)
#include "windowtest.moc"
