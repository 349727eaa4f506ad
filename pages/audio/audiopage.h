#pragma once

#include "common/settingkeys.h"
#include "common/translatedwidget.h"
#include "common/widgets.h"

#include <memory>

namespace Ui {
class c20_060_setup_audio_root;
}

namespace settings {

class PageScroller;
class SwitchRow;

/// The Audio tab's page. It stores the microphone and the reverse volume itself and reports all
/// else to the root, which owns the form. The subwoofer, loudness, amplifier, Volume and Source
/// Level rows work, but the form keeps them out of sight.
class c20_060_setup_audio_root_widget : public TranslatedWidget
{
    Q_OBJECT

public:
    c20_060_setup_audio_root_widget(QWidget *parent, Ui::c20_060_setup_audio_root *ui);
    ~c20_060_setup_audio_root_widget() override;

    /// The level and the filter can be changed only while the subwoofer is on.
    void setSubwooferOutputOnOff(bool on);
    void setLoudnessOnOff(bool on);
    void setInternalAmpOnOff(bool on);

    void setSubWooferValueMax(int level);
    void setSubwooferValueMin(int level);
    void setSubwooferValueCur(int level);
    void setSubwooferValueEnabled(bool on);

    void setSubwooferFilterMax(int filter);
    void setSubwooferFilterMin(int filter);
    void setSubwooferFilterCur(int filter);
    void setSubwooferFilterText(const QString &name);
    void setSubwooferFilterEnabled(bool on);

    void setAudioMicGainValue(int step);
    /// Shows the stored reverse volume. One that has no name leaves the row as it is.
    void updateReverVolState();
    void retranslateUi() override;

signals:
    void reqFadeBalanceUi();
    void reqEqAdjustUi();
    void reqEqPresetsUi();
    void reqEqCrossvoerUi();
    void reqEqAudioLevelsUi();
    void reqTimeAlignmentUi();
    void reqDefaultVolUi();
    void reqSourceLevelUi();
    void trigSubwooferOutputOnOff(bool isOn);
    void trigSubwofferLevelValue(int value, bool isProgress);
    void trigSubwooferFilterValue(int value);
    void trigLoudnessOnOff(bool isOn);
    void trigInternalAmpOnOff(bool isOn);
    void trigMicGainValue(int value, bool isProgress);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void onBalaFadClicked();
    void onSubOutputOnOffClicked();
    void onSubFilterIncClicked();
    void onSubFilterDecClicked();
    void onEqClicked();
    void onEqPresetsClicked();
    void onEqCrossOverClicked();
    void onEqAudioLevelsClicked();
    void onEqTimeAlignmentClicked();
    void onLoudnessOnOffClicked();
    void onInterAmpOnOffClicked();
    void onDefaultVolClicked();
    void onSourceLevelClicked();
    void onsbubWoofChange(int value);
    void onsbubWoofSave(int value);
    void onSetupPrevPage();
    void onSetupNextPage();
    void on_Key_mic_minus_clicked();
    void on_Key_mic_plus_clicked();
    void onSliderMicGainChanged(int value);
    void onSliderMicGainChangOver(int value);
    void onKey_reverse_volume_dec();
    void onKey_reverse_volume_inc();

private:
    using Page = c20_060_setup_audio_root_widget;

    void init();
    void connectKeys();
    void initSliders();
    void updateAll();
    void updateSubLevel();
    void updateSubFilterIncDecButtons();

    void stepFilter(int direction);
    void chooseMicrophone(Microphone microphone);
    void chooseReverseVolume(int volume);

    range_value m_level{0, 14, 1};
    range_value m_filter{0, 0, 0};
    std::unique_ptr<PageScroller> m_scroller;
    std::unique_ptr<SwitchRow> m_loudness;
    std::unique_ptr<SwitchRow> m_internalAmp;
    Ui::c20_060_setup_audio_root *m_ui;
    CustomSlider *m_levelSlider = nullptr;
    CustomSlider *m_micGainSlider = nullptr;
};

} // namespace settings
