/*
 * Sends the requests of a test station to a running application and compares what the unit writes
 * to its journal with the expected lines. A Station holds the unit and its screen; send() empties
 * the journal, passes one request on and returns what was added. The helpers below spell the
 * expected journal lines, with payloads as hex bytes. Table tests take the request, or the name of
 * a vehicle feature, from the row name through currentDataTag(), so renaming a row changes what is
 * tested.
 */
#include "platform/datetime.h"
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

#include <QDir>

namespace {

const QString ClearSettings = "SettingsExe::clear(\"/media/flash/nvm/factory/\")";

/// A unit at the test station, with the application running.
struct Station {
    // Runs once both members are built, so status 0 reaches an application that is already up.
    Station() { unit.setAutotestStatus(0); }

    /// Sends "REQUEST [N]" and returns all that the unit does about it.
    QStringList send(const QString &request)
    {
        // "set_feature -1" passes the argument -1 and "get_brightness" an empty list; words after
        // the second are dropped.
        const QStringList words = request.split(' ');
        const auto arguments = words.size() > 1 ? QList<int>{words[1].toInt()} : QList<int>();
        unit.clearJournal();
        // A misspelt name has to end the run, or it would pass for a request that the unit leaves
        // unanswered, which some rows expect.
        if (!unit.sendStationRequest(words[0].toUtf8(), arguments))
            qFatal("no such request: %s", qPrintable(request));
        return unit.journal();
    }

    // Declared first because screen is built from it and has to be destroyed before it.
    TestUnit unit;
    TouchScreen screen{unit};
};

QString reply(int group, int subCode, const QString &hex = {})
{
    // Left out, hex gives empty brackets: an answer without payload, not a missing answer.
    return QString("AutoTestHandler::sendReadInfo(%1, %2, <%3>)").arg(group).arg(subCode).arg(hex);
}

QString textReply(int group, int subCode, const QByteArray &text)
{
    return reply(group, subCode, text.toHex(' '));
}

QString featureBytes(const QString &bytes)
{
    return "VehStSignalInteraction::setVechicleInfo(" + bytes + ", 0)";
}

template <typename... Lines>
void request(const char *line, const Lines &...journal)
{
    // Without journal arguments the row expects that the request leaves no trace.
    QTest::newRow(line) << lines(journal...);
}

} // namespace

class StationTest : public QObject
{
    Q_OBJECT

private slots:
    void freshUnitAnswers_data();
    void freshUnitAnswers();
    void answersFollowTheUnit();
    void timeIsTheUnitsClock();
    void vehicleFlagsKeepTheirBits_data();
    void vehicleFlagsKeepTheirBits();
    void avmSurvivesOnlyTheRemovalOfDab();
    void signalListHoldsTheSixStrongest();
    void navigationSizeCountsFilesButNotLinkedFolders();
    void unitAnswersOnceAndOnlyAtTheStation();
    void responderGoesWithItsWindow();
};

// The order within a row counts: set_power_off and set_dab_feature have to reply before they
// switch off, reset or clear anything, while set_led_color stores and applies the colour before it
// replies.
void StationTest::freshUnitAnswers_data()
{
    QTest::addColumn<QStringList>("journal");
    const QString reset = "McuService::factoryReset()";
    const QString dabOn = "OfflineConfiguration_DAB := true";
    const QString dabOff = "OfflineConfiguration_DAB := false";

    request("set_led_color 17", "ledcolor := 1", "McuService::setLedConfig(1)", reply(0, 17, "01"));
    request("set_led_color 18");
    request("set_led_color 19", "ledcolor := 3", "McuService::setLedConfig(3)", reply(0, 19, "01"));
    request("set_led_color 20", "ledcolor := 4", "McuService::setLedConfig(4)", reply(0, 20, "01"));
    request("get_brightness", reply(1, 1, "06"));
    request("set_wifi_offon", "SettingsUtil::WifiOffOn(1)", reply(11, 0, "00"));
    request("set_wifi_status", reply(11, 1, "01"));
    request("bt_rear_mic", "AudioService::setMainAudioSource(26, false)",
            "McuManager::updateAudioChannel(3)", reply(4, 13));
    request("bt_exit_rear_mic", "AudioService::setMainAudioSource(18, false)",
            "McuManager::updateAudioChannel(1)", reply(4, 14));
    request("meastrm_enter", reply(13, 0, "00"));
    request("set_factory", reset);
    request("set_video 0", "DrivingVideo := false");
    request("set_video 2", "DrivingVideo := true");
    request("set_fast_power", "McuService::accOffShorter(3)");
    request("set_check_usb1", reply(0, 3, "00"));
    request("set_check_usb2");
    request("set_check_usb3");
    request("set_feature 0", reply(0, 8, "00"));
    request("set_feature 2", reply(0, 8, "0a"));
    request("set_feature 4", reply(0, 8, "ff"));
    request("set_feature -1", reply(0, 8, "ff"));
    request("set_power_off 0", reply(0, 11, "02"), "McuService::keyEvent(1002, 1)");
    request("set_power_off 5", reply(0, 11, "03"), reset);
    request("set_dab_feature 0", reply(0, 10, "01"), ClearSettings, dabOff,
            featureBytes("0, 0, 0, 0"));
    request("set_dab_feature 1", reply(0, 10, "01"), ClearSettings, dabOn,
            featureBytes("1, 0, 0, 0"));
    request("set_avm_feature 1", reply(0, 9, "01"), ClearSettings, featureBytes("1, 0, 0, 0"));
    request("set_feature_dab_avm 2", reply(0, 15, "01"), ClearSettings, dabOn,
            featureBytes("1, 0, 0, 0"));
    request("eq_set_vol 12", "AudioService::setVolumeLevel(12, 0)");
    request("eq_get_vol", reply(1, 1, "14"));
    request("eq_set_mute 1", "AudioService::triggerAtt(0)");
    request("ver_mcu_version", textReply(7, 0, "TESTHU-M1-260114"));
    request("ver_soc_version", textReply(7, 7, "SIM-1.0"));
    request("ver_navi_version");
    request("ver_bt_version", textReply(7, 3, "V1.00"));
    request("ver_dab_version");
    request("ver_tbox_version");
    request("ver_easyconnect_version");
    request("ver_softedit_version", textReply(7, 151, "HU-S1-260302"));
    request("ver_hardedit_version", textReply(7, 9, "2.0.3"));
    request("ver_get_meastrm_id", reply(0, 11));
    request("gps_latlon", textReply(5, 2, "48.0825;11.345"));
    request("gps_satelites", reply(5, 3, "09"));
    request("gps_signal", textReply(5, 4, "2:44;5:41;8:38;11:36;14:33;17:29;"));
    request("gps_navi_size", reply(5, 5, "00"));
    request("gps_navi_inout 1");
}

void StationTest::freshUnitAnswers()
{
    Station station;
    QTEST(station.send(QTest::currentDataTag()), "journal");
}

void StationTest::answersFollowTheUnit()
{
    Station station;
    TestUnit &unit = station.unit;
    station.send("set_dab_feature 1");
    unit.setHeadlight(true);
    unit.setUsbDisk(1, unit.path("/"));
    unit.setModuleConnected(true);
    // The answer carries a hundredth of each number, with 117.201234 shortened to 117.201. Without
    // satellites gps_signal still replies, with an empty payload.
    unit.setGpsFix({-3350, 11720.1234}, {});
    unit.seed("Setup_System_Language", 7);
    unit.keep("wifiOn", false);
    // The first letter takes two bytes in UTF-8, c3 a4, hence three bytes for two characters.
    unit.keep("moduleSerial", "ä1");
    // Too large for the single byte of the answer: 300 - 256 = 44, which is 2c.
    unit.state.volume = 300;
    unit.state.hasPlatformControl = false;

    const std::pair<const char *, QString> answers[] = {
        {"get_brightness", reply(1, 1, "04")},
        {"set_wifi_offon", reply(11, 0, "01")},
        {"set_check_usb1", reply(0, 3, "01")},
        {"set_feature 0", reply(0, 8, "01")},
        {"set_feature 1", reply(0, 8, "00")},
        {"set_feature 3", reply(0, 8, "07")},
        {"eq_get_vol", reply(1, 1, "2c")},
        {"ver_softedit_version", reply(7, 151)},
        {"ver_get_meastrm_id", reply(0, 11, "c3 a4 31")},
        {"gps_latlon", textReply(5, 2, "-33.5;117.201")},
        {"gps_signal", reply(5, 4)},
        {"meastrm_enter", reply(13, 0, "01")},
    };
    // Only the last line is compared, since a request such as set_wifi_offon can record an action
    // before its reply. last() needs a list that isn't empty, so a request that stays silent can't
    // be added here.
    for (const auto &[request, answer] : answers)
        QCOMPARE(station.send(request).last(), answer);
    // Waits with the event loop running. send() cleared the journal for meastrm_enter, the last
    // entry, so the event must have been recorded since then.
    QTRY_VERIFY(unit.journal().contains("TouchEvent(70)"));
}

void StationTest::timeIsTheUnitsClock()
{
    Station station;
    auto *clock = kmdatetime::DateTimeManager::instance();
    clock->setDateTime({{2024, 3, 5}, {7, 8, 9}, Qt::UTC}, false);

    const QString answer = station.send("set_time_status").join('\n');
    QStringList possible;
    // The clock runs on after it is set, so each second from 9 up to the one read now, after the
    // answer, is accepted. The fields are hexadecimal: the year 24 is 18, and second 10 would be
    // 0a.
    for (int second = 9; second <= clock->currentDateTime(Qt::UTC).time().second(); ++second)
        possible.append(reply(0, 7, QString::asprintf("18 03 05 07 08 %02x", second)));
    QVERIFY2(possible.contains(answer), qPrintable(answer));
}

void StationTest::vehicleFlagsKeepTheirBits_data()
{
    QTest::addColumn<QString>("bytes");
    // Each row turns on a single feature and gives the one bit expected for it, such as 32 for bit
    // 5 of the first byte.
    QTest::newRow("getExternalRearviewMirrorCfgOnoff") << "4, 0, 0, 0";
    QTest::newRow("getSeatHeatingOnoff") << "8, 0, 0, 0";
    QTest::newRow("getFcwOnoff") << "16, 0, 0, 0";
    QTest::newRow("getLdwsOnoff") << "32, 0, 0, 0";
    QTest::newRow("getAutomaticWindshieldWiperOnoff") << "0, 4, 0, 0";
    QTest::newRow("getMeterModeSwitchOnoff") << "0, 8, 0, 0";
    QTest::newRow("getFrSeatHeatOnoff") << "0, 16, 0, 0";
    QTest::newRow("getRrWiperOnoff") << "0, 0, 1, 0";
    QTest::newRow("getMiddleEastAndIranAreaOnoff") << "0, 0, 8, 0";
    QTest::newRow("getExternalRearviewMirrorCfgOnoff_2") << "0, 0, 64, 0";
    QTest::newRow("getAebOnoff") << "0, 0, 0, 1";
    QTest::newRow("getIndependentPowerAmplifierOnoff") << "0, 0, 0, 4";
    QTest::newRow("getAccOnoff") << "0, 0, 0, 8";
}

void StationTest::vehicleFlagsKeepTheirBits()
{
    QFETCH(QString, bytes);
    Station station;
    station.unit.state.vehicleFeatures = {QTest::currentDataTag()};
    QCOMPARE(station.send("set_avm_feature 0").last(), featureBytes(bytes));
}

void StationTest::avmSurvivesOnlyTheRemovalOfDab()
{
    Station station;
    station.unit.state.vehicleFeatures = {"getAvmOnoff", "getFcwOnoff"};
    QCOMPARE(station.send("set_feature 1"), lines(reply(0, 8, "01")));
    // 1 for getAvmOnoff and 16 for getFcwOnoff make 17. Removing DAB keeps both; the two requests
    // after it must end at 16.
    QCOMPARE(station.send("set_dab_feature 0").last(), featureBytes("17, 0, 0, 0"));
    QCOMPARE(station.send("set_avm_feature 0").last(), featureBytes("16, 0, 0, 0"));
    QCOMPARE(station.send("set_feature_dab_avm 0").last(), featureBytes("16, 0, 0, 0"));
}

void StationTest::signalListHoldsTheSixStrongest()
{
    Station station;
    QList<gpsservice::Satellite> sky;
    // Satellite 12 comes twice, and its later strength counts, 41, not the higher 44. Equal
    // strengths are ordered by number, so 5 precedes 7, and 2:8 drops out as the seventh. The
    // first pair gives the braces after it their type.
    for (const auto &[number, strength] :
         {std::pair(7, 30), {12, 44}, {1, 9}, {5, 30}, {12, 41}, {2, 8}, {20, 42}, {3, 10}})
        sky.append({number, 1, 0, 0, strength});
    station.unit.setGpsFix({}, sky);
    QCOMPARE(station.send("gps_signal"), lines(textReply(5, 4, "20:42;12:41;5:30;7:30;3:10;1:9;")));
}

void StationTest::navigationSizeCountsFilesButNotLinkedFolders()
{
    constexpr qint64 MiB = 1 << 20;
    Station station;
    const QString folder = "/media/mmcblk0/navigation/";
    // One byte short of 100 MiB, so that with the 201 MiB of roads the total stays just below 301
    // and rounds down to 300. The hidden MiB would lift it to 301, so it must not be counted.
    QVERIFY(QFile::resize(station.unit.writeFile(folder + "base"), 100 * MiB - 1));
    QVERIFY(QFile::resize(station.unit.writeFile(folder + "maps/north/roads"), 201 * MiB));
    QVERIFY(QFile::resize(station.unit.writeFile(folder + ".hidden"), MiB));
    // Leads from maps back to the navigation folder; a walk that followed it would meet the same
    // files again.
    QVERIFY(QFile::link("..", station.unit.path(folder + "maps/up")));

    for (int time = 0; time < 2; ++time)
        QCOMPARE(station.send("gps_navi_size"), lines(reply(5, 5, "2c"))); // 300 modulo 256
}

// The event loop never runs here, so the responders that were dropped all still exist.
void StationTest::unitAnswersOnceAndOnlyAtTheStation()
{
    Station station;
    // The leading 0 repeats the status that Station has set, which must not add a second
    // responder.
    for (const int status : {0, 1, 0, 3, 2, 0}) {
        station.unit.setAutotestStatus(status);
        QCOMPARE(station.send("ver_bt_version").size(), status == 0 ? 1 : 0);
    }
}

void StationTest::responderGoesWithItsWindow()
{
    Station station;
    // Builds the window while the status is already 0, so the responder has to start without a
    // change of status.
    station.screen.restart();
    QCOMPARE(station.send("ver_bt_version").size(), 1);

    // A window that waits to be deleted neither answers nor begins to.
    station.screen.plugin().requestWindowInterface(SettingsWindowId)->onDestroy();
    QCOMPARE(station.send("ver_bt_version").size(), 0);
    station.unit.setAutotestStatus(0);
    QCOMPARE(station.send("ver_bt_version").size(), 0);

    station.screen.restart();
    QCOMPARE(station.send("ver_bt_version").size(), 1);
}

TEST_MAIN(StationTest)
#include "stationtest.moc"
