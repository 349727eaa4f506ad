/*
 * Takes the commands for the microcontroller and records them, in many cases with no other effect.
 * Those that do more act through the unit: they announce a clock change, ask for a restart or keep
 * the module's serial number. The getters read the unit's state or kept values, while
 * findUpdateFile() looks for real files in the folders of the USB disks.
 */
#include "platform/mcu.h"
#include "platform/autotest.h"

#include "simulator/services/service.h"

#include <QFileInfo>

using sim::state;
using sim::unit;

namespace mcu {

McuService *McuService::instance() { return sim::single<McuService>(); }

void McuService::syncDatetime(int year, int month, int day, int hour, int minute, int second,
                              int timeFormat)
{
    RECORD_CALL(year, month, day, hour, minute, second, timeFormat);
    // The signal carries no time: the one passed in is only recorded.
    emit unit().clockChanged();
}

void McuService::setRdsClockSync(bool on) { RECORD_CALL(on); }
void McuService::setPowerOffDelay(int delay) { RECORD_CALL(delay); }
void McuService::accOffShorter(int seconds) { RECORD_CALL(seconds); }
// The parameter hides sim::state() inside this function.
void McuService::keyEvent(int key, int state) { RECORD_CALL(key, state); }

void McuService::factoryReset()
{
    RECORD_CALL();
    // No kept value is cleared here. McuManager::notifyFactoryReset() only records, without a
    // restart.
    unit().restartSoon();
}

void McuService::setSteeringControl(int fixedPreset) { RECORD_CALL(fixedPreset); }
void McuService::setSteeringState(int resistanceRange) { RECORD_CALL(resistanceRange); }
void McuService::setInternalAmp(int on) { RECORD_CALL(on); }
void McuService::setAudioVolumeValue(int type, int value) { RECORD_CALL(type, value); }
void McuService::setDabToFMHardLink(int on, quint16 frequency) { RECORD_CALL(on, frequency); }
void McuService::setHeadlightDetect(bool on) { RECORD_CALL(on); }
void McuService::setLedConfig(int config) { RECORD_CALL(config); }
void McuService::updateCamraSetup(int camera) { RECORD_CALL(camera); }
void McuService::setRearViewDelay(int delay) { RECORD_CALL(delay); }
void McuService::setCameraPower(int state) { RECORD_CALL(state); }

QString McuService::Idata_UUID() { return unit().kept("moduleSerial", QString()); }

void McuService::updateIdataDeviceSN(int length, const QString &serial)
{
    RECORD_CALL(length, serial);
    // Kept before the signal, so that a slot that calls Idata_UUID() gets the new serial. The
    // length is recorded but does not cut the serial.
    unit().keep("moduleSerial", serial);
    emit IndataSNCodeChange();
}

AutoTestHandler *AutoTestHandler::instance() { return sim::single<AutoTestHandler>(); }

void AutoTestHandler::sendReadInfo(int group, int subCode, const QByteArray &payload)
{
    RECORD_CALL(group, subCode, payload);
}

} // namespace mcu

McuManager *McuManager::instance() { return sim::single<McuManager>(); }

void McuManager::triggerBeep(int tone) { RECORD_CALL(tone); }
void McuManager::updateAudioChannel(int channel) { RECORD_CALL(channel); }
void McuManager::notifyFactoryReset() { RECORD_CALL(); }
void McuManager::notifyWheelStudyMode() { RECORD_CALL(); }
void McuManager::notifyWheelStudyKey(int keyCode) { RECORD_CALL(keyCode); }
void McuManager::notifyWheelReset() { RECORD_CALL(); }
void McuManager::notifyWheelNormalMode() { RECORD_CALL(); }

int McuManager::autotestStatus() { return state().autotestStatus; }
QString McuManager::mcuTestVersion() { return state().mcuVersion; }

QString McuManager::findUpdateFile(int kind)
{
    // Kind 1 is soc.bin. A kind outside 0 to 2 gives an empty name; the path then ends in a slash,
    // which is no regular file, so nothing is found.
    const QString name = QStringList{"mcu.bin", "soc.bin", "canbox.bin"}.value(kind);
    for (const QString &disk : state().usbDisks) {
        QString file = disk + '/' + name;
        // An empty entry is a missing disk, and would otherwise lead to a file in the root folder,
        // such as "/mcu.bin". The first disk with the file wins.
        if (!disk.isEmpty() && QFileInfo(file).isFile())
            return file;
    }
    return {};
}

McuVechicleBridge *McuVechicleBridge::instance() { return sim::single<McuVechicleBridge>(); }

bool McuVechicleBridge::headlight() { return state().headlight; }
