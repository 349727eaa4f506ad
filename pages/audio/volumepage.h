#pragma once

#include "common/pageids.h"

#include <QWidget>

#include <array>
#include <memory>

class QSlider;
class Ui_c50_017_audio_volume;

namespace settings {

class CustomSlider;

/// The default volumes, which it applies and stores itself at every step of a drag. The root keeps
/// it once it has been opened, and it does not follow changes made elsewhere.
class LuAduioVolume : public QWidget
{
    Q_OBJECT

public:
    explicit LuAduioVolume(QWidget *parent);
    ~LuAduioVolume() override;

    void retranslateUi();

signals:
    void audioVolumeSignalShowPage(SettingPageType id);

public slots:
    // The rows have no plus and minus keys, so these have nothing to do.
    void onVol_01_PlusClicked() {}
    void onVol_01_PlusLongPressed() {}
    void onVol_01_PlusLongRepeat() {}
    void onVol_02_PlusClicked() {}
    void onVol_02_PlusLongPressed() {}
    void onVol_02_PlusLongRepeat() {}
    void onVol_03_PlusClicked() {}
    void onVol_03_PlusLongPressed() {}
    void onVol_03_PlusLongRepeat() {}
    void onVol_04_PlusClicked() {}
    void onVol_04_PlusLongPressed() {}
    void onVol_04_PlusLongRepeat() {}
    void onVol_05_PlusClicked() {}
    void onVol_05_PlusLongPressed() {}
    void onVol_05_PlusLongRepeat() {}

    void onVol_01_MinusClicked() {}
    void onVol_01_MinusLongPressed() {}
    void onVol_01_MinusLongRepeat() {}
    void onVol_02_MinusClicked() {}
    void onVol_02_MinusLongPressed() {}
    void onVol_02_MinusLongRepeat() {}
    void onVol_03_MinusClicked() {}
    void onVol_03_MinusLongPressed() {}
    void onVol_03_MinusLongRepeat() {}
    void onVol_04_MinusClicked() {}
    void onVol_04_MinusLongPressed() {}
    void onVol_04_MinusLongRepeat() {}
    void onVol_05_MinusClicked() {}
    void onVol_05_MinusLongPressed() {}
    void onVol_05_MinusLongRepeat() {}

    /// Answers the status bar's back arrow, also while the page is hidden.
    void on_back_clicked();
    void on_Key_back_clicked() { on_back_clicked(); }
    void onUpdateMainVol(bool, int, int) {}

    void onMainVolSave(int value) { save(Main, value); }
    void onBTRingVolSave(int value) { save(BtRing, value); }
    void onBTTalkingSave(int value) { save(BtTalking, value); }
    void onNaviVolSave(int value) { save(Navi, value); }
    void onVoiceVolSave(int value) { save(Voice, value); }

    void onMainVolChanged(int value) { change(Main, value); }
    void onBTRingVolChanged(int value) { change(BtRing, value); }
    void onBTTalkingChanged(int value) { change(BtTalking, value); }
    void onNaviVolChanged(int value) { change(Navi, value); }
    void onVoiceVolChanged(int value) { change(Voice, value); }

protected:
    void showEvent(QShowEvent *event) override;

protected slots:
    /// Moves the slider of that type, if there is one.
    void onUpdate(int value, int type);

private:
    using Page = LuAduioVolume;

    /// Numbered as the MCU numbers its volumes.
    enum Type { Main, BtRing, BtTalking, Navi, Voice, TypeCount };

    void init();
    void addSlider(Type type, QSlider *placeholder, void (Page::*changed)(int));
    void onUpdateValValue();
    static void change(Type type, int value);
    static void save(Type type, int value);

    std::unique_ptr<Ui_c50_017_audio_volume> m_ui;
    std::array<CustomSlider *, TypeCount> m_sliders{};
};

} // namespace settings
