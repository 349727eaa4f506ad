/*
 * Shows the gains of the current equaliser type on thirteen bars and turns touches into custom
 * gains. A touch goes through dragBand(), which switches the service to the custom type if need
 * be, passes the gain on and then updates bar, label and m_customGains. A change of type goes to
 * the service first, and updateEqVal() then draws what the service reports. m_customGains is the
 * page's own copy of the custom gains; it has to be loaded before onSaveCustomEqValue() writes it
 * back whole.
 */
#include "pages/audio/equalizerpage.h"
#include "ui_equalizerpage.h"

#include "common/beep.h"
#include "common/dragthrottle.h"
#include "common/log.h"
#include "common/widgets.h"
#include "pages/audio/equalizerbar.h"
#include "pages/audio/equalizerscale.h"
#include "pages/audio/gaintext.h"
#include "platform/translator.h"

#include <QPixmapCache>

namespace cm {
namespace {

using settings::keyClick;

constexpr int DragIntervalMs = 50;
constexpr QRect FirstBarRect(38, 60, 50, 262);
// From one bar's left edge to the next: band 0 starts at x = 38, band 1 at 132 and band 12 at
// 1166.
constexpr int BarPitch = 94;
constexpr int GainLabelHeight = 36;

// The custom type's gains come from the service.
constexpr tagAudioEQItem_T AudioEQItems[] = {
    {EqFlat, Text::Off, {}},
    {EqPop, Text::EqPop, {1, 3, 5, 0, -1, 0, -2, 0, 3, 1, 0, 0, 0}},
    {EqRock, Text::EqRock, {0, 4, 4, 0, -1, -1, 0, 3, 6, 4, 0, 0, 0}},
    {EqJazz, Text::EqJazz, {-1, 3, 3, 2, 0, -1, -1, 0, 2, 1, 0, 0, 0}},
    {EqDance, Text::EqDance, {0, 4, 5, 2, 0, -1, -2, -1, 0, -1, 0, 0, 0}},
    {EqClassical, Text::EqClassical, {1, 3, 2, 1, 0, 0, 1, 2, 1, 0, 0, 0, 0}},
    {EqCustom, Text::EqCustom, {}},
};

kmaudio::AudioService *audio() { return kmaudio::AudioService::instance(); }

// Null for the types between the last preset and the custom one.
const tagAudioEQItem_T *itemOf(AudioEQType type)
{
    for (const tagAudioEQItem_T &item : AudioEQItems) {
        if (item.type == type)
            return &item;
    }
    return nullptr;
}

// The service may hold a gain beyond the scale. Its bar then stands at the nearer end.
int levelShowing(int gain) { return gainToBarLevel(qBound(-EqMaxGain, gain, EqMaxGain)); }

// addGainLabel() gives this name and updateEqLabel() searches for it, so both must take it from
// here.
QString gainLabelName(int band) { return QString("val_%1").arg(band); }

} // namespace

EQWidget::EQWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui_eq_adjust_fragment>())
{
    m_ui->setupUi(this);
    m_throttleTimer.setSingleShot(true);
    init();
}

// The pixmap cache belongs to the whole application, so pictures that other widgets cached are
// dropped as well. The destructor stands here because the form's class is complete only in this
// file.
EQWidget::~EQWidget() { QPixmapCache::clear(); }

void EQWidget::init()
{
    settings::letTouchesThrough({m_ui->label_reset});
    connect(m_ui->key_eq_reset, &QPushButton::clicked, this, &EQWidget::onResetEqValue);

    m_handle.load(":/dravikv2_icon/setup_bg_sliding_point.png");
    for (int band = 0; band < EqBandCount; ++band) {
        const QRect place = FirstBarRect.translated(band * BarPitch, 0);
        addBar(band, place);
        addGainLabel(band, place);
    }
    // Not only at the first show: a save before it would overwrite the user's gains.
    onUpdateCustomEqData();
}

void EQWidget::addBar(int band, const QRect &place)
{
    // setImage() takes a reference to a pointer, so it needs a named variable. The bars keep the
    // address of m_handle, not a copy of the image.
    QImage *handle = &m_handle;
    auto *bar = new SliderBarWidget(m_ui->widget);
    bar->setId(band);
    bar->setGeometry(place);
    bar->setImage(handle);
    bar->setBarWidth(place.width());
    bar->setCenterPoint(EqCenterPoints, EqPointCount);
    bar->setBorderPoint(EqBorderPoints, EqPointCount);
    bar->show();
    connect(bar, &SliderBarWidget::press, this, &EQWidget::update_eq_section_drag);
    connect(bar, &SliderBarWidget::release, this, &EQWidget::save_eq_section_drag);
    m_bars[band] = bar;
}

void EQWidget::addGainLabel(int band, const QRect &bar)
{
    auto *label = new QLabel(m_ui->widget);
    label->setObjectName(gainLabelName(band));
    label->setGeometry(bar.x(), bar.y() + bar.height(), bar.width(), GainLabelHeight);
    label->setAlignment(Qt::AlignCenter);
}

void EQWidget::showEvent(QShowEvent *)
{
    // Fetches the gains again, as the service may have changed while the page was hidden. The name
    // needs its own call because the custom type's path through updateEqVal() leaves it alone.
    onUpdateCustomEqData();
    updateEqName();
}

void EQWidget::onUpdateCustomEqData()
{
    for (int band = 0; band < EqBandCount; ++band)
        m_customGains[band] = audio()->getCustomEq(band);
    updateEqVal();
}

// Writes the page's copy over all custom gains in the service, whichever type is current.
void EQWidget::onSaveCustomEqValue()
{
    for (int band = 0; band < EqBandCount; ++band)
        audio()->setCustomEq(m_customGains[band], band, true);
}

void EQWidget::updateEqVal()
{
    LOG_DEBUG;
    const AudioEQType type = audio()->getCurrEQType();
    if (type == EqCustom) {
        updateCustomEQ();
        return;
    }
    // A type without an entry is drawn flat, with gains of 0, while getEQName() leaves its name
    // empty.
    const tagAudioEQItem_T *item = itemOf(type);
    const tagAudioEQItem_T &shown = item ? *item : *itemOf(EqFlat);
    updateEqBar(shown);
    updateAllEqLabels(shown);
}

// Reads the service and not m_customGains. The label tells the true gain even where the bar
// cannot: a gain of 12 puts the bar at level 0, the top, beside the text "+12".
void EQWidget::updateCustomEQ()
{
    for (int band = 0; band < EqBandCount; ++band) {
        m_bars[band]->setBarLevel(levelShowing(audio()->getCustomEq(band)));
        updateEqLabel(band, audio()->getCustomEq(band));
    }
}

void EQWidget::updateEqBar(const tagAudioEQItem_T &item)
{
    // No limit is needed here, as the gains in the table run from -2 to 6. A gain of 6 stands at
    // level 4.
    for (int band = 0; band < EqBandCount; ++band)
        m_bars[band]->setBarLevel(gainToBarLevel(item.gains[band]));
}

void EQWidget::updateAllEqLabels(const tagAudioEQItem_T &item)
{
    for (int band = 0; band < EqBandCount; ++band)
        updateEqLabel(band, item.gains[band]);
    updateEqName();
}

// Found by name, so that an owner may move, replace or remove the labels.
void EQWidget::updateEqLabel(int band, int gain)
{
    if (auto *label = findChild<QLabel *>(gainLabelName(band))) {
        label->setText(toEQString(gain));
        LOG_DEBUG << gain;
    }
}

void EQWidget::updateEqName() { m_ui->eq_type->setText(getEQName()); }

// Changes the page alone: the gain goes into m_customGains and still has to be sent to the
// service. Level 3 is stored and shown as +7. The section must be a valid band, since it indexes
// both arrays unchecked.
void EQWidget::setEqBarValue(int section, int level)
{
    updateEqName();
    m_customGains[section] = barLevelToGain(level);
    m_bars[section]->setBarLevel(level);
    updateEqLabel(section, barLevelToGain(level));
}

QString EQWidget::toEQString(const int &gain) { return settings::gainText(gain); }

QString EQWidget::getEQName()
{
    const tagAudioEQItem_T *item = itemOf(audio()->getCurrEQType());
    return item ? translate(item->name) : QString();
}

void EQWidget::update_eq_section_drag(int section, int value) { dragBand(section, value, true); }
void EQWidget::save_eq_section_drag(int section, int value) { dragBand(section, value, false); }

void EQWidget::dragBand(int section, int level, bool moving)
{
    // The slots that lead here are public, so a section may come from outside; it is used as an
    // array index further on.
    if (section < 0 || section >= EqBandCount)
        return;

    // A finger beyond the bar reaches levels that the scale does not have.
    const int levelOnScale = qBound(0, level, gainToBarLevel(-EqMaxGain));
    // This must come before setEqBarValue(). It may redraw all bars from the service, which would
    // put the touched bar back at its old gain if the finger's level were already shown.
    eq_section_drag_event(section, levelOnScale, moving);
    setEqBarValue(section, levelOnScale);
}

void EQWidget::eq_section_drag_event(int section, int level, bool moving)
{
    // The first touch on a preset leaves it for the stored custom gains. The preset's own gains
    // are not carried over, so the other bars may jump.
    if (audio()->getCurrEQType() != EqCustom) {
        audio()->setEQType(EqCustom, true);
        updateCustomEQ(); // The other bars still show the preset.
    }
    // A gain held back here is not lost to the page, as setEqBarValue() still shows it and keeps
    // it in m_customGains.
    if (settings::passesThrottle(m_throttleTimer, moving, DragIntervalMs))
        audio()->setCustomEq(barLevelToGain(level), section, true);
}

void EQWidget::on_key_left_clicked()
{
    keyClick();
    prevEQType();
    showSteppedType();
}

void EQWidget::on_key_right_clicked()
{
    keyClick();
    nextEQType();
    showSteppedType();
}

// The left key counts up and the right key down, round and round through all nine types.
void EQWidget::prevEQType()
{
    // Counting by number also passes the types that have no entry in the table. From the custom
    // type it wraps to flat, and nextEQType() wraps the other way.
    const AudioEQType type = audio()->getCurrEQType();
    audio()->setEQType(type >= EqCustom ? EqFlat : AudioEQType(type + 1), true);
}

void EQWidget::nextEQType()
{
    const AudioEQType type = audio()->getCurrEQType();
    audio()->setEQType(type <= EqFlat ? EqCustom : AudioEQType(type - 1), true);
}

void EQWidget::showSteppedType()
{
    updateEqName();
    // On reaching the custom type the page's gains are sent first, because updateEqVal() then
    // draws the bars from the service.
    if (audio()->getCurrEQType() == EqCustom)
        onSaveCustomEqValue();
    updateEqVal();
}

// Ignores the number it is given and asks the service for the type.
void EQWidget::onEqTypeChanged(int)
{
    updateEqName();
    onSaveCustomEqValue();
    updateEqVal();
}

void EQWidget::onResetEqValue()
{
    keyClick();
    LOG_DEBUG;
    // The type has to be flat before the loop, as setEqBarValue() shows the name of the current
    // type. The loop also sets m_customGains to 0, so the save below replaces the user's custom
    // gains and does not merely leave them.
    audio()->setEQType(EqFlat, true);
    for (int band = 0; band < EqBandCount; ++band)
        setEqBarValue(band, gainToBarLevel(0));
    onSaveCustomEqValue();
}

void EQWidget::onBackKeyClicked()
{
    keyClick();
    emit touchBack();
}

} // namespace cm
