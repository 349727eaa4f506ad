/*
 * Declares a shared object that turns the station's requests into Qt signals and carries replies
 * back through sendReadInfo. Code that serves a request connects to its signal on the instance;
 * most signals carry no data, and the others pass a single int.
 */
#pragma once

#include <QByteArray>
#include <QObject>

namespace mcu {

/// The link to the factory's test station: each signal is one of its requests.
class AutoTestHandler : public QObject
{
    Q_OBJECT

public:
    static AutoTestHandler *instance();

    /// Sends a reply to the station.
    void sendReadInfo(int group, int subCode, const QByteArray &payload);

signals:
    // These signals return nothing to the emitter, so an answer has to be sent by a separate call
    // of sendReadInfo. A request with no connected slot passes without effect.
    void set_led_color(int type);
    void get_brightness();
    void set_wifi_offon();
    void set_wifi_status();
    void bt_rear_mic();
    void bt_exit_rear_mic();
    void meastrm_enter();
    void set_factory();
    void set_video(int type);
    void set_fast_power();
    void set_check_usb1();
    void set_check_usb2();
    void set_check_usb3();
    void set_time_status();
    void set_feature(int type);
    void set_power_off(int type);
    void set_dab_feature(int type);
    void set_avm_feature(int type);
    void set_feature_dab_avm(int type);
    void eq_set_vol(int type);
    void eq_get_vol();
    void eq_set_mute(int type);
    void ver_mcu_version();
    void ver_soc_version();
    void ver_navi_version();
    void ver_bt_version();
    void ver_dab_version();
    void ver_tbox_version();
    void ver_easyconnect_version();
    void ver_softedit_version();
    void ver_hardedit_version();
    void ver_get_meastrm_id();
    void gps_latlon();
    void gps_satelites();
    void gps_signal();
    void gps_navi_size();
    void gps_navi_inout(int type);
};

} // namespace mcu
