/*
 * Drives the one simulated unit: each input stores its value in the shared state and then emits a
 * service's signal, so whoever hears the signal already finds the new value. Station requests go
 * the same way, but are looked up by name among the handler's signals. Delayed answers and scans
 * share one count of answers due. It goes up when one begins and down in answerCame(), which emits
 * answered() at zero and so ends awaitAnswers(). Everything runs from timers and events, so the
 * event loop must turn for an answer to come.
 */
#include "simulator/unit/unit.h"

#include "platform/autotest.h"
#include "platform/devices.h"
#include "platform/mcu.h"
#include "platform/station.h"
#include "simulator/texts/translations.h"

#include <QEventLoop>
#include <QMetaMethod>

namespace sim {
namespace {

constexpr int GpsRefreshMs = 1000;
constexpr int ScanPollMs = 10;
constexpr int RestartDelayMs = 2000;

Unit *current = nullptr;

QList<gpsservice::Satellite> steadySky()
{
    // Strengths from 44 down to 27 reach the limit of 25, so seven satellites count as in use and
    // the last two, 22 and 18, do not. The index is the size before appending, so the first
    // numbers run 2, 5, 8 and on to 26.
    QList<gpsservice::Satellite> satellites;
    for (const int strength : {44, 41, 38, 36, 33, 29, 27, 22, 18}) {
        const int index = satellites.size();
        satellites.append(
            {2 + 3 * index, strength >= WeakestSatelliteInUse, 45, 40 * index, strength});
    }
    return satellites;
}

void announceFix()
{
    auto *gps = gpsservice::GpsService::instance();
    emit gps->kmnmInfoRefresh(gps->getNmeaInfo());
}

} // namespace

Unit &unit()
{
    if (!current)
        qFatal("a service was used while there is no simulated unit");
    return *current;
}

Unit::Unit(const QString &rootFolder, Echo echo)
    : m_root(rootFolder, echo == Echo::On)
    , m_journal(path("/journal.log"), echo == Echo::On)
    , m_store(m_root.path())
    , m_scanner(path("/dev/input/event4"))
{
    Q_ASSERT(!current);
    // Set only once all members are built: if one of their constructors throws, no pointer to a
    // half-made unit stays behind.
    current = this;
    state.satellites = steadySky();

    connect(&m_gpsTimer, &QTimer::timeout, this, announceFix);
    m_gpsTimer.start(GpsRefreshMs);

    m_scanPoll.setInterval(ScanPollMs);
    connect(&m_scanPoll, &QTimer::timeout, this, &Unit::checkScanReading);

    m_restartTimer.setSingleShot(true);
    m_restartTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_restartTimer, &QTimer::timeout, this, &Unit::restarting);
}

Unit::~Unit() { current = nullptr; }

void Unit::setUsbDisk(int disk, const QString &folder)
{
    // at() throws for any index but 0 and 1, before a signal is sent.
    state.usbDisks.at(disk) = folder;
    emit kmdevice::DeviceManager::instance()->usbDiskStateChanged(!folder.isEmpty());
}

void Unit::setPhone(Phone phone)
{
    auto *devices = kmdevice::DeviceManager::instance();
    // Both answers are taken before the phone changes and compared afterwards, so a service whose
    // answer stays the same emits nothing.
    const bool hadCarPlay = devices->isCarPlayAttach();
    const bool hadAndroidAuto = devices->isAndroidAutoConnected();

    state.phone = phone;
    if (devices->isCarPlayAttach() != hadCarPlay)
        emit devices->carplayAttach(!hadCarPlay);
    if (devices->isAndroidAutoConnected() != hadAndroidAuto)
        emit devices->androidAutoStateChanged(!hadAndroidAuto);
}

void Unit::setModuleConnected(bool connected)
{
    state.moduleConnected = connected;
    emit maestro::IdlService::instance()->idlConnectStatus(connected);
}

void Unit::setGpsFix(const kmnmINFO &fix, const QList<gpsservice::Satellite> &satellites)
{
    state.fix = fix;
    state.satellites = satellites;
    announceFix();
}

void Unit::answerWheelButton(bool learned)
{
    emit mcu::McuService::instance()->wheelStudyState(learned ? 0 : 1, 0);
}

void Unit::setAutotestStatus(int status)
{
    state.autotestStatus = status;
    emit McuManager::instance()->autoTestStatusChanged(status);
}

bool Unit::sendStationRequest(const QByteArray &name, const QList<int> &arguments)
{
    const QMetaObject &handler = mcu::AutoTestHandler::staticMetaObject;
    const int index = handler.indexOfSignal(name + (arguments.isEmpty() ? "()" : "(int)"));
    // Inherited signals such as destroyed() have an index below the offset, and an unknown name
    // gives -1, so this one test refuses both.
    if (index < handler.methodOffset() || arguments.size() > 1)
        return false;

    const int number = arguments.value(0);
    return handler.method(index).invoke(mcu::AutoTestHandler::instance(), arguments.isEmpty()
                                                                              ? QGenericArgument()
                                                                              : Q_ARG(int, number));
}

QStringList Unit::stationRequests()
{
    const QMetaObject &handler = mcu::AutoTestHandler::staticMetaObject;
    QStringList requests;
    for (int index = handler.methodOffset(); index < handler.methodCount(); ++index) {
        const QMetaMethod request = handler.method(index);
        requests.append(request.name() + (request.parameterCount() > 0 ? " N" : ""));
    }
    return requests;
}

QString Unit::scan(const QString &text)
{
    const QString refusal = m_scanner.type(text);
    if (!refusal.isEmpty())
        return refusal;
    // Each scan gives the page a fresh two seconds for all that is waiting. A scan typed while
    // another waits joins its poll and adds no answer, as checkScanReading() counts down only
    // once.
    m_scanDeadline.setRemainingTime(ScanReadingMs);
    if (!m_scanPoll.isActive()) {
        ++m_answersDue;
        m_scanPoll.start();
    }
    return {};
}

void Unit::checkScanReading()
{
    if (m_scanner.unread() > 0) {
        if (!m_scanDeadline.hasExpired())
            return;
        m_scanner.drop();
        m_failure = QString("the page has not read the scan within %1 s, so it is dropped")
                        .arg(ScanReadingMs / 1000);
    }
    // The poll stops first, so that a scan begun by a listener of answered() finds it inactive and
    // counts an answer of its own.
    m_scanPoll.stop();
    answerCame();
}

void Unit::setRestricted(bool restricted)
{
    state.restricted = restricted;
    emit cm::TransferFunction::instance()->getTS()->operationRestChanged(restricted);
}

void Unit::answerCame()
{
    if (--m_answersDue == 0)
        emit answered();
}

void Unit::awaitAnswers()
{
    QEventLoop waiting;
    connect(this, &Unit::answered, &waiting, &QEventLoop::quit);
    // With nothing due, no signal would come to end the loop, so it is not entered.
    if (isAnswering())
        waiting.exec();
}

void Unit::restartSoon() { m_restartTimer.start(RestartDelayMs); }

void Unit::loadLanguage()
{
    const int stored = m_store.read("Setup_System_Language", 0);
    // A stored number outside 0 to LanguageCount - 1 falls back to 0.
    state.language = stored >= 0 && stored < LanguageCount ? stored : 0;
    emit languageChanged();
}

} // namespace sim
