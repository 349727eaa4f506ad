/*
 * Declares the widget behind the General tab, where private slots receive taps and public setters
 * bring values back for display. Several slots are one-liners that hand one of the class's own
 * signals to report(), while the two stepped rows each share one routine and differ only in the
 * sign they pass. The four switch helpers and the page scroller belong to this object; the form is
 * only borrowed through a plain pointer.
 */
#pragma once

#include "common/translatedwidget.h"
#include "common/widgets.h"

#include <memory>

namespace Ui {
class c20_060_setup_general_root;
}

namespace settings {

class LuSetupToggleKey;
class PageScroller;

/// The General tab's page. It carries out the steering-wheel preset, right-hand drive and the
/// microphone itself, and reports every other row to the root, which owns the form.
class c20_060_setup_general_root_widget : public TranslatedWidget
{
    Q_OBJECT

public:
    c20_060_setup_general_root_widget(QWidget *parent, Ui::c20_060_setup_general_root *ui);
    // Has to be defined where LuSetupToggleKey and PageScroller are complete types, because
    // destroying the unique_ptr members deletes them and this header only forward declares both.
    ~c20_060_setup_general_root_widget() override;

    void setPowerOffDelayMin(int minimum);
    void setPowerOffDelayMax(int maximum);
    /// Also sends the delay to the MCU and stores it.
    void setPowerOffDelay(int delay);
    void setPowerOffDelayText(const QString &text);

    void setTimeSyncMin(int minimum);
    void setTimeSyncMax(int maximum);
    /// Also stores the type.
    void setTimeSync(int type);
    void setTimeSyncText(const QString &text);

    /// The switch follows at the next updateDaylightTimeToggleKeyIcon() or relabelling.
    void setDaylightSaveTimeButtonStatus(bool on) { m_daylightSavingOn = on; }
    void updateDaylightTimeToggleKeyIcon(bool on);
    // Accepts the call and changes nothing, so the daylight key cannot be greyed out through it.
    void enableDaylightKey(bool) {}
    void setKeyBeepButtonStatus(bool on);
    /// Shows the stored state of right-hand drive.
    void updaterightkey();
    void retranslateUi() override;

signals:
    void languageClicked();
    void timeZoneClicked();
    void daylightSavingTimeClicked();
    void dateTimeClicked();
    void keyBeepClicked();
    void trigPowerOffDelayValue(int value);
    void factoryResetClicked();
    void trigTimeSyncTypeValue(int value);
    void oemSettingsClicked();
    void canBusBoxClicked();
    void logoSettingClicked();
    void gpsInformationClicked();
    void triShowSWCLearningSetup();

protected:
    // The empty body suppresses whatever the base class would paint for the page itself. Child
    // widgets still draw, since each gets a paint event of its own.
    void paintEvent(QPaintEvent *) override {}
    void showEvent(QShowEvent *event) override;

private slots:
    void onLanguageClicked() { report(&Page::languageClicked); }
    void onTimeZoneClicked() { report(&Page::timeZoneClicked); }
    void onDateTimeClicked() { report(&Page::dateTimeClicked); }
    void onDaylightSavingTimeClicked();
    void onKeyBeepClicked() { report(&Page::keyBeepClicked); }
    void onFactoryResetClicked() { report(&Page::factoryResetClicked); }
    void onKey_oemsetting_clicked() { report(&Page::oemSettingsClicked); }
    void onKey_CanBusBox_clicked();
    void onKey_logo_change_clicked();
    void onKey_gps_information_clicked();

    // The sign is the whole difference between the two keys of a row: +1 moves up and -1 moves
    // down in the same routine.
    void onPowerOffDelayIncClicked() { stepPowerOffDelay(+1); }
    void onPowerOffDelayDecClicked() { stepPowerOffDelay(-1); }
    void onTimeSyncIncClicked() { stepTimeSync(+1); }
    void onTimeSyncDecClicked() { stepTimeSync(-1); }

    void onKeyHandChanged();
    void onSWCButGroupClicked(int id);
    void on_Key_mic_plus_clicked();
    void on_Key_mic_minus_clicked();
    void on_idlConnectStatus(bool state);
    void onSetupPrevPage();
    void onSetupNextPage();

private:
    using Page = c20_060_setup_general_root_widget;

    void init();
    void initCaptions();
    void initSwitches();
    void connectKeys();
    // The pointer type admits only signals without parameters, so the two signals that carry an
    // int, for the power-off delay and the time sync type, cannot be passed here.
    void report(void (Page::*signal)());
    void stepPowerOffDelay(int direction);
    void stepTimeSync(int direction);
    void updatePwrDelayIncDecButtons(bool apply);
    void updateTimeSyncIncDecButtons(bool save);
    void updateDateTimeIcon();
    void updateHandToggleKeyIcon(int on);
    void toggleSwcPreset();
    void showSwcPreset();
    void updateSWCState(bool presetOn);

    Ui::c20_060_setup_general_root *m_ui;
    std::unique_ptr<PageScroller> m_scroller;
    // These helpers are destroyed before the QWidget base class deletes the page's child widgets,
    // because members go before bases.
    std::unique_ptr<LuSetupToggleKey> m_daylightSaving;
    std::unique_ptr<LuSetupToggleKey> m_keyBeep;
    std::unique_ptr<LuSetupToggleKey> m_rightHandDrive;
    std::unique_ptr<LuSetupToggleKey> m_swcPreset;
    // Neither flag has a default initialiser here, so the constructor must set both before
    // anything reads them.
    bool m_daylightSavingOn;
    bool m_keyBeepOn;
    range_value m_powerOffDelay;
    range_value m_timeSync;
};

} // namespace settings
