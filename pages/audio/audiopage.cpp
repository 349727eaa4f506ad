#include "pages/audio/audiopage.h"
#include "ui_audiopage.h"

#include "common/beep.h"
#include "common/log.h"
#include "common/microphone.h"
#include "common/pagescroller.h"
#include "common/switchrow.h"
#include "common/tables.h"

namespace settings {
namespace {

constexpr int MaxMicGainStep = 9;

enum ReverseVolume { ReverseFull = 0, ReverseHalf = 1, ReverseOff = 2 };
constexpr Setting<int> reverseVolume{"Reverse_Vol", ReverseHalf};
constexpr const char *reverseVolumeNames[] = {"FULL", "HALF", "OFF"};

void askForReturnKey() { store()->setshowReturn(true, true); }

} // namespace

c20_060_setup_audio_root_widget::c20_060_setup_audio_root_widget(QWidget *parent,
                                                                 Ui::c20_060_setup_audio_root *ui)
    : TranslatedWidget(parent)
    , m_ui(ui)
{
    m_ui->setupUi(this);
    init();
    followPageKeys(this, &Page::onSetupPrevPage, &Page::onSetupNextPage);
    updateAll();
    Page::retranslateUi();
}

c20_060_setup_audio_root_widget::~c20_060_setup_audio_root_widget() = default;

void c20_060_setup_audio_root_widget::init()
{
    m_ui->Key_sub_level_toggle->setCheckable(true);
    letTouchesThrough({m_ui->Txt_0004_item_01, m_ui->Txt_0004_item_05, m_ui->Txt_0004_item_06,
                       m_ui->Txt_0004_item_07, m_ui->Icn_0004_item_01, m_ui->Icn_0004_item_06,
                       m_ui->Icn_0004_item_07, m_ui->Icn_0004_item_08, m_ui->Icn_0004_item_02,
                       m_ui->Txt_eq_presets, m_ui->Txt_crossover, m_ui->Txt_audio_levels,
                       m_ui->Txt_time_alignment, m_ui->Txt_mic_val, m_ui->Txt_mic_gain,
                       m_ui->Txt_reverse_vol});

    m_scroller = std::make_unique<PageScroller>(
        m_ui->scrollArea_item_01, PageScroller::Stops::TopAndEnd, PageScroller::Overshoot::Yes);
    m_loudness = std::make_unique<SwitchRow>(m_ui->Key_0004_item_06, m_ui->Txt_0004_item_a8);
    m_internalAmp = std::make_unique<SwitchRow>(m_ui->Key_0004_item_7, m_ui->Txt_0004_item_a8_2);

    connectKeys();
    initSliders();
    addScrollBar(this, m_ui->scrollArea_item_01);
}

void c20_060_setup_audio_root_widget::connectKeys()
{
    connectClicks(this, {
                            {m_ui->Key_0004_item_01, &Page::onBalaFadClicked},
                            {m_ui->Key_sub_level_toggle, &Page::onSubOutputOnOffClicked},
                            {m_ui->Key_filter_mini, &Page::onSubFilterDecClicked},
                            {m_ui->Key_filter_plus, &Page::onSubFilterIncClicked},
                            {m_ui->Key_0004_item_03, &Page::onEqClicked},
                            {m_ui->Key_eq_presets, &Page::onEqPresetsClicked},
                            {m_ui->Key_crossover, &Page::onEqCrossOverClicked},
                            {m_ui->Key_audio_levels, &Page::onEqAudioLevelsClicked},
                            {m_ui->Key_time_alignment, &Page::onEqTimeAlignmentClicked},
                            {m_ui->Key_0004_item_06, &Page::onLoudnessOnOffClicked},
                            {m_ui->Key_0004_item_7, &Page::onInterAmpOnOffClicked},
                            {m_ui->Key_0004_item_04, &Page::onDefaultVolClicked},
                            {m_ui->Key_0004_item_05, &Page::onSourceLevelClicked},
                            {m_ui->Key_reverse_volume_dec, &Page::onKey_reverse_volume_dec},
                            {m_ui->Key_reverse_volume_inc, &Page::onKey_reverse_volume_inc},
                        });
}

void c20_060_setup_audio_root_widget::initSliders()
{
    // This one stands in the list itself, not in its row of zero size, so it has to be hidden.
    m_levelSlider =
        new CustomSlider(m_ui->scrollAreaWidgetContents_2,
                         m_ui->horizontalSlider_subwoofer->geometry(), CustomSlider::ValueSlider);
    setAllVisible(false, {m_levelSlider, m_ui->horizontalSlider_subwoofer});
    connect(m_levelSlider, &CustomSlider::valSave, this, &Page::onsbubWoofSave);
    connect(m_levelSlider, &CustomSlider::valChanged, this, &Page::onsbubWoofChange);

    m_micGainSlider = replaceSlider(m_ui->horizontalSlider_mic_gain);
    m_micGainSlider->setRange(0, MaxMicGainStep);
    connect(m_micGainSlider, &CustomSlider::valChanged, this, &Page::onSliderMicGainChanged);
    connect(m_micGainSlider, &CustomSlider::valSave, this, &Page::onSliderMicGainChangOver);
}

void c20_060_setup_audio_root_widget::showEvent(QShowEvent *)
{
    m_ui->Txt_mic_val->setText(microphoneName(storedMicrophone()));
    setSubwooferOutputOnOff(stored::subwooferOn.read());
}

void c20_060_setup_audio_root_widget::retranslateUi()
{
    setTexts({
        {m_ui->Txt_0004_item_01, Text::Balance},
        {m_ui->Txt_0004_item_02, Text::SubwooferOutput},
        {m_ui->Txt_0004_item_03, Text::SubwooferFilter},
        {m_ui->Txt_0004_item_06, Text::Volume},
        {m_ui->Txt_0004_item_07, Text::SourceLevel},
        {m_ui->Txt_0004_item_08, Text::Loudness},
        {m_ui->Txt_0004_item_9, Text::InternalAmp},
    });
    m_ui->Txt_0004_item_05->setText("Custom EQ");
    m_loudness->retranslate();
    m_internalAmp->retranslate();
}

void c20_060_setup_audio_root_widget::setSubwooferOutputOnOff(bool on)
{
    m_ui->Key_sub_level_toggle->setChecked(on);
    setSubwooferValueEnabled(on);
    setSubwooferFilterEnabled(on);
}

void c20_060_setup_audio_root_widget::setLoudnessOnOff(bool on) { m_loudness->setOn(on); }
void c20_060_setup_audio_root_widget::setInternalAmpOnOff(bool on) { m_internalAmp->setOn(on); }

void c20_060_setup_audio_root_widget::setSubWooferValueMax(int level)
{
    m_level.maximum = level;
    updateSubLevel();
}

void c20_060_setup_audio_root_widget::setSubwooferValueMin(int level)
{
    m_level.minimum = level;
    updateSubLevel();
}

void c20_060_setup_audio_root_widget::setSubwooferValueCur(int level)
{
    m_level.value = level;
    updateSubLevel();
}

void c20_060_setup_audio_root_widget::setSubwooferValueEnabled(bool on)
{
    m_levelSlider->setEnabled(on);
}

void c20_060_setup_audio_root_widget::setSubwooferFilterMax(int filter)
{
    m_filter.maximum = filter;
    updateSubFilterIncDecButtons();
}

void c20_060_setup_audio_root_widget::setSubwooferFilterMin(int filter)
{
    m_filter.minimum = filter;
    updateSubFilterIncDecButtons();
}

void c20_060_setup_audio_root_widget::setSubwooferFilterCur(int filter)
{
    m_filter.value = filter;
    updateSubFilterIncDecButtons();
}

void c20_060_setup_audio_root_widget::setSubwooferFilterText(const QString &name)
{
    m_ui->Txt_0004_item_a3->setText(name);
}

void c20_060_setup_audio_root_widget::setSubwooferFilterEnabled(bool on)
{
    m_ui->Key_filter_mini->setEnabled(on);
    m_ui->Key_filter_plus->setEnabled(on);
    if (on)
        updateSubFilterIncDecButtons();
}

void c20_060_setup_audio_root_widget::setAudioMicGainValue(int step)
{
    m_micGainSlider->setValue(step);
    m_micGainSlider->update();
}

void c20_060_setup_audio_root_widget::updateReverVolState()
{
    const int volume = reverseVolume.read();
    if (!hasRow(reverseVolumeNames, volume))
        return;

    m_ui->Txt_reverse_volume_value->setText(reverseVolumeNames[volume]);
    m_ui->Key_reverse_volume_dec->setEnabled(volume != ReverseFull);
    m_ui->Key_reverse_volume_inc->setEnabled(volume != ReverseOff);
}

void c20_060_setup_audio_root_widget::updateAll() { updateSubLevel(); }

void c20_060_setup_audio_root_widget::updateSubLevel()
{
    setSliderRangeValue(m_levelSlider, &m_level);
}

// A filter outside the range can be walked back into it with the key that stays enabled.
void c20_060_setup_audio_root_widget::updateSubFilterIncDecButtons()
{
    m_ui->Key_filter_plus->setEnabled(m_filter.canStep(+1));
    m_ui->Key_filter_mini->setEnabled(m_filter.canStep(-1));
}

void c20_060_setup_audio_root_widget::onBalaFadClicked()
{
    keyClick();
    askForReturnKey();
    emit reqFadeBalanceUi();
}

void c20_060_setup_audio_root_widget::onEqClicked()
{
    LOG_DEBUG;
    keyClick();
    askForReturnKey();
    emit reqEqAdjustUi();
}

void c20_060_setup_audio_root_widget::onEqPresetsClicked()
{
    LOG_DEBUG;
    keyClick();
    emit reqEqPresetsUi();
}

void c20_060_setup_audio_root_widget::onEqCrossOverClicked()
{
    LOG_DEBUG;
    keyClick();
    emit reqEqCrossvoerUi();
}

void c20_060_setup_audio_root_widget::onEqAudioLevelsClicked()
{
    LOG_DEBUG;
    keyClick();
    emit reqEqAudioLevelsUi();
}

void c20_060_setup_audio_root_widget::onEqTimeAlignmentClicked()
{
    LOG_DEBUG;
    keyClick();
    emit reqTimeAlignmentUi();
}

void c20_060_setup_audio_root_widget::onDefaultVolClicked()
{
    keyClick();
    emit reqDefaultVolUi();
}

void c20_060_setup_audio_root_widget::onSourceLevelClicked()
{
    keyClick();
    emit reqSourceLevelUi();
}

void c20_060_setup_audio_root_widget::onSubOutputOnOffClicked()
{
    const bool on = m_ui->Key_sub_level_toggle->isChecked();
    setSubwooferOutputOnOff(on);
    keyClick();
    emit trigSubwooferOutputOnOff(on);
}

void c20_060_setup_audio_root_widget::onSubFilterIncClicked()
{
    if (m_filter.value <= m_filter.maximum)
        stepFilter(+1);
}

void c20_060_setup_audio_root_widget::onSubFilterDecClicked()
{
    if (m_filter.value >= m_filter.minimum)
        stepFilter(-1);
}

void c20_060_setup_audio_root_widget::stepFilter(int direction)
{
    keyClick();
    setSubwooferFilterCur(m_filter.value + direction);
    emit trigSubwooferFilterValue(m_filter.value);
}

void c20_060_setup_audio_root_widget::onsbubWoofChange(int value)
{
    emit trigSubwofferLevelValue(value, true);
}

void c20_060_setup_audio_root_widget::onsbubWoofSave(int value)
{
    emit trigSubwofferLevelValue(value, false);
}

void c20_060_setup_audio_root_widget::onLoudnessOnOffClicked()
{
    const bool on = m_loudness->acknowledgeTap();
    LOG_DEBUG << "ggggggggggg" << on;
    emit trigLoudnessOnOff(on);
}

void c20_060_setup_audio_root_widget::onInterAmpOnOffClicked()
{
    emit trigInternalAmpOnOff(m_internalAmp->acknowledgeTap());
}

void c20_060_setup_audio_root_widget::on_Key_mic_minus_clicked()
{
    chooseMicrophone(ExternalMicrophone);
}

void c20_060_setup_audio_root_widget::on_Key_mic_plus_clicked()
{
    chooseMicrophone(InternalMicrophone);
}

void c20_060_setup_audio_root_widget::chooseMicrophone(Microphone microphone)
{
    keyClick();
    switchMicrophone(microphone);
    m_ui->Txt_mic_val->setText(microphoneName(microphone));
}

void c20_060_setup_audio_root_widget::onSliderMicGainChanged(int value)
{
    LOG_DEBUG << value;
    emit trigMicGainValue(value, true);
}

void c20_060_setup_audio_root_widget::onSliderMicGainChangOver(int value)
{
    LOG_DEBUG << value;
    emit trigMicGainValue(value, false);
}

// Both keys limit the stored value before they step from it, so that none can overflow.
void c20_060_setup_audio_root_widget::onKey_reverse_volume_dec()
{
    LOG_DEBUG;
    chooseReverseVolume(qMax(reverseVolume.read(), ReverseFull + 1) - 1);
}

void c20_060_setup_audio_root_widget::onKey_reverse_volume_inc()
{
    LOG_DEBUG;
    chooseReverseVolume(qMin(reverseVolume.read(), ReverseOff - 1) + 1);
}

void c20_060_setup_audio_root_widget::chooseReverseVolume(int volume)
{
    keyClick();
    reverseVolume.write(volume);
    updateReverVolState();
}

void c20_060_setup_audio_root_widget::onSetupPrevPage() { m_scroller->previous(); }
void c20_060_setup_audio_root_widget::onSetupNextPage() { m_scroller->next(); }

} // namespace settings
