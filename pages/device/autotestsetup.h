#pragma once

#include "platform/autotest.h"
#include "platform/settingsstore.h"

#include <QObject>

namespace settings {

/// Carries out the requests of the factory's test station and answers them, each within its slot.
/// The window keeps one while the unit is at the station.
class AutoTestSetup : public QObject
{
    Q_OBJECT

public:
    explicit AutoTestSetup(QObject *parent);

    /// Stops listening at once, and deletes itself once control is back in the event loop.
    void retire();
    /// Fits or removes a feature of the vehicle. This also clears the factory settings.
    void setFeatureFunc(bool on, int feature);

public slots:
    /// The size of the files in and below a folder, in whole MiB.
    qulonglong GetEmmciGOSize(const QString &filePath);

    void on_set_led_color(int type);
    void on_get_brightness();
    void on_set_wifi_offon();
    void on_set_wifi_status();
    void on_rear_mic();
    void on_exit_rear_mic();
    void on_meastrm_enter();
    void on_set_factory();
    void on_set_video(int type);
    void on_set_fast_power();
    void on_set_check_usb1();
    void on_set_check_usb2() {}
    void on_set_check_usb3() {}
    void on_set_time_status();
    void on_set_feature(int type);
    void on_set_power_off(int type);
    void on_set_feature_dab(int type);
    void on_set_feature_avm(int type);
    void on_set_feature_avm_dab(int type);
    void on_eq_set_vol(int type);
    void on_eq_get_vol();
    void on_eq_set_mute(int type);
    void on_ver_mcu();
    void on_ver_soc();
    void on_ver_navi() {}
    void on_ver_bt();
    void on_ver_dab() {}
    void on_ver_tbox() {}
    void on_ver_easyconnect() {}
    void on_ver_softedit();
    void on_ver_hardedit();
    void on_get_meastrm_id();
    void on_GPS_LATLON();
    void on_GPS_SATELITES();
    void on_GPS_SIGNAL();
    void on_GPS_NAVI_SIZE();
    void on_GPS_NAVI_INOUT(int /*type*/) {}

    // No request of the station leads to these. All but the last do no more than log.
    void on_readSoundInfo(int type);
    void on_readScreenInfo(int type);
    void on_readDataTime(int type);
    void on_readSoftVersion(int type);
    void on_readHardVersion(int type);
    void on_readLaguage() {}
    void on_readTestModel() {}
    void on_readDestCode() {}
    void on_readGpsInfo() {}
    void on_readWheelKey() {}
    void on_readSpeed() {}
    void on_setScreenInfo(int /*type*/, int /*value*/) {}
    void on_setDestCode(int /*code*/) {}
    void on_setDestCodeOK() {}
    void on_setDestCodeUi() {}
    void on_enterWheelStudyUi() {}
    void on_exitWheelStudyUi() {}
    void on_setSoundInfo(int type, int value);
    void on_setLanguage(int type);
    void on_setTimeDataInfo(int type, const QByteArray &data);
    void on_setFactoryReset();

private:
    /// Connects a request, and has it logged whenever it comes.
    template <typename... Arguments>
    void listen(void (mcu::AutoTestHandler::*request)(Arguments...),
                void (AutoTestSetup::*slot)(Arguments...));
    void changeFeature(int feature, int type);

    mem::SettingsExe m_store;
};

} // namespace settings
