#include "pages/audio/audiolevelspage.h"
#include "ui_audiolevelspage.h"

#include "common/beep.h"
#include "common/hostrequests.h"
#include "common/log.h"
#include "common/settingkeys.h"
#include "common/widgets.h"
#include "pages/audio/balancepad.h"
#include "pages/audio/subwoofer.h"
#include "platform/panels.h"
#include "platform/translator.h"

#include <QPixmapCache>

namespace audiosetting {

using namespace settings;

namespace {

constexpr QRect PadRect(0, 0, 253, 253);
constexpr int MaxAttenuation = 12;
constexpr int LowBits = 0x0F; // All that the level keys read of the stored level and filter.

// From the attenuation to the slider's position, and back.
int mirrored(int value) { return MaxAttenuation - qBound(0, value, MaxAttenuation); }

// A value at or beyond the limit that it is heading for stays as it is.
int stepped(int value, int direction, int minimum, int maximum)
{
    return range_value{value, maximum, minimum}.canStep(direction) ? value + direction : value;
}

void playSubwoofer(int filter, int attenuation)
{
    stored::subwooferLevel.write(attenuation | SubwooferOnBit);
    applySubwoofer(filter, attenuation);
}

void silenceSubwoofer(int attenuation)
{
    stored::subwooferLevel.write(attenuation & SubwooferLevelBits, /*notify*/ false);
    applySubwoofer(SubwooferOffFilter, attenuation);
}

QString capitals(Text text) { return translate(text).toUpper(); }

} // namespace

q7uw_eq_audio_levels_page::q7uw_eq_audio_levels_page(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui_q7uw_audiosetting_audio_levels_page>())
{
    m_ui->setupUi(this);
    buildPad();
    m_levelSlider = replaceSlider(m_ui->horizontalSlider);
    init();
}

q7uw_eq_audio_levels_page::~q7uw_eq_audio_levels_page() { QPixmapCache::clear(); }

void q7uw_eq_audio_levels_page::buildPad()
{
    auto *background = new c20_audio_root_bf(this);
    background->setGeometry(PadRect);
    background->setParent(m_ui->widget);
    background->raise();

    // The pad draws a knob of its own.
    m_ui->icon_selector->setParent(background);
    m_ui->icon_selector->hide();

    m_pad = new balanceFaderControl(m_ui->widget, background->geometry());
    connect(m_pad, &balanceFaderControl::balanceFaderChanged, this, &Page::onUpdateBF);
}

void q7uw_eq_audio_levels_page::init()
{
    m_levelSlider->setRange(0, MaxAttenuation);
    connect(m_levelSlider, &CustomSlider::valSave, this, &Page::onSliderOnSave);
    loadSwitches();
    letTouchesThrough({m_ui->text_reset, m_ui->text_up_level, m_ui->text_down_label,
                       m_ui->text_left_level, m_ui->text_right_level, m_ui->bkg_balance_fader});

    connectHoldable(this, m_ui->key_up_level, &Page::onUpClicked, &Page::onUpLongPressed,
                    &Page::onUpLongRepeat);
    connectHoldable(this, m_ui->key_down_level, &Page::onDownClicked, &Page::onDownLongPressed,
                    &Page::onDownLongRepeat);
    connectHoldable(this, m_ui->key_left_level, &Page::onLeftClicked, &Page::onLeftLongPressed,
                    &Page::onLeftLongRepeat);
    connectHoldable(this, m_ui->key_right_btn, &Page::onRightClicked, &Page::onRightLongPressed,
                    &Page::onRightLongRepeat);
    onUpdateBF(balance(), fader());
}

void q7uw_eq_audio_levels_page::loadSwitches()
{
    m_ui->key_loudness->setChecked(stored::loudness.read());
    m_ui->key_subwoofer->setChecked(stored::subwooferOn.read());
}

void q7uw_eq_audio_levels_page::resume()
{
    onUpdateBF(balance(), fader());
    loadSwitches();
    m_levelSlider->setValue(mirrored(stored::subwooferLevel.read() & SubwooferLevelBits));
    setSubwooferSliderEnable(stored::subwooferOn.read());
}

void q7uw_eq_audio_levels_page::showEvent(QShowEvent *)
{
    onUpdateBF(balance(), fader());
    retranslateUi();
}

void q7uw_eq_audio_levels_page::retranslateUi()
{
    m_ui->text_titel->setText(capitals(Text::AudioLevels) + " " + capitals(Text::Settings));
    m_ui->label_loudness->setText(capitals(Text::Loudness));
    m_ui->label_subwoofer->setText(capitals(Text::Subwoofer));
    m_ui->label_sub_level->setText(capitals(Text::SubwooferOutput));
}

int q7uw_eq_audio_levels_page::balance()
{
    int balance = 0;
    int fader = 0;
    kmaudio::AudioService::instance()->getBalanceFader(balance, fader);
    return balance;
}

int q7uw_eq_audio_levels_page::fader()
{
    int balance = 0;
    int fader = 0;
    kmaudio::AudioService::instance()->getBalanceFader(balance, fader);
    return fader;
}

void q7uw_eq_audio_levels_page::setBalance(int fader, int balance)
{
    kmaudio::AudioService::instance()->setBalanceFader(balance, fader, true);
}

void q7uw_eq_audio_levels_page::onUpClicked() { faderPlus(); }
void q7uw_eq_audio_levels_page::onDownClicked() { faderMinus(); }
void q7uw_eq_audio_levels_page::onLeftClicked() { balanceMinus(); }

void q7uw_eq_audio_levels_page::onRightClicked()
{
    LOG_DEBUG << balance() << fader();
    balancePlus();
}

void q7uw_eq_audio_levels_page::stepBalanceFader(int right, int up)
{
    keyClick();
    setBalance(stepped(fader(), up, -MaxBalanceFader, MaxBalanceFader),
               stepped(balance(), right, -MaxBalanceFader, MaxBalanceFader));
    onUpdateBF(balance(), fader());
}

void q7uw_eq_audio_levels_page::on_key_reset_level_clicked()
{
    keyClick();
    setBalance(0, 0);
    onUpdateBF(0, 0);
}

void q7uw_eq_audio_levels_page::onUpdateBF(int bal, int fad)
{
    LOG_DEBUG << bal << fad;
    m_ui->key_right_btn->setEnabled(bal != MaxBalanceFader);
    m_ui->key_left_level->setEnabled(bal != -MaxBalanceFader);
    m_ui->key_up_level->setEnabled(fad != MaxBalanceFader);
    m_ui->key_down_level->setEnabled(fad != -MaxBalanceFader);
    m_ui->txt_balance->setText(QString("BAL:%1").arg(bal));
    m_ui->txt_fader->setText(QString("FAD:%1").arg(fad));

    LOG_DEBUG << "setValueX" << bal;
    LOG_DEBUG << "setValueY" << fad;
    m_pad->setValueX(bal);
    m_pad->setValueY(fad);
    m_pad->updatePos();
}

void q7uw_eq_audio_levels_page::on_key_back_clicked()
{
    keyClick();
    postTouch(Qx::TouchLeaveApp);
}

void q7uw_eq_audio_levels_page::on_key_loudness_clicked()
{
    mcuBeep();
    kmaudio::AudioService::instance()->setCustomLoudness(m_ui->key_loudness->isChecked(), false);
}

void q7uw_eq_audio_levels_page::on_key_subwoofer_clicked()
{
    mcuBeep();
    const bool on = m_ui->key_subwoofer->isChecked();
    stored::subwooferOn.write(on);
    if (on)
        playSubwoofer(stored::subwooferFilter.read(), stored::subwooferLevel.read());
    else
        silenceSubwoofer(stored::subwooferLevel.read());
    setSubwooferSliderEnable(on);
}

void q7uw_eq_audio_levels_page::onSliderOnSave(int val)
{
    keepSubwooferOn();
    playSubwoofer(stored::subwooferFilter.read(), mirrored(val));
}

void q7uw_eq_audio_levels_page::on_key_sub_level_down_clicked() { stepAttenuation(+1); }
void q7uw_eq_audio_levels_page::on_key_sub_level_up_clicked() { stepAttenuation(-1); }

void q7uw_eq_audio_levels_page::stepAttenuation(int direction)
{
    LOG_DEBUG;
    keyClick();
    keepSubwooferOn();
    const int attenuation =
        stepped(stored::subwooferLevel.read() & LowBits, direction, 0, MaxAttenuation);
    m_levelSlider->setValue(mirrored(attenuation));
    playSubwoofer(stored::subwooferFilter.read() & LowBits, attenuation);
}

void q7uw_eq_audio_levels_page::keepSubwooferOn()
{
    stored::subwooferOn.write(true);
    m_ui->key_subwoofer->setChecked(true);
}

void q7uw_eq_audio_levels_page::setSubwooferSliderEnable(bool enabled)
{
    m_levelSlider->setEnabled(enabled);
    m_ui->key_sub_level_down->setEnabled(enabled);
    m_ui->key_sub_level_up->setEnabled(enabled);
}

} // namespace audiosetting
