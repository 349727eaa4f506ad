/*
 * Asks whether to delete the Bluetooth pairings and, once confirmed, does so in steps. The reset
 * key switches to the busy page, disconnects and starts a timer; the timer's slot removes the
 * bonds and a CarPlay device file; the service's removeBondFinished signal then ends the busy
 * state and asks for the dialog to be closed. notifyCleanStatus goes out as true at the start and
 * as false at the end.
 */
#include "pages/connectivity/pairingresetdialog.h"
#include "ui_pairingresetdialog.h"

#include "common/beep.h"
#include "common/unitpaths.h"
#include "common/widgets.h"
#include "platform/bluetooth.h"
#include "platform/theme.h"

#include <QFile>
#include <QMovie>

namespace settings {
namespace {

using bt::BtService;

constexpr QPoint Position(220, 0);
constexpr char BusyAnimation[] = ":/pelo_icon/setup_bg_reading_n.gif";
constexpr int RemovalDelayMs = 2000; // Lets the phone disconnect before its bond goes.

} // namespace

BTReset::BTReset(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui_c20_051_setup_bt>())
{
    m_ui->setupUi(this);
    move(Position);
    retranslateUi();
    initConfirmPage();
    initBusyPage();

    // Single shot, so one confirmation leads to one removal.
    m_delayTimer.setSingleShot(true);
    connect(&m_delayTimer, &QTimer::timeout, this, &BTReset::onDelayDelayDevice);
    connect(BtService::instance(), &BtService::removeBondFinished, this,
            &BTReset::onBtResetOkHandle);
}

BTReset::~BTReset() = default;

void BTReset::initConfirmPage()
{
    letTouchesThrough({m_ui->Txt_0057_cancel, m_ui->Txt_0058_reset});
    cm::ColorControl::setDescription(m_ui->Txt_0062_line1);
    new cm::ColorControl(m_ui->Key_0050_cancel, m_ui->Txt_0057_cancel);
    new cm::ColorControl(m_ui->Key_0051_reset, m_ui->Txt_0058_reset);
}

void BTReset::initBusyPage()
{
    m_movie = new QMovie(BusyAnimation, QByteArray(), this);
    m_movie->setCacheMode(QMovie::CacheAll);
    m_ui->Icn_0058_waiting->setAutoFillBackground(true);
    m_ui->Icn_0058_waiting->setMovie(m_movie);
    m_ui->Icn_0058_waiting->hide();
}

void BTReset::retranslateUi()
{
    setTexts({
        {m_ui->Txt_0059_title, Text::PairingResetTitle},
        {m_ui->Txt_0062_line1, Text::PairingResetQuestion},
        {m_ui->Txt_0057_cancel, Text::Cancel},
        {m_ui->Txt_0058_reset, Text::PairingResetYes},
    });
}

void BTReset::on_Key_0050_cancel_clicked()
{
    if (!isVisible())
        return;
    keyClick();
    emit close_clicked();
}

void BTReset::on_Key_0051_reset_clicked()
{
    if (!isVisible())
        return;
    keyClick();
    emit notifyCleanStatus(true);
    showBusyPage();
    m_cleaning = true;
    BtService::instance()->btDisconnect();
    m_delayTimer.start(RemovalDelayMs);
}

void BTReset::showBusyPage()
{
    m_ui->stackedWidget_bt_paring_reset->setCurrentWidget(m_ui->page_bt_pairing_reset_01);
    setTexts({{m_ui->Txt_0060_message, Text::PairingResetBusy}});
    // Without a cancel key, the work cannot be called off from this page once it has begun.
    setAllVisible(false, {m_ui->Key_0049_cancel, m_ui->Txt_0056_cancel});
    m_ui->Icn_0058_waiting->show();
    m_movie->start();
}

// The service may answer before it returns, and then the dialog is gone: use no member here.
void BTReset::onDelayDelayDevice()
{
    BtService::instance()->removeAllBondDevice();
    // Does no harm when the file is absent: remove then just returns false.
    QFile::remove(unitPath(CarPlayDeviceFile));
}

// An answer 500 ms after the tap finds the timer with 1500 ms left and is ignored. An answer given
// from inside removeAllBondDevice passes, because a single-shot timer has already stopped when its
// slot runs.
void BTReset::onBtResetOkHandle()
{
    // This answers someone else's request, and closing now would abandon ours.
    if (m_delayTimer.isActive())
        return;

    m_ui->Icn_0058_waiting->hide();
    m_movie->stop();
    m_cleaning = false;
    emit notifyCleanStatus(false);
    // Stays last, because the dialog may be gone once this has been handled.
    emit close_clicked();
}

} // namespace settings
