/*
 * Plays a long random series of touches, vehicle events, restarts and scanner input against the
 * plug-in, where surviving is the main result. Monkey draws each action from one seeded generator
 * and lets the event loop settle after it. Time is part of the game: clock_gettime and select are
 * replaced here, so that the monotonic clock moves only when an action adds to frozenMs. The seed
 * is printed first, since a run is repeated by giving it back through RANDOM_SEED.
 */
#include "platform/autotest.h"
#include "platform/vehiclebus.h"
#include "simulator/host/commands.h"
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

#include <QListView>
#include <QMetaMethod>
#include <QRandomGenerator>

#include <climits>
#include <ctime>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/select.h>
#include <sys/syscall.h>
#include <unistd.h>

// Throws random touches and vehicle events at the plug-in, for the sanitizers to watch.
//
//     RANDOM_SEED=1234 RANDOM_EVENTS=500000 scripts/test sanitize -R randominput --timeout 0

namespace {

// While this is set, time stands still on this thread unless the test moves it. So timers fire
// without a wait, and at the same point of each run with the same seed.
thread_local std::optional<qint64> frozenMs;

// Also the least number of events from which survives() demands that the deep pages were reached.
constexpr int DefaultEvents = 10'000;
constexpr int GeneralTab = 45;
constexpr int AboutTab = 55;

// Keys that spoilTheUnit() fills with wild values in the default store; the list after it goes to
// SettingsIni. A key missing here keeps its ordinary value in the wild runs.
const QStringList defaultFileKeys =
    QString("Settings_Page_ID Power_Off_Delay sync_time_type Daylight_Savings_Time Setup_BEEP "
            "Setup_Swc MIC_SWITCH Setup_Time_Format dateFormat Setup_System_Language "
            "Setup_Time_Zone SWCKeyStudied1 subwooferOnOff subwooferLevel subwooferFreq internal "
            "customloudnes Setup_Mic_Gain Reverse_Vol Setup_Input_Gain_Type_Radio "
            "Setup_Input_Gain_Type_SXM Setup_Main_Volume Setup_Volume_Type_Navi illctr "
            "gammaDayLevel gammaNightLevel dimmerDayLevel dimmerNightLevel ledcolor "
            "dimmerManualToggle Background_Brightness wallpaper_id Setup_Rear_Camera_View "
            "Camera_Delay_Sec")
        .split(' ');
const QStringList settingsFileKeys =
    QString("RadioRegion RadioRds RadioTa DabSoftLink DabAnnouceSeparate_0 DabAnnouceSeparate_7 "
            "RearInput SteerState CanBoxSupplierIndex CanBoxCarModelIndex CanBoxActiveConfigIndex")
        .split(' ');
// The ends of int make careless arithmetic overflow, -129 and 256 lie just outside a byte, and the
// small numbers are near the ends of lists and switches.
const QList<int> wildNumbers{INT_MIN, -129, -1, 0, 1, 2, 3, 4, 6, 17, 54, 99, 103, 256, INT_MAX};

// A line that stands twice is drawn twice as often: "phone none" comes up in 2 of 22 draws.
const QStringList vehicleLines{"headlight on",
                               "headlight off",
                               "usb 0 off",
                               "usb 1 off",
                               "phone none",
                               "phone none",
                               "phone carplay",
                               "phone carplay-wifi",
                               "phone android-auto",
                               "phone android-auto-wifi",
                               "module on",
                               "module off",
                               "wheel learned",
                               "wheel assigned",
                               "autotest 0",
                               "autotest 1",
                               "restrict on",
                               "restrict off",
                               "scan no serial 42",
                               "gps 0 0 0 0",
                               "gps -3905.5 17959.99 -12 88 3:40 3:20 9:30",
                               "gps 1e300 -1e19 1e308 -3e9 -1:2147483647"};

// One random user with a unit and a screen of its own. Choices are drawn from m_random alone, so
// adding, removing or reordering a draw changes the rest of the run for a given seed.
class Monkey
{
public:
    Monkey(quint32 seed, bool wild)
        : m_random(seed)
        , m_wild(wild)
    {
        // The pictures and files must be there before a disk is plugged in, as plugInDisk() and
        // changeLogo() point the unit at this folder.
        m_unit.writeFile("/usb/mcu.bin");
        QImage(":/simulator/camera.png").save(m_unit.path("/usb/changebootup.jpg"));
        // The members have already started the screen once; this second start is the one that sees
        // the wild values.
        restart();
    }

    void act()
    {
        // The weights are shares of a thousand. A new action must take its share from the others,
        // or the last ones in the table are never reached.
        static const struct {
            int weight;
            void (Monkey::*run)();
        } actions[] = {
            {305, &Monkey::tapSomething}, {120, &Monkey::pressSomething},
            {40, &Monkey::touchAnywhere}, {70, &Monkey::touchSomething},
            {150, &Monkey::moveFinger},   {40, &Monkey::liftFinger},
            {130, &Monkey::letTimePass},  {60, &Monkey::vehicleEvent},
            {8, &Monkey::plugInDisk},     {20, &Monkey::stationRequest},
            {15, &Monkey::back},          {3, &Monkey::hide},
            {12, &Monkey::show},          {2, &Monkey::restart},
            {3, &Monkey::visitScanner},   {3, &Monkey::visitCanDetails},
            {2, &Monkey::changeLogo},     {12, &Monkey::scanSomething},
            {5, &Monkey::reportCanBox},
        };
        int lot = below(1000); // The sum of the weights.
        // Walks the table until the lot is used up: 310 less 305 leaves 5, and 5 less 120 is below
        // zero, so pressSomething() runs.
        for (const auto &action : actions) {
            if ((lot -= action.weight) < 0) {
                (this->*action.run)();
                break;
            }
        }
        TouchScreen::settle();
    }

    /// Whether the pages that chance alone would seldom find have all been at work.
    bool wentDeep() const
    {
        // Two of the three signs are calls in the record of the unit; the third is a flag, set
        // when the page was seen.
        const QString journal = m_unit.recorded().join('\n');
        return m_sawCanDetails && journal.contains("updateIdataDeviceSN")
               && journal.contains("updateLogoWithBmp");
    }

    bool canStillOpenATab()
    {
        liftFinger();
        // A wild store may name a page that does not exist, so a good id is put in. The screen's
        // own restart() is called, as Monkey's would spoil the store again.
        m_unit.seed("Settings_Page_ID", GeneralTab);
        m_screen.restart();
        m_screen.openTab("key_bluetooth");
        return m_screen.shows("c20_060_setup_bt_root");
    }

private:
    // Gives 0 to limit - 1, so below(8) == 0 is true once in eight draws.
    int below(int limit) { return m_random.bounded(limit); }

    template <typename T>
    T oneOf(const QList<T> &choices)
    {
        // The list must not be empty.
        return choices.at(below(choices.size()));
    }

    QPoint pointIn(const QWidget *widget)
    {
        // A widget without a size still gets the point 0, 0 instead of an empty range.
        return {below(qMax(1, widget->width())), below(qMax(1, widget->height()))};
    }

    // Keys that leave the page are seldom chosen, so that the deeper pages get their share.
    QWidget *someControl(bool alsoHidden)
    {
        // Drawn once for the whole choice, not for each widget; otherwise some leaving key would
        // nearly always get through.
        const bool mayLeave = below(8) == 0;
        // The screen itself is always a candidate, so the list is never empty.
        QList<QWidget *> controls{&m_screen.screen()};
        for (QWidget *widget : m_screen.screen().findChildren<QWidget *>()) {
            // The last case takes the direct children of a list view, such as its viewport, which
            // is where touches on the rows arrive.
            const bool isControl = qobject_cast<QAbstractButton *>(widget)
                                   || qobject_cast<QAbstractSlider *>(widget)
                                   || qobject_cast<QListView *>(widget->parentWidget());
            // Keys that are hidden but belong to the shown page count only for pressSomething(),
            // which needs no place to touch.
            if (isControl && (alsoHidden ? sim::isOnShownPage(widget) : widget->isVisible())
                && (mayLeave || !leavesPage(widget)))
                controls.append(widget);
        }
        return oneOf(controls);
    }

    static bool leavesPage(const QWidget *key)
    {
        return key->objectName() == "host_back"
               || key->parent()->objectName() == "scrollAreaWidgetContents_5";
    }

    void touchAnywhere()
    {
        liftFinger();
        m_screen.touch(&m_screen.screen(), pointIn(&m_screen.screen()));
    }

    void touchSomething()
    {
        liftFinger(); // First, as it may take the control away.
        QWidget *control = someControl(false);
        m_screen.touch(control, pointIn(control));
    }

    void tapSomething()
    {
        touchSomething();
        liftFinger();
    }

    void pressSomething()
    {
        // Clicks without a touch, so it reaches keys that lie out of sight. A choice that is no
        // button is dropped, and click() does nothing on a disabled one.
        if (auto *key = qobject_cast<QAbstractButton *>(someControl(true)))
            key->click();
    }

    void moveFinger()
    {
        // Small, middling and long moves. A reach of 5 draws from 11 numbers and takes off 5,
        // which gives -5 to 5.
        const int reach = oneOf<int>({5, 40, 400});
        m_screen.moveBy({below(2 * reach + 1) - reach, below(2 * reach + 1) - reach});
    }

    void liftFinger()
    {
        if (m_screen.isTouched())
            m_screen.lift();
    }

    // Nothing waits here: the clock jumps, and timers that fall due fire when act() settles. 700
    // stands twice to get a double share.
    void letTimePass() { *frozenMs += below(oneOf<int>({50, 300, 700, 700, 7000})); }

    void vehicleEvent() { sim::runCommand(m_screen, oneOf(vehicleLines)); }
    // Two times in three the disk is the prepared folder, otherwise /dev, which was not filled for
    // this.
    void plugInDisk() { m_unit.setUsbDisk(below(2), m_unit.path(below(3) ? "/usb" : "/dev")); }

    void stationRequest()
    {
        const QMetaObject &requests = mcu::AutoTestHandler::staticMetaObject;
        // Skips the methods inherited from QObject, so that only the handler's own can be drawn.
        const int first = requests.methodOffset();
        const QMetaMethod request = requests.method(first + below(requests.methodCount() - first));
        // A request without parameters gets an empty list, as mid(0, 0) cuts the number away.
        m_unit.sendStationRequest(request.name(),
                                  QList<int>{oneOf(wildNumbers)}.mid(0, request.parameterCount()));
    }

    void reportCanBox() { emit CanBusManager::instance()->pluginLoaderStatus(below(2)); }

    // From wherever the application is, by way of a tab's root page.
    void walk(int tabId, const QString &key, int presses = 1)
    {
        // The finger comes up and the application is hidden and settled first; then the tab's id
        // is stored, in time for the show that follows.
        liftFinger();
        m_screen.hideApplication();
        TouchScreen::settle();
        m_unit.seed("Settings_Page_ID", tabId);
        m_screen.showApplication();
        // The outcome is not looked at: after wild values the key may be missing, and the run has
        // to go on.
        for (int press = 0; press < presses; ++press)
            sim::runCommand(m_screen, "press " + key);
    }

    void visitScanner()
    {
        // One scan would seldom do much, so the visit makes several. If the page did not open,
        // scanSomething() returns at once.
        walk(AboutTab, "Key_idlsn", 6);
        for (int scan = 0; scan < 5; ++scan)
            scanSomething();
    }

    void visitCanDetails()
    {
        walk(GeneralTab, "Key_can_bus_box");
        // Goes down through at most three lists by a random row each, and stops early once a page
        // without a list shows.
        for (int level = 0; level < 3 && m_screen.shows("listView"); ++level) {
            const int rows = m_screen.find<QListView>("listView")->model()->rowCount();
            m_screen.tapRow("listView", below(rows));
        }
        // Keeps an earlier success, since a later visit may end elsewhere.
        m_sawCanDetails |= m_screen.shows("Key_connect");
    }

    void changeLogo()
    {
        walk(GeneralTab, "Key_logo_setting");
        // The disk has to be in before the key is pressed, for the picture is to come from it.
        m_unit.setUsbDisk(0, m_unit.path("/usb"));
        sim::runCommand(m_screen, "press Key_Change");
    }

    // Mostly key presses, among records of any kind; now and then the last one is cut short.
    QByteArray scannerRecords()
    {
        QByteArray records;
        // Runs to zero inclusive, so there is at least one record: a limit of 4 gives 1 to 4 of
        // them.
        for (int count = below(oneOf<int>({4, 40, 1000})); count >= 0; --count) {
            input_event event{};
            // Seven of eight records are key events, and of their codes seven of eight lie below
            // KEY_CAPSLOCK; the others range over all 16 bits. A value of 1, a key going down,
            // comes in three of four.
            event.type = below(8) ? EV_KEY : below(EV_CNT);
            event.code = below(below(8) ? KEY_CAPSLOCK : USHRT_MAX + 1);
            event.value = below(4) ? 1 : oneOf(wildNumbers);
            records.append(reinterpret_cast<const char *>(&event), sizeof event);
        }
        // Once in 40 times up to one byte less than a record is cut off, so that the reader may
        // meet an incomplete one.
        return below(40) ? records : records.chopped(below(sizeof(input_event)));
    }

    void scanSomething()
    {
        if (!m_screen.shows("txt_sncode"))
            return;
        // O_NONBLOCK makes the reading loop end when nothing is left, where it would otherwise
        // wait for ever.
        const int device =
            ::open(QFile::encodeName(m_unit.path("/dev/input/event4")), O_RDWR | O_NONBLOCK);
        // Half a record, left unread, would garble all that follow it.
        for (char unread[4096]; ::read(device, unread, sizeof unread) > 0;) {
        }
        // Half of the scans open with the prefix, so that the random records also arrive after a
        // proper beginning.
        if (below(2))
            m_unit.scan(SCANNER_PREFIX);
        const QByteArray records = scannerRecords();
        // A short write would cut records at a place that scannerRecords() did not choose.
        QCOMPARE(::write(device, records, records.size()), records.size());
        ::close(device);

        *frozenMs += 300; // Past the page's next poll.
        TouchScreen::settle();
    }

    void back() { m_screen.back(); }
    void hide() { m_screen.hideApplication(); }
    void show() { m_screen.showApplication(); }

    void restart()
    {
        // Before the restart, so that the plug-in reads the wild values as it starts.
        if (m_wild)
            spoilTheUnit();
        m_screen.restart();
    }

    void spoilTheUnit()
    {
        // One value in eight is a text, a bool or a fraction, for readers that expect a whole
        // number.
        const auto wildValue = [this] {
            return below(8) ? QVariant(oneOf(wildNumbers))
                            : oneOf<QVariant>({"", "abc", true, 1.5});
        };
        for (const QString &key : defaultFileKeys)
            m_unit.seed(key, wildValue());
        for (const QString &key : settingsFileKeys)
            m_unit.seed(key, wildValue(), SettingsIni);
        for (const char *point : {"0X", "0Y", "1X", "1Y", "2X", "2Y", "3X", "3Y"})
            m_unit.keep(QString("guidePoint") + point, wildValue());
        // True in three of four cases, so that the variant without the feature also gets its runs.
        m_unit.state.hasPlatformControl = below(4);
        m_unit.state.hasReverseVideo = below(4);
    }

    // The order matters: m_screen is built on m_unit, so it has to come after it, and is then
    // destroyed before it.
    QRandomGenerator m_random;
    bool m_wild;
    bool m_sawCanDetails = false;
    TestUnit m_unit;
    TouchScreen m_screen{m_unit};
};

} // namespace

// Takes the place of the C library's, for Qt too.
extern "C" int clock_gettime(clockid_t clock, timespec *time) noexcept
{
    // Other clocks, and threads on which frozenMs is not set, get the real time from the kernel;
    // calling the library's function would end up here again. A frozen 12,345 ms becomes 12 s and
    // 345,000,000 ns.
    if (!frozenMs || clock != CLOCK_MONOTONIC)
        return int(syscall(SYS_clock_gettime, clock, time));
    *time = {time_t(*frozenMs / 1000), long(*frozenMs % 1000 * 1'000'000)};
    return 0;
}

// The scanner page waits in this for the next key, which cannot come while time stands still.
extern "C" int select(int count, fd_set *readable, fd_set *writable, fd_set *failed, timeval *)
{
    // The caller's timeout is ignored: what is ready now is reported, and otherwise 0 comes back
    // at once. pselect() is used because select() would call itself.
    const timespec noWait{};
    return pselect(count, readable, writable, failed, &noWait, nullptr);
}

class RandomInputTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void survives_data();
    void survives();

private:
    quint32 m_seed = 0;
};

void RandomInputTest::initTestCase()
{
    // A given seed repeats an earlier run; without one each run tries something new.
    m_seed = qEnvironmentVariableIsSet("RANDOM_SEED") ? qgetenv("RANDOM_SEED").toUInt()
                                                      : QRandomGenerator::system()->generate();
    sim::printLine(QString("RANDOM_SEED=%1").arg(m_seed));
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg) // Wild values draw endless warnings, and rightly.
            sim::printLine(message);
    });

    // frozenMs is still empty, so this reads the real clock.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Goes to the next whole second, so that time never steps back for timers already set: 12.7 s
    // becomes 13,000 ms.
    frozenMs = (now.tv_sec + qint64(1)) * 1000;
}

void RandomInputTest::survives_data()
{
    QTest::addColumn<bool>("wild");
    QTest::newRow("fresh store") << false;
    QTest::newRow("wild store") << true;
}

void RandomInputTest::survives()
{
    QFETCH(bool, wild);
    const int events = qEnvironmentVariableIsSet("RANDOM_EVENTS")
                           ? qEnvironmentVariableIntValue("RANDOM_EVENTS")
                           : DefaultEvents;
    // Both rows start from the same seed, but the wild one spends draws on the store and so takes
    // another course.
    Monkey monkey(m_seed, wild);
    for (int event = 0; event < events; ++event)
        monkey.act();
    // A short run is not expected to reach the rare pages; from 10,000 events on it is.
    QVERIFY(events < DefaultEvents || monkey.wentDeep());
    QVERIFY(monkey.canStillOpenATab());
}

TEST_MAIN(RandomInputTest)
#include "randominputtest.moc"
