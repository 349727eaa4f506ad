#pragma once

#include <QWidget>

#include <memory>

class Ui_q7uw_audiosetting_audio_levels_page;

namespace settings {
class CustomSlider;
}

namespace audiosetting {

class balanceFaderControl;

/// Balance, fader, loudness and the subwoofer, all of which it applies itself. Unlike the Audio
/// page it takes the stored subwoofer level for an attenuation: its slider runs the other way.
///
/// No page opens it, for the Audio tab leads to the host's own screen. An owner that does calls
/// resume() before showing it, and retranslateUi() when the language changes.
class q7uw_eq_audio_levels_page : public QWidget
{
    Q_OBJECT

public:
    explicit q7uw_eq_audio_levels_page(QWidget *parent);
    ~q7uw_eq_audio_levels_page() override;

    /// Brings all controls in line with the audio service and the store.
    void resume();
    void retranslateUi();

signals:
    // Never emitted.
    void trigSubwooferOutputOnOff(bool isOn);
    void trigLoudnessOnOff(bool isOn);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void onUpClicked();
    void onDownClicked();
    void onLeftClicked();
    void onRightClicked();

    // Holding an arrow key changes nothing.
    void onUpLongPressed() {}
    void onUpLongRepeat() {}
    void onDownLongPressed() {}
    void onDownLongRepeat() {}
    void onLeftLongPressed() {}
    void onLeftLongRepeat() {}
    void onRightLongPressed() {}
    void onRightLongRepeat() {}

    void onUpdateBF(int bal, int fad);
    void on_key_back_clicked();
    void on_key_reset_level_clicked();
    void on_key_loudness_clicked();
    void on_key_subwoofer_clicked();
    void on_key_sub_level_down_clicked();
    void on_key_sub_level_up_clicked();
    void onSliderOnSave(int val);

private:
    using Page = q7uw_eq_audio_levels_page;

    void buildPad();
    void init();
    void loadSwitches();

    static int balance();
    static int fader();
    static void setBalance(int fader, int balance);
    void faderPlus() { stepBalanceFader(0, +1); }
    void faderMinus() { stepBalanceFader(0, -1); }
    void balancePlus() { stepBalanceFader(+1, 0); }
    void balanceMinus() { stepBalanceFader(-1, 0); }
    void stepBalanceFader(int right, int up);

    void keepSubwooferOn();
    void stepAttenuation(int direction);
    void setSubwooferSliderEnable(bool enabled);

    std::unique_ptr<Ui_q7uw_audiosetting_audio_levels_page> m_ui;
    balanceFaderControl *m_pad = nullptr;
    settings::CustomSlider *m_levelSlider = nullptr;
};

} // namespace audiosetting
