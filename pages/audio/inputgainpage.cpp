/*
 * Lets the user step the input level of each source and keeps the result in the settings. A tap
 * runs from the key's PushButton through its slot to step(), which reads the stored step, applies
 * and stores the new one and has onUpdate() show it. The page holds no copy of the levels, so the
 * stored step is what counts. rows() ties the form's widgets and slots to a type, and the same
 * type picks the entry in sources.
 */
#include "pages/audio/inputgainpage.h"
#include "ui_inputgainpage.h"

#include "common/beep.h"
#include "common/hostrequests.h"
#include "common/log.h"
#include "common/pagescroller.h"
#include "common/setting.h"
#include "common/widgets.h"
#include "pages/audio/gaintext.h"
#include "platform/buttons.h"

namespace settings {
namespace {

constexpr QPoint PagePosition(200, 0);
constexpr QRect ScrollBarRect(680, 3, 40, 600);

constexpr int MinStep = 0;
// Steps 0 to 15 are therefore shown as -5 to +10.
constexpr int NeutralStep = 5; // Shown as "0".
constexpr int MaxStep = 15;

// The table below is indexed by Type, so its entries must keep the order of that enum from Radio
// to Sxm.
struct Source {
    Setting<int> gain;
    kmaudio::KMAudio_source_id_e id;
};

// By type. The SD row has no source.
constexpr Source sources[] = {
    {{"Setup_Input_Gain_Type_Radio", NeutralStep}, kmaudio::SourceRadio},
    {{"Setup_Input_Gain_Type_USB", NeutralStep}, kmaudio::SourceUsb},
    {{"Setup_Input_Gain_Type_BT_Audio", NeutralStep}, kmaudio::SourceBluetooth},
    {{"Setup_Input_Gain_Type_AUX", NeutralStep}, kmaudio::SourceAux},
    {{"Setup_Input_Gain_Type_Carplay", NeutralStep}, kmaudio::SourceCarPlay},
    {{"Setup_Input_Gain_Type_Android_Auto", NeutralStep}, kmaudio::SourceAndroidAuto},
    {{"Setup_Input_Gain_Type_SXM", NeutralStep}, kmaudio::SourceSxm},
};

} // namespace

// One line of the form: its widgets and the slots for its two keys. It owns none of them.
struct LuAduioInputGain::Row {
    Type type;
    QLabel *value;
    QPushButton *plus;
    QPushButton *minus;
    void (Page::*plusClicked)();
    void (Page::*minusClicked)();
};

LuAduioInputGain::LuAduioInputGain(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui_c50_018_audio_input_gain>())
{
    m_ui->setupUi(this);
    move(PagePosition);
    // Made before init(), which connects the page keys to slots that use the scroller without a
    // check.
    m_scroller = std::make_unique<PageScroller>(
        m_ui->scrollArea_item, PageScroller::Stops::TopAndEnd, PageScroller::Overshoot::Yes);
    retranslateUi();
    init();
}

// Defined here, where the form's class and PageScroller are complete, as the unique pointers need
// that to delete them.
LuAduioInputGain::~LuAduioInputGain() = default;

void LuAduioInputGain::init()
{
    // Hides the whole SD row, as there is no source behind it.
    setAllVisible(false, {m_ui->Icn_item_03, m_ui->Txt_item_03, m_ui->Txt_item_a3,
                          m_ui->Key_filter_plus_03, m_ui->Key_filter_minus_03});
    postStatusBarOption(BackGoesToPage);
    connectKeys();
    // Stops at Sxm, the last type with an entry in sources. Sd has the value 8 and would reach
    // beyond the table.
    for (int type = Radio; type <= Sxm; ++type)
        onUpdate(sources[type].gain.read(), type);

    connect(store(), &mem::SettingsUtil::backClicked, this, &Page::on_back_clicked);
    followPageKeys(this, &Page::onSetupPrevPage, &Page::onSetupNextPage);

    auto *bar = new cm::ScrollBar(this, ScrollBarRect, 0);
    // The scroll area takes ownership of the new bar and deletes the one it had.
    m_ui->scrollArea_item->setVerticalScrollBar(bar);
    bar->show();
}

// Form numbers and types differ after the second row: 03 is Sd and 04 is BtAudio, whose value is
// 2. Look a row up by its type, not by its place in the list.
std::vector<LuAduioInputGain::Row> LuAduioInputGain::rows() const
{
    return {
        {Radio, m_ui->Txt_item_a1, m_ui->Key_filter_plus_01, m_ui->Key_filter_minus_01,
         &Page::onVol_01_PlusClicked, &Page::onVol_01_MinusClicked},
        {Usb, m_ui->Txt_item_a2, m_ui->Key_filter_plus_02, m_ui->Key_filter_minus_02,
         &Page::onVol_02_PlusClicked, &Page::onVol_02_MinusClicked},
        {Sd, m_ui->Txt_item_a3, m_ui->Key_filter_plus_03, m_ui->Key_filter_minus_03,
         &Page::onVol_03_PlusClicked, &Page::onVol_03_MinusClicked},
        {BtAudio, m_ui->Txt_item_a4, m_ui->Key_filter_plus_04, m_ui->Key_filter_minus_04,
         &Page::onVol_04_PlusClicked, &Page::onVol_04_MinusClicked},
        {Aux, m_ui->Txt_item_a5, m_ui->Key_filter_plus_05, m_ui->Key_filter_minus_05,
         &Page::onVol_05_PlusClicked, &Page::onVol_05_MinusClicked},
        {CarPlay, m_ui->Txt_item_a6, m_ui->Key_filter_plus_06, m_ui->Key_filter_minus_06,
         &Page::onVol_06_PlusClicked, &Page::onVol_06_MinusClicked},
        {AndroidAuto, m_ui->Txt_item_a7, m_ui->Key_filter_plus_07, m_ui->Key_filter_minus_07,
         &Page::onVol_07_PlusClicked, &Page::onVol_07_MinusClicked},
        {Sxm, m_ui->Txt_item_a8, m_ui->Key_filter_plus_08, m_ui->Key_filter_minus_08,
         &Page::onVol_08_PlusClicked, &Page::onVol_08_MinusClicked},
    };
}

void LuAduioInputGain::connectKeys()
{
    using cm::PushButton;
    for (const Row &row : rows()) {
        // The page is the wrapper's parent, so the wrapper lives as long as the page and needs no
        // member.
        connect(new PushButton(row.plus, this), &PushButton::shortClicked, this, row.plusClicked);
        connect(new PushButton(row.minus, this), &PushButton::shortClicked, this, row.minusClicked);
    }
}

void LuAduioInputGain::showEvent(QShowEvent *) { retranslateUi(); }

void LuAduioInputGain::retranslateUi()
{
    setTexts({
        {m_ui->Txt_title, Text::SourceLevel},
        {m_ui->Txt_item_01, Text::Radio},
        {m_ui->Txt_item_02, Text::Usb},
        {m_ui->Txt_item_03, Text::SdCard},
        {m_ui->Txt_item_04, Text::BluetoothAudio},
        {m_ui->Txt_item_05, Text::Aux},
        {m_ui->Txt_item_06, Text::CarPlay},
        {m_ui->Txt_item_07, Text::AndroidAuto},
    });
}

// A step that was stored outside the range can only be walked back towards it.
void LuAduioInputGain::step(Type type, int direction, Beep beep)
{
    if (beep == Beep::On)
        keyClick();

    // The type must be one from Radio to Sxm, as the index is not checked.
    const Source &source = sources[type];
    // Read anew at each step, so a level that was stored elsewhere in the meantime is the one that
    // gets stepped.
    int value = source.gain.read();
    // At 15 a step up applies and stores nothing, and at 0 neither does a step down.
    if (direction > 0 ? value < MaxStep : value > MinStep) {
        value += direction;
        // The service gets the raw step, not the shown number: a step from 5 up sends 6 and shows
        // "+1".
        kmaudio::AudioService::instance()->setSourceOffsetGain(source.id, value);
        source.gain.write(value);
    }
    // Also runs when nothing changed, which brings an outdated row back in line with the stored
    // step.
    onUpdate(value, type);
}

void LuAduioInputGain::onUpdate(int value, int type)
{
    for (const Row &row : rows()) {
        if (row.type == type) {
            row.plus->setEnabled(value != MaxStep);
            row.minus->setEnabled(value != MinStep);
            // Widened before the subtraction, so that a stored value near the lowest int cannot
            // overflow.
            row.value->setText(gainText(qint64(value) - NeutralStep));
            return;
        }
    }
    LOG_DEBUG;
}

void LuAduioInputGain::on_back_clicked()
{
    keyClick();
    emit audioInputGainSignalShowPage(AudioSubPageBack);
    // Hands the back arrow back to the window; init() had claimed it for this page.
    emit store()->updateStatuBarOption(BackGoesToWindow);
}

void LuAduioInputGain::onSetupPrevPage() { m_scroller->previous(); }
void LuAduioInputGain::onSetupNextPage() { m_scroller->next(); }

} // namespace settings
