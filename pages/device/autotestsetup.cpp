#include "pages/device/autotestsetup.h"

#include "common/clock.h"
#include "common/hostrequests.h"
#include "common/log.h"
#include "common/settingkeys.h"
#include "common/tables.h"
#include "common/unitpaths.h"
#include "pages/device/versions.h"
#include "platform/audio.h"
#include "platform/devices.h"
#include "platform/display.h"
#include "platform/gps.h"
#include "platform/mcu.h"
#include "platform/vehiclebus.h"
#include "platform/wifi.h"

#include <QDir>
#include <QMap>
#include <QMetaMethod>

#include <algorithm>
#include <array>

namespace settings {
namespace {

using gpsservice::GpsService;
using kmaudio::AudioService;
using mcu::McuService;
using Station = mcu::AutoTestHandler;
using Vehicle = carservice::VehStSignalInteraction;

enum AutoTestReplyGroup {
    StatusGroup = 0,
    LevelGroup = 1,
    MicrophoneGroup = 4,
    GpsGroup = 5,
    VersionGroup = 7,
    WifiGroup = 11,
    ModuleGroup = 13,
};

struct ReplyCode {
    AutoTestReplyGroup group;
    int subCode;
};

// Two of the codes answer two requests each; the station knows which it has sent.
constexpr ReplyCode UsbReply{StatusGroup, 3};
constexpr ReplyCode TimeReply{StatusGroup, 7};
constexpr ReplyCode FeatureReply{StatusGroup, 8};
constexpr ReplyCode PowerOffReply{StatusGroup, 11};
constexpr ReplyCode ModuleSerialReply{StatusGroup, 11};
constexpr ReplyCode BrightnessReply{LevelGroup, 1};
constexpr ReplyCode VolumeReply{LevelGroup, 1};
constexpr ReplyCode RearMicrophoneOnReply{MicrophoneGroup, 13};
constexpr ReplyCode RearMicrophoneOffReply{MicrophoneGroup, 14};
constexpr ReplyCode PositionReply{GpsGroup, 2};
constexpr ReplyCode SatelliteCountReply{GpsGroup, 3};
constexpr ReplyCode SignalListReply{GpsGroup, 4};
constexpr ReplyCode NavigationSizeReply{GpsGroup, 5};
constexpr ReplyCode McuVersionReply{VersionGroup, 0};
constexpr ReplyCode BluetoothVersionReply{VersionGroup, 3};
constexpr ReplyCode CustomerVersionReply{VersionGroup, 7};
constexpr ReplyCode HardwareVersionReply{VersionGroup, 9};
constexpr ReplyCode SocVersionReply{VersionGroup, 151};
constexpr ReplyCode WifiSwitchReply{WifiGroup, 0};
constexpr ReplyCode WifiStateReply{WifiGroup, 1};
constexpr ReplyCode ModuleEnterReply{ModuleGroup, 0};

// The payloads that acknowledge a request.
enum Acknowledgement { Done = 1, PoweringOff = 2, Resetting = 3 };

// A colour's type and a feature's number are also the sub-codes of their replies.
constexpr struct {
    int type;
    LedColor color;
} ledRequests[] = {{17, LedRed}, {19, LedGreen}, {20, LedBlue}};
enum Feature { AvmFeature = 9, DabFeature = 10, AvmAndDabFeature = 15 };

// Where the vehicle's flags go in its feature bytes.
constexpr int AvmBit = 0x01; // Of the first byte.
constexpr struct {
    int (Vehicle::*isSet)();
    int byte;
    int bit;
} vehicleFlags[] = {
    {&Vehicle::getAutomaticWindshieldWiperOnoff, 1, 0x04},
    {&Vehicle::getExternalRearviewMirrorCfgOnoff, 0, 0x04},
    {&Vehicle::getExternalRearviewMirrorCfgOnoff_2, 2, 0x40},
    {&Vehicle::getSeatHeatingOnoff, 0, 0x08},
    {&Vehicle::getFcwOnoff, 0, 0x10},
    {&Vehicle::getLdwsOnoff, 0, 0x20},
    {&Vehicle::getMeterModeSwitchOnoff, 1, 0x08},
    {&Vehicle::getFrSeatHeatOnoff, 1, 0x10},
    {&Vehicle::getRrWiperOnoff, 2, 0x01},
    {&Vehicle::getMiddleEastAndIranAreaOnoff, 2, 0x08},
    {&Vehicle::getAebOnoff, 3, 0x01},
    {&Vehicle::getIndependentPowerAmplifierOnoff, 3, 0x04},
    {&Vehicle::getAccOnoff, 3, 0x08},
};

constexpr char DabFittedKey[] = "OfflineConfiguration_DAB";
constexpr char OfflineConfigurationFile[] = "/media/flash/avm/offline_configuration.ini";
constexpr char NavigationFolder[] = "/media/mmcblk0/navigation/";
constexpr char BluetoothVersion[] = "V1.00";
constexpr char PlaceholderVersion[] = "1.0.0";

constexpr int RadioChannel = 1;
constexpr int RearMicrophoneChannel = 3;
constexpr int MainVolume = 0;
constexpr int PowerKey = 1002;
constexpr int FastPowerOffSeconds = 3;
constexpr int FirstYear = 2000;
constexpr int ListedSatellites = 6;
constexpr qulonglong MiB = 1 << 20;

/// The low eight bits of each value.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray payload;
    for (const int value : values)
        payload.append(char(value & 0xFF));
    return payload;
}

QByteArray dateBytes(const QDate &date)
{
    return bytes({date.year() - FirstYear, date.month(), date.day()});
}

QByteArray timeBytes(const QTime &time)
{
    return bytes({time.hour(), time.minute(), time.second()});
}

void reply(ReplyCode code, const QByteArray &payload = {})
{
    LOG_DEBUG << code.group << code.subCode << payload.toHex();
    Station::instance()->sendReadInfo(code.group, code.subCode, payload);
}

void replyByte(ReplyCode code, int value) { reply(code, bytes({value})); }
void replyText(ReplyCode code, const QString &text) { reply(code, text.toUtf8()); }

void routeAudio(kmaudio::KMAudio_source_id_e source, int channel)
{
    AudioService::instance()->setMainAudioSource(source, false);
    McuManager::instance()->updateAudioChannel(channel);
}

std::array<int, 4> vehicleFlagBytes()
{
    std::array<int, 4> flagBytes{};
    for (const auto &flag : vehicleFlags) {
        if ((Vehicle::instance()->*flag.isSet)())
            flagBytes[flag.byte] |= flag.bit;
    }
    return flagBytes;
}

/// "NUMBER:STRENGTH;" for each of the strongest satellites.
QString signalList(const QMap<int, int> &strengthByNumber)
{
    QList<int> numbers = strengthByNumber.keys();
    std::stable_sort(numbers.begin(), numbers.end(),
                     [&](int a, int b) { return strengthByNumber[a] > strengthByNumber[b]; });

    QString list;
    for (const int number : numbers.mid(0, ListedSatellites))
        list += QString("%1:%2;").arg(number).arg(strengthByNumber[number]);
    return list;
}

// A link to a folder is not followed: it may lead in a circle, or off the card.
qulonglong folderSize(const QDir &folder)
{
    qulonglong size = 0;
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files, QDir::NoSort))
        size += file.size();
    for (const QString &name :
         folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        size += folderSize(folder.filePath(name));
    return size;
}

} // namespace

template <typename... Arguments>
void AutoTestSetup::listen(void (Station::*request)(Arguments...),
                           void (AutoTestSetup::*slot)(Arguments...))
{
    const QByteArray name = QMetaMethod::fromSignal(request).name();
    connect(Station::instance(), request, this, [this, name, slot](Arguments... arguments) {
        LOG_DEBUG << name << QList<int>{arguments...};
        (this->*slot)(arguments...);
    });
}

AutoTestSetup::AutoTestSetup(QObject *parent)
    : QObject(parent)
{
    listen(&Station::set_led_color, &AutoTestSetup::on_set_led_color);
    listen(&Station::get_brightness, &AutoTestSetup::on_get_brightness);
    listen(&Station::set_wifi_offon, &AutoTestSetup::on_set_wifi_offon);
    listen(&Station::set_wifi_status, &AutoTestSetup::on_set_wifi_status);
    listen(&Station::bt_rear_mic, &AutoTestSetup::on_rear_mic);
    listen(&Station::bt_exit_rear_mic, &AutoTestSetup::on_exit_rear_mic);
    listen(&Station::meastrm_enter, &AutoTestSetup::on_meastrm_enter);
    listen(&Station::set_factory, &AutoTestSetup::on_set_factory);
    listen(&Station::set_video, &AutoTestSetup::on_set_video);
    listen(&Station::set_fast_power, &AutoTestSetup::on_set_fast_power);
    listen(&Station::set_check_usb1, &AutoTestSetup::on_set_check_usb1);
    listen(&Station::set_check_usb2, &AutoTestSetup::on_set_check_usb2);
    listen(&Station::set_check_usb3, &AutoTestSetup::on_set_check_usb3);
    listen(&Station::set_time_status, &AutoTestSetup::on_set_time_status);
    listen(&Station::set_feature, &AutoTestSetup::on_set_feature);
    listen(&Station::set_power_off, &AutoTestSetup::on_set_power_off);
    listen(&Station::set_dab_feature, &AutoTestSetup::on_set_feature_dab);
    listen(&Station::set_avm_feature, &AutoTestSetup::on_set_feature_avm);
    listen(&Station::set_feature_dab_avm, &AutoTestSetup::on_set_feature_avm_dab);
    listen(&Station::eq_set_vol, &AutoTestSetup::on_eq_set_vol);
    listen(&Station::eq_get_vol, &AutoTestSetup::on_eq_get_vol);
    listen(&Station::eq_set_mute, &AutoTestSetup::on_eq_set_mute);
    listen(&Station::ver_mcu_version, &AutoTestSetup::on_ver_mcu);
    listen(&Station::ver_soc_version, &AutoTestSetup::on_ver_soc);
    listen(&Station::ver_navi_version, &AutoTestSetup::on_ver_navi);
    listen(&Station::ver_bt_version, &AutoTestSetup::on_ver_bt);
    listen(&Station::ver_dab_version, &AutoTestSetup::on_ver_dab);
    listen(&Station::ver_tbox_version, &AutoTestSetup::on_ver_tbox);
    listen(&Station::ver_easyconnect_version, &AutoTestSetup::on_ver_easyconnect);
    listen(&Station::ver_softedit_version, &AutoTestSetup::on_ver_softedit);
    listen(&Station::ver_hardedit_version, &AutoTestSetup::on_ver_hardedit);
    listen(&Station::ver_get_meastrm_id, &AutoTestSetup::on_get_meastrm_id);
    listen(&Station::gps_latlon, &AutoTestSetup::on_GPS_LATLON);
    listen(&Station::gps_satelites, &AutoTestSetup::on_GPS_SATELITES);
    listen(&Station::gps_signal, &AutoTestSetup::on_GPS_SIGNAL);
    listen(&Station::gps_navi_size, &AutoTestSetup::on_GPS_NAVI_SIZE);
    listen(&Station::gps_navi_inout, &AutoTestSetup::on_GPS_NAVI_INOUT);
}

void AutoTestSetup::retire()
{
    Station::instance()->disconnect(this);
    deleteLater();
}

void AutoTestSetup::on_set_led_color(int type)
{
    for (const auto &request : ledRequests) {
        if (request.type != type)
            continue;
        stored::ledColor.write(request.color);
        McuService::instance()->setLedConfig(stored::ledColor.read());
        replyByte({StatusGroup, type}, Done);
    }
}

void AutoTestSetup::on_get_brightness()
{
    const bool night = McuVechicleBridge::instance()->headlight();
    replyByte(BrightnessReply, (night ? stored::nightBrightness : stored::dayBrightness).read());
}

// It is the Wi-Fi page that switches over, if it has been built. The reply is the state to come.
void AutoTestSetup::on_set_wifi_offon()
{
    const bool wasOn = WifiControl::getInstance()->wifiIsOpening();
    emit store()->WifiOffOn(1);
    replyByte(WifiSwitchReply, !wasOn);
}

void AutoTestSetup::on_set_wifi_status()
{
    replyByte(WifiStateReply, WifiControl::getInstance()->getWifiState("wlan0"));
}

void AutoTestSetup::on_rear_mic()
{
    routeAudio(kmaudio::SourceRearMicrophone, RearMicrophoneChannel);
    reply(RearMicrophoneOnReply);
}

void AutoTestSetup::on_exit_rear_mic()
{
    routeAudio(kmaudio::SourceRadio, RadioChannel);
    reply(RearMicrophoneOffReply);
}

void AutoTestSetup::on_meastrm_enter()
{
    const bool connected = maestro::IdlService::instance()->getIDLConnectStates();
    if (connected)
        postTouch(Qx::TouchIdlEnter);
    replyByte(ModuleEnterReply, connected);
}

void AutoTestSetup::on_set_factory() { McuService::instance()->factoryReset(); }

void AutoTestSetup::on_set_video(int type) { store()->setDrivingVideo(type != 0, true); }

void AutoTestSetup::on_set_fast_power()
{
    McuService::instance()->accOffShorter(FastPowerOffSeconds);
}

void AutoTestSetup::on_set_check_usb1()
{
    replyByte(UsbReply, kmdevice::DeviceManager::instance()->isUsbDiskConnected());
}

void AutoTestSetup::on_set_time_status()
{
    const QDateTime now = currentClock();
    reply(TimeReply, dateBytes(now.date()) + timeBytes(now.time()));
}

void AutoTestSetup::on_set_feature(int type)
{
    const bool avm = Vehicle::instance()->getAvmOnoff();
    const bool dab = m_store.getValue(DabFittedKey, OfflineConfigurationFile, false);
    const int region = store()->getRadioRegion();
    const int language = stored::language.read(m_store);

    const int valueByType[] = {dab, avm, region, language};
    replyByte(FeatureReply, hasRow(valueByType, type) ? valueByType[type] : -1);
}

// The reply goes first: afterwards there may be nobody left to send it.
void AutoTestSetup::on_set_power_off(int type)
{
    replyByte(PowerOffReply, type == 0 ? PoweringOff : Resetting);
    if (type == 0)
        McuService::instance()->keyEvent(PowerKey, 1);
    else
        McuService::instance()->factoryReset();
}

void AutoTestSetup::on_set_feature_dab(int type) { changeFeature(DabFeature, type); }
void AutoTestSetup::on_set_feature_avm(int type) { changeFeature(AvmFeature, type); }
void AutoTestSetup::on_set_feature_avm_dab(int type) { changeFeature(AvmAndDabFeature, type); }

void AutoTestSetup::changeFeature(int feature, int type)
{
    replyByte({StatusGroup, feature}, Done);
    setFeatureFunc(type != 0, feature);
}

void AutoTestSetup::setFeatureFunc(bool on, int feature)
{
    const bool hasAvm = Vehicle::instance()->getAvmOnoff();
    std::array<int, 4> flagBytes = vehicleFlagBytes();
    m_store.clear(FactorySettingsFolder);

    if (feature == DabFeature || feature == AvmAndDabFeature)
        m_store.setOtherPathValue(DabFittedKey, OfflineConfigurationFile, false, on, true);
    // Fitting any feature sets the bit, also DAB alone. Removing DAB alone leaves it as it was.
    if (on || (feature == DabFeature && hasAvm))
        flagBytes[0] |= AvmBit;
    Vehicle::instance()->setVechicleInfo(flagBytes[0], flagBytes[1], flagBytes[2], flagBytes[3], 0);
}

void AutoTestSetup::on_eq_set_vol(int type)
{
    AudioService::instance()->setVolumeLevel(type, MainVolume);
}

void AutoTestSetup::on_eq_get_vol()
{
    replyByte(VolumeReply, AudioService::instance()->getSourceVolByType(MainVolume));
}

void AutoTestSetup::on_eq_set_mute(int) { AudioService::instance()->triggerAtt(MainVolume); }

void AutoTestSetup::on_ver_mcu()
{
    replyText(McuVersionReply, McuManager::instance()->mcuTestVersion());
}

void AutoTestSetup::on_ver_soc()
{
    replyText(CustomerVersionReply, platform::PlatformService::instance()->getCUSTVersion());
}

void AutoTestSetup::on_ver_bt() { replyText(BluetoothVersionReply, BluetoothVersion); }
void AutoTestSetup::on_ver_softedit() { replyText(SocVersionReply, socVersion()); }
void AutoTestSetup::on_ver_hardedit() { replyText(HardwareVersionReply, HardwareVersion); }

void AutoTestSetup::on_get_meastrm_id()
{
    replyText(ModuleSerialReply, McuService::instance()->Idata_UUID());
}

// The station takes the minutes as the digits after the point.
void AutoTestSetup::on_GPS_LATLON()
{
    const kmnmINFO fix = GpsService::instance()->getNmeaInfo();
    replyText(PositionReply,
              QString::number(fix.latitude / 100) + ';' + QString::number(fix.longitude / 100));
}

void AutoTestSetup::on_GPS_SATELITES()
{
    const kmnmINFO fix = GpsService::instance()->getNmeaInfo();
    LOG_DEBUG << "in use" << fix.satellitesInUse;
    replyByte(SatelliteCountReply, fix.satellitesInView);
}

void AutoTestSetup::on_GPS_SIGNAL()
{
    const int inView = GpsService::instance()->getNmeaInfo().satellitesInView;
    QMap<int, int> strengthByNumber;
    for (int index = 0; index < inView; ++index) {
        const auto satellite = GpsService::instance()->getSatellitesListForIdx(index, false);
        strengthByNumber.insert(satellite.number, satellite.strength);
    }
    replyText(SignalListReply, signalList(strengthByNumber));
}

void AutoTestSetup::on_GPS_NAVI_SIZE()
{
    replyByte(NavigationSizeReply, quint8(GetEmmciGOSize(unitPath(NavigationFolder))));
}

qulonglong AutoTestSetup::GetEmmciGOSize(const QString &filePath)
{
    return folderSize(filePath) / MiB;
}

void AutoTestSetup::on_readSoundInfo(int type)
{
    const bool isKnown = type == 3 || type == 4 || (type >= 7 && type <= 14);
    LOG_DEBUG << type << (isKnown ? bytes({0}) : QByteArray()).toHex();
}

void AutoTestSetup::on_readScreenInfo(int type)
{
    LOG_DEBUG << type << (type == 1 ? bytes({0}) : QByteArray()).toHex();
}

void AutoTestSetup::on_readDataTime(int type)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QList<QByteArray> payloadByType{QByteArray(), timeBytes(now.time()),
                                          dateBytes(now.date()), bytes({0}), bytes({0})};
    LOG_DEBUG << type << payloadByType.value(type).toHex();
}

void AutoTestSetup::on_readSoftVersion(int type)
{
    QString version = PlaceholderVersion;
    if (type == 1)
        version = McuManager::instance()->mcuTestVersion();
    else if (type == 2 && spplfctrl::SPPlatformControl::GetInstance())
        version = socVersion();
    LOG_DEBUG << type << version.toUtf8().toHex();
}

void AutoTestSetup::on_readHardVersion(int type)
{
    LOG_DEBUG << type << QByteArray(PlaceholderVersion).toHex();
}

void AutoTestSetup::on_setSoundInfo(int type, int value) { LOG_DEBUG << type << value; }
void AutoTestSetup::on_setLanguage(int type) { LOG_DEBUG << type; }

void AutoTestSetup::on_setTimeDataInfo(int type, const QByteArray &data)
{
    if (data.isEmpty())
        return;
    const auto field = [&data](int index) { return quint8(data.at(index % data.size())); };
    if (type == 1)
        LOG_DEBUG << QTime(field(0), field(1), field(2));
    else if (type == 2)
        LOG_DEBUG << QDate(FirstYear + field(0), field(1), field(2));
}

void AutoTestSetup::on_setFactoryReset() { McuManager::instance()->notifyFactoryReset(); }

} // namespace settings
