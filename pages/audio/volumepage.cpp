/*
 * Shows five volume sliders and keeps them in step with the stored defaults. init swaps the form's
 * sliders for custom ones, connects their changes and then fills them from the store. A move comes
 * in through a slot named for its slider and goes to change, which passes it to the MCU, except
 * for the main volume, and stores it through save. One number, the Type, picks the setting, the
 * slider and the MCU volume, so the three orders have to stay equal.
 */
#include "pages/audio/volumepage.h"
#include "ui_volumepage.h"

#include "common/beep.h"
#include "common/hostrequests.h"
#include "common/log.h"
#include "common/setting.h"
#include "common/tables.h"
#include "common/widgets.h"

namespace settings {
namespace {

constexpr QPoint PagePosition(220, 0);
constexpr int MaxVolume = 50;

constexpr int NameFontSize = 26;
constexpr int SmallNameFontSize = 23;
constexpr int LanguageWithLongNames = 2;

// By type.
constexpr Setting<int> volumes[] = {
    {"Setup_Main_Volume", 25},
    {"Setup_Volume_Type_BT_Ringer", 40},
    {"Setup_Volume_Type_BT_Talking", 40},
    {"Setup_Volume_Type_Navi", 40},
    {"Setup_Volume_Type_Voice", 40},
};

} // namespace

LuAduioVolume::LuAduioVolume(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui_c50_017_audio_volume>())
{
    m_ui->setupUi(this);
    move(PagePosition);
    retranslateUi();
    init();
}

// Defined here because the unique_ptr needs the complete form class to delete it, and the header
// only declares that class.
LuAduioVolume::~LuAduioVolume() = default;

void LuAduioVolume::init()
{
    postStatusBarOption(BackGoesToPage);
    addSlider(Main, m_ui->horizontalSlider_mainvol, &Page::onMainVolChanged);
    addSlider(BtRing, m_ui->horizontalSlider_btringvol, &Page::onBTRingVolChanged);
    addSlider(BtTalking, m_ui->horizontalSlider_bttalkingvol, &Page::onBTTalkingChanged);
    addSlider(Navi, m_ui->horizontalSlider_navivol, &Page::onNaviVolChanged);
    addSlider(Voice, m_ui->horizontalSlider_voicevol, &Page::onVoiceVolChanged);
    connect(store(), &mem::SettingsUtil::backClicked, this, &Page::on_back_clicked);
    // Comes after the sliders: onUpdate dereferences m_sliders, whose entries are null until
    // addSlider has set them.
    onUpdateValValue();
}

void LuAduioVolume::addSlider(Type type, QSlider *placeholder, void (Page::*changed)(int))
{
    CustomSlider *slider = replaceSlider(placeholder);
    slider->show();
    slider->setRange(0, MaxVolume);
    connect(slider, &CustomSlider::valChanged, this, changed);
    m_sliders[type] = slider;
}

void LuAduioVolume::showEvent(QShowEvent *) { retranslateUi(); }

void LuAduioVolume::retranslateUi()
{
    const bool longNames = Translator::getLanguage() == LanguageWithLongNames;
    // Both sizes are set explicitly, so the three names return to 26 when the language changes
    // back from 2, which uses 23.
    for (QLabel *name : {m_ui->Txt_item_02, m_ui->Txt_item_03, m_ui->Txt_item_04})
        setFontSize(name, longNames ? SmallNameFontSize : NameFontSize);
    setTexts({
        {m_ui->Txt_title, Text::Volume},
        {m_ui->Txt_item_01, Text::MainVolume},
        {m_ui->Txt_item_02, Text::RingVolume},
        {m_ui->Txt_item_03, Text::CallVolume},
        {m_ui->Txt_item_04, Text::NavigationVolume},
        {m_ui->Txt_item_05, Text::Voice},
    });
}

void LuAduioVolume::onUpdateValValue()
{
    for (int type = 0; type < TypeCount; ++type)
        onUpdate(volumes[type].read(), type);
}

void LuAduioVolume::onUpdate(int value, int type)
{
    LOG_DEBUG << value << type;
    if (!hasRow(volumes, type))
        return;

    m_sliders[type]->setValue(value);
    m_sliders[type]->update();
}

// The main volume never goes to the MCU: storing it is all there is to applying it.
void LuAduioVolume::change(Type type, int value)
{
    // Moving the navigation slider to 30 sends setAudioVolumeValue(3, 30) and then writes 30 to
    // volumes[3].
    if (type == Main)
        volumes[Main].write(value);
    else
        mcu::McuService::instance()->setAudioVolumeValue(type, value);
    save(type, value);
}

void LuAduioVolume::save(Type type, int value)
{
    LOG_DEBUG << value;
    volumes[type].write(value);
}

void LuAduioVolume::on_back_clicked()
{
    keyClick();
    emit audioVolumeSignalShowPage(AudioSubPageBack);
    // Replaces the BackGoesToPage that init posted, since the page is being left.
    emit store()->updateStatuBarOption(BackGoesToWindow);
}

} // namespace settings
