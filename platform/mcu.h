#pragma once

#include <QObject>
#include <QString>

namespace mcu {

/// Commands to the microcontroller that runs the unit's power, lights and wired inputs.
class McuService : public QObject
{
    Q_OBJECT

public:
    static McuService *instance();

    void syncDatetime(int year, int month, int day, int hour, int minute, int second,
                      int timeFormat);
    void setRdsClockSync(bool on);

    void setPowerOffDelay(int delay);
    void accOffShorter(int seconds);
    void keyEvent(int key, int state);
    /// The unit restarts soon after.
    void factoryReset();

    /// 1 selects the fixed preset of the steering-wheel keys, 0 the learned keys.
    void setSteeringControl(int fixedPreset);
    void setSteeringState(int resistanceRange);

    void setInternalAmp(int on);
    void setAudioVolumeValue(int type, int value);
    void setDabToFMHardLink(int on, quint16 frequency);

    void setHeadlightDetect(bool on);
    /// The colour in the low bits, and 0x100 while the animation runs.
    void setLedConfig(int config);

    void updateCamraSetup(int camera);
    void setRearViewDelay(int delay);
    void setCameraPower(int state);

    /// The serial number of the vehicle-interface module; empty if there is none.
    QString Idata_UUID();
    void updateIdataDeviceSN(int length, const QString &serial);

signals:
    /// The answer to a held steering-wheel button: 0 learned, 1 already assigned.
    void wheelStudyState(int state, int nn);
    void IndataSNCodeChange();
};

} // namespace mcu

/// The microcontroller's beeper, key learning, versions and test mode.
class McuManager : public QObject
{
    Q_OBJECT

public:
    static McuManager *instance();

    void triggerBeep(int tone);
    void updateAudioChannel(int channel);
    void notifyFactoryReset();

    void notifyWheelStudyMode();
    /// The function that the next held button is learned for.
    void notifyWheelStudyKey(int keyCode);
    /// Forgets all learned buttons.
    void notifyWheelReset();
    void notifyWheelNormalMode();

    /// 0 while the unit is at the factory's test station.
    int autotestStatus();
    QString mcuTestVersion();
    /// The path of update file 0, 1 or 2 on a USB disk; empty if there is none.
    QString findUpdateFile(int kind);

signals:
    void autoTestStatusChanged(int status);
};

/// The vehicle's wires, as the microcontroller reads them.
class McuVechicleBridge
{
public:
    static McuVechicleBridge *instance();

    bool headlight();
};
