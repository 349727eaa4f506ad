#pragma once

#include "platform/audio.h"
#include "platform/display.h"
#include "platform/gps.h"
#include "simulator/unit/journal.h"
#include "simulator/unit/rootfolder.h"
#include "simulator/unit/scanner.h"
#include "simulator/unit/store.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <array>
#include <utility>

namespace sim {

enum class Phone { None, CarPlay, CarPlayWifi, AndroidAuto, AndroidAutoWifi };

/// A receiver tracks weaker satellites too, but leaves them out of its fix.
constexpr int WeakestSatelliteInUse = 25;

/// What the services hold while the unit runs. What outlasts a run is in Unit::kept().
struct State {
    // What the vehicle and the factory supply, through the inputs of Unit.
    bool headlight = false;
    std::array<QString, 2> usbDisks;
    Phone phone = Phone::None;
    bool moduleConnected = false;
    kmnmINFO fix{4808.25, 1134.5, 519, 0};
    QList<gpsservice::Satellite> satellites;
    int autotestStatus = 1;
    bool restricted = false;

    // How this unit was built.
    QString mcuVersion = "TESTHU-M1-260114";
    QByteArray socVersion = "HU-S1-260302";
    QByteArray sdkVersion = "26.03.1";
    QByteArray customerVersion = "SIM-1.0";
    QString bluetoothName = "Head Unit";
    bool removesBondsAtOnce = false; ///< The answer comes before the request returns.
    int destination = 0;
    int beiDouSatellites = 0;
    QSet<QString> vehicleFeatures; ///< The flags that are set, by the names of their getters.
    bool hasPlatformControl = true;
    bool hasReverseVideo = true;

    // What the plug-in has set.
    int language = 0;
    AudioEQType equalizerType = EqFlat;
    std::array<int, 13> customEqualizer{};
    int balance = 0;
    int fader = 0;
    int volume = 20;
    DisplayControl::DisplayMode displayMode = DisplayControl::ApplicationMode;
    bool cameraMirrored = false;
    int cameraPlayers = 0;
};

/// The simulated head unit: its files, its state and its inputs. The services of platform/ act on
/// the one that exists; the console and the tests work its inputs.
class Unit : public QObject
{
    Q_OBJECT

public:
    enum class Echo { Off, On }; ///< Whether the journal also goes to standard output.

    /// Throws Error if the root folder cannot be used.
    Unit(const QString &rootFolder, Echo echo);
    ~Unit() override;

    QString path(const QString &unitPath) const { return m_root.path(unitPath); }
    Store &store() { return m_store; }
    void record(const QString &line) { m_journal.write(line); }
    QStringList recorded() const { return m_journal.lines(); }

    void setHeadlight(bool on) { state.headlight = on; }
    /// An empty folder unplugs the disk.
    void setUsbDisk(int disk, const QString &folder);
    void setPhone(Phone phone);
    void setModuleConnected(bool connected);
    void setGpsFix(const kmnmINFO &fix, const QList<gpsservice::Satellite> &satellites);
    void answerWheelButton(bool learned);
    void setAutotestStatus(int status);
    /// False if the station has no such request, or none with these arguments.
    bool sendStationRequest(const QByteArray &name, const QList<int> &arguments = {});
    /// The station's requests by name, with " N" where one takes a number.
    static QStringList stationRequests();
    /// Nothing if the scanner has typed the text; else why it has not. The answers are held until
    /// the page has read the text, or for at most two seconds: then takeFailure() says that it has
    /// been dropped.
    QString scan(const QString &text);
    void setRestricted(bool restricted);

    /// A value that a service keeps to itself, until the factory settings are cleared.
    template <typename T>
    T kept(const QString &key, const T &fallback)
    {
        return m_store.read(key, fallback, KeptFile);
    }
    void keep(const QString &key, const QVariant &value) { m_store.write(key, value, KeptFile); }

    /// Lets a service answer as hardware would, a little later.
    template <typename Answer>
    void answerLater(Answer answer)
    {
        ++m_answersDue;
        QTimer::singleShot(AnswerDelayMs, Qt::PreciseTimer, this, [this, answer] {
            answer();
            answerCame();
        });
    }
    bool isAnswering() const { return m_answersDue > 0; }
    /// Why an answer that was held did not come, once; empty if they all came.
    QString takeFailure() { return std::exchange(m_failure, {}); }
    /// Lets the events pass until no answer is due, so that what the unit has begun is finished.
    void awaitAnswers();
    void restartSoon();
    /// Takes up the stored language, as the unit does when it starts.
    void loadLanguage();

    State state;

signals:
    void answered(); ///< The last answer that was due has come.
    void restarting();
    void clockChanged();
    void languageChanged();
    void cameraPlayingChanged(bool playing);

private:
    static constexpr const char *KeptFile = "/media/flash/nvm/factory/services.ini";
    static constexpr int AnswerDelayMs = 300;
    static constexpr int ScanReadingMs = 2000;

    void answerCame();
    void checkScanReading();

    int m_answersDue = 0;
    QString m_failure;
    RootFolder m_root;
    Journal m_journal;
    Store m_store;
    Scanner m_scanner;
    QTimer m_scanPoll; // Runs while a scan waits for its page, which reads on a timer of its own.
    QDeadlineTimer m_scanDeadline;
    QTimer m_gpsTimer;
    QTimer m_restartTimer;
};

/// The unit that exists. Using a service without one ends the program.
Unit &unit();

} // namespace sim

/// Writes the call of the service function that it stands in to the journal.
#define RECORD_CALL(...)                                                                           \
    [&, name = sim::functionName(Q_FUNC_INFO)](const auto &...arguments) {                         \
        sim::unit().record(sim::callText(name, arguments...));                                     \
    }(__VA_ARGS__)
