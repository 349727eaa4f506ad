/*
 * Shows the state of Bluetooth and reports taps, without calling a service itself. The setters
 * bring state in and change the widgets; the click slots send taps out as signals for the root to
 * act on. Both rely on init, which builds the switch rows, the scroller and m_lines, the table
 * from a Line to its widgets. frame_bt is shown or hidden with the connection switch, whether the
 * change comes from a setter or a tap.
 */
#include "pages/connectivity/bluetoothpage.h"
#include "ui_bluetoothpage.h"

#include "common/beep.h"
#include "common/log.h"
#include "common/pagescroller.h"
#include "common/switchrow.h"
#include "common/widgets.h"

namespace settings {
namespace {

constexpr int NameGap = 10; // Between the caption and the device name.

} // namespace

c20_060_setup_bt_root_widget::c20_060_setup_bt_root_widget(QWidget *parent,
                                                           Ui::c20_060_setup_bt_root *ui)
    : TranslatedWidget(parent)
    , m_ui(ui)
{
    // setupUi creates the widgets that init takes pointers to, and retranslateUi uses the rows
    // that init builds, so this order is fixed. The last call names its class because a virtual
    // call in a constructor goes no further than this class anyway.
    m_ui->setupUi(this);
    init();
    followPageKeys(this, &Page::onSetupPrevPage, &Page::onSetupNextPage);
    Page::retranslateUi();
}

// The row and scroller classes are complete here, as their unique_ptrs need. m_ui is left alone,
// as it belongs to the root.
c20_060_setup_bt_root_widget::~c20_060_setup_bt_root_widget() = default;

void c20_060_setup_bt_root_widget::init()
{
    // These start hidden; of them, this class brings back just the CarPlay warning, through
    // setCarplayWarningHidden.
    setAllVisible(false,
                  {m_ui->Key_0006_mic, m_ui->Key_mic_switch_1, m_ui->Key_mic_switch_2,
                   m_ui->Label_mic_status, m_ui->Txt_auto_anser_3, m_ui->bt_carpaly_warring_txt});
    letTouchesThrough({m_ui->Icn_0006_item_16, m_ui->Txt_0006_item_13});

    // Indexed by Line. Each list holds what setLineEnbled switches together, so a widget added to
    // a line in the form has to be added here too.
    m_lines[ConnectLine] = {m_ui->Key_0006_item_01, m_ui->Txt_0006_item_a1, m_ui->Txt_0006_item_01,
                            m_ui->Icn_0006_item_01};
    m_lines[AutoConnectLine] = {m_ui->Key_auto_conn, m_ui->Txt_auto_conn, m_ui->Icn_auto_connect};
    m_lines[AutoAnswerLine] = {m_ui->Key_auto_answer, m_ui->Txt_auto_anser_2, m_ui->Txt_auto_anser,
                               m_ui->Icn_auto_answer};
    m_lines[NameLine] = {m_ui->Txt_0006_item_a4_6, m_ui->Txt_0006_item_14, m_ui->Icn_0006_item_17};
    m_lines[AddressLine] = {m_ui->Txt_bt_addr_2, m_ui->Icn_bt_addr};
    m_lines[ResetLine] = {m_ui->Txt_0006_item_13, m_ui->Key_0006_item_9, m_ui->Icn_0006_item_16};

    m_connection = std::make_unique<SwitchRow>(m_ui->Key_0006_item_01, m_ui->Txt_0006_item_a1);
    m_autoConnect = std::make_unique<SwitchRow>(m_ui->Key_auto_conn, m_ui->Txt_auto_anser_2);
    m_autoAnswer = std::make_unique<SwitchRow>(m_ui->Key_auto_answer, m_ui->Txt_auto_anser_2);

    addScrollBar(this, m_ui->scrollArea);
    m_scroller = std::make_unique<PageScroller>(m_ui->scrollArea, PageScroller::Stops::TopAndEnd);

    connectClicks(this, {
                            {m_ui->Key_0006_item_01, &Page::onConnectionClicked},
                            {m_ui->Key_auto_conn, &Page::onAutoConnectClicked},
                            {m_ui->Key_auto_answer, &Page::onAutoAnswerClicked},
                            {m_ui->Key_0006_item_9, &Page::onClearRecordsClicked},
                        });
}

void c20_060_setup_bt_root_widget::setConnectionOnOff(bool on)
{
    m_connection->setOn(on);
    m_ui->frame_bt->setVisible(on);
    // Turning off leaves the warning as it is; turning on takes it away.
    if (on)
        setCarplayWarningHidden(true);
}

void c20_060_setup_bt_root_widget::setAutoConnectOnOff(bool on) { m_autoConnect->setOn(on); }
void c20_060_setup_bt_root_widget::setAutoAnswerOnOff(bool on) { m_autoAnswer->setOn(on); }

void c20_060_setup_bt_root_widget::setDeviceNameText(const QString &name)
{
    // The name is cut to the width the label has now, which resetGeometry derives from the
    // caption. The full name is not kept.
    QLabel *label = m_ui->Txt_0006_item_a4_6;
    label->setText(label->fontMetrics().elidedText(name, Qt::ElideRight, label->width()));
}

void c20_060_setup_bt_root_widget::setBtAddressText(const QString &address)
{
    m_ui->Txt_bt_addr_2->setText(address.toUpper());
}

void c20_060_setup_bt_root_widget::setCarplayWarningHidden(bool hidden)
{
    m_ui->bt_carpaly_warring_txt->setHidden(hidden);
}

void c20_060_setup_bt_root_widget::setLineEnbled(int id, bool enabled)
{
    const QList<QWidget *> *widgets = lineWidgets(id);
    if (!widgets) {
        LOG_WARNING << "line id error : " << id;
        return;
    }

    for (QWidget *widget : *widgets)
        widget->setEnabled(enabled);
    // A disabled reset line also loses its icon, while the other lines keep theirs.
    if (id == ResetLine)
        m_ui->Icn_0006_item_16->setVisible(enabled);
}

const QList<QWidget *> *c20_060_setup_bt_root_widget::lineWidgets(int id) const
{
    // With six lines, 0 to 5 are valid; -1 and 6 give null.
    return id >= 0 && id < LineCount ? &m_lines[id] : nullptr;
}

void c20_060_setup_bt_root_widget::retranslateUi()
{
    setTexts({
        {m_ui->Txt_0006_item_01, Text::BluetoothConnect},
        {m_ui->Txt_auto_conn, Text::AutoConnect},
        {m_ui->Txt_auto_anser, Text::AutoAnswer},
        {m_ui->Txt_0006_item_14, Text::DeviceName},
        {m_ui->Txt_0006_item_13, Text::BluetoothReset},
        {m_ui->bt_carpaly_warring_txt, Text::DisconnectCarPlay},
    });
    m_connection->retranslate();
    m_autoConnect->retranslate();
    m_autoAnswer->retranslate();
    // Measures the caption, so it has to follow setTexts.
    resetGeometry();
}

// The device name begins where its caption ends, in whichever language.
void c20_060_setup_bt_root_widget::resetGeometry()
{
    const QLabel *caption = m_ui->Txt_0006_item_14;
    QRect name = m_ui->Txt_0006_item_a4_6->geometry();
    // setLeft leaves the right edge in place, so a long caption narrows the name. A caption at x
    // 30 whose text is 120 pixels wide puts the left edge at 30 + 120 + 10 = 160.
    name.setLeft(caption->x() + caption->fontMetrics().width(caption->text()) + NameGap);
    m_ui->Txt_0006_item_a4_6->setGeometry(name);
}

void c20_060_setup_bt_root_widget::onConnectionClicked()
{
    const bool on = m_connection->acknowledgeTap();
    // Follows the tap before the signal goes out; setConnectionOnOff can set it again later.
    m_ui->frame_bt->setVisible(on);
    emit trigConnectionToggle(on);
}

void c20_060_setup_bt_root_widget::onAutoConnectClicked()
{
    emit trigAutoConnectToggle(m_autoConnect->acknowledgeTap());
}

void c20_060_setup_bt_root_widget::onAutoAnswerClicked()
{
    emit trigAutoAnswerToggle(m_autoAnswer->acknowledgeTap());
}

void c20_060_setup_bt_root_widget::onClearRecordsClicked()
{
    keyClick();
    emit trigReqClearRecordsUi();
}

void c20_060_setup_bt_root_widget::onSetupPrevPage() { m_scroller->previous(); }
void c20_060_setup_bt_root_widget::onSetupNextPage() { m_scroller->next(); }

} // namespace settings
