#include "pages/device/aboutpage.h"
#include "ui_aboutpage.h"

#include "common/beep.h"
#include "common/clock.h"
#include "common/log.h"
#include "common/pagescroller.h"
#include "common/widgets.h"
#include "pages/device/scannerpage.h"
#include "platform/buttons.h"
#include "platform/translator.h"

namespace settings {
namespace {

constexpr int HeightWithUpdateRow = 535;
constexpr int HeightWithoutUpdateRow = 445;

constexpr int ShownSerialLength = 7;
constexpr int TapsForScanner = 6;
constexpr int TapWindowMs = 3000; // From the first tap.
constexpr QPoint ScannerPosition(0, 57);

} // namespace

c20_060_setup_about_root_widget::c20_060_setup_about_root_widget(QWidget *parent,
                                                                 Ui::c20_060_setup_about_root *ui)
    : TranslatedWidget(parent)
    , m_ui(ui)
{
    m_ui->setupUi(this);
    init();
    followPageKeys(this, &Page::onSetupPrevPage, &Page::onSetupNextPage);
    connect(m_ui->Key_canbus_interface, &QPushButton::clicked, this, &Page::onCanbusClicked);
    connect(m_ui->Key_gps_information, &QPushButton::clicked, this,
            &Page::onKey_gps_information_clicked);
    Page::retranslateUi();
}

c20_060_setup_about_root_widget::~c20_060_setup_about_root_widget() = default;

void c20_060_setup_about_root_widget::init()
{
    m_scrollBar = addScrollBar(this, m_ui->scrollArea);
    m_scrollBar->hide();
    m_ui->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller = std::make_unique<PageScroller>(m_ui->scrollArea, PageScroller::Stops::TopAndEnd,
                                                PageScroller::Overshoot::Yes);

    const auto *updateKey = new cm::PushButton(m_ui->Key_update, this);
    connect(updateKey, &cm::PushButton::longPressed, this, &Page::onUpgradeItemLongClicked);
    connect(updateKey, &cm::PushButton::shortClicked, this, &Page::onUpgradeItemClicked);

    letTouchesThrough(
        {m_ui->Txt_update, m_ui->Icn_update, m_ui->Txt_gps_information, m_ui->Txt_idlsn});
    initSerialNumberRow();
}

void c20_060_setup_about_root_widget::initSerialNumberRow()
{
    onUpdateSNCode();
    connect(m_ui->Key_idlsn, &QPushButton::clicked, this, &Page::onIdlSnClicked);
    connect(mcu::McuService::instance(), &mcu::McuService::IndataSNCodeChange, this,
            &Page::onUpdateSNCode);
    m_tapTimer.setInterval(TapWindowMs);
    connect(&m_tapTimer, &QTimer::timeout, this, &Page::on_sntime_timeout);
    setAllVisible(false, {m_ui->Key_idlsn, m_ui->Txt_idlsn});
}

void c20_060_setup_about_root_widget::setMcuVerItemText(const QString &text)
{
    m_mcuText = "MCU: " + text;
    m_ui->Txt_mcuversion->setText(m_mcuText);
}

void c20_060_setup_about_root_widget::setSocVerItemText(const QString &text)
{
    m_socText = "SOC: " + text;
    m_ui->Txt_socversion->setText(m_socText);
}

void c20_060_setup_about_root_widget::setHwVerItemText(const QString &text)
{
    m_hardwareText = text;
    updateHwVerItem(text);
}

void c20_060_setup_about_root_widget::setSwVerItemText(const QString &text)
{
    m_softwareText = text;
    updateSwVerItem(text);
}

void c20_060_setup_about_root_widget::setSdkVerItemText(const QString &text)
{
    m_sdkText = text;
    updateSdkVerItem(text);
}

void c20_060_setup_about_root_widget::updateHwVerItem(const QString &text)
{
    m_ui->Txt_hardware_version->setText(translate(Text::HardwareVersion) + text);
}

void c20_060_setup_about_root_widget::updateSwVerItem(const QString &text)
{
    m_ui->Txt_software_version->setText(translate(Text::SoftwareVersion) + text);
}

void c20_060_setup_about_root_widget::updateSdkVerItem(const QString &text)
{
    m_ui->Txt_sdk_version->setText(translate(Text::SdkVersion) + text);
}

void c20_060_setup_about_root_widget::retranslateUi()
{
    updateHwVerItem(m_hardwareText);
    updateSwVerItem(m_softwareText);
    updateSdkVerItem(m_sdkText);
    setTexts({
        {m_ui->Txt_gps_information, Text::GpsInformation},
        {m_ui->Txt_update, Text::SoftwareUpdate},
    });
}

void c20_060_setup_about_root_widget::setSwUpgradeItemVisible(bool visible)
{
    m_upgradeVisible = visible;
    const bool shown = visible || isNcmEntryDateTime();
    setAllVisible(shown, {m_ui->Key_update, m_ui->Txt_update, m_ui->Icn_update, m_scrollBar});

    QRect contents = m_ui->scrollAreaWidget->geometry();
    contents.setHeight(shown ? HeightWithUpdateRow : HeightWithoutUpdateRow);
    LOG_DEBUG << contents;
    m_ui->scrollAreaWidget->setGeometry(contents);
}

void c20_060_setup_about_root_widget::setSwUpgradeItemEnabled(bool enabled)
{
    m_upgradeEnabled = enabled;
    m_ui->Key_update->setEnabled(enabled || isNcmEntryDateTime());
}

void c20_060_setup_about_root_widget::onUpgradeItemClicked()
{
    if (!m_upgradeEnabled || !m_upgradeVisible)
        return;
    keyClick();
    emit trigUpgradeSwUi();
}

void c20_060_setup_about_root_widget::onUpgradeItemLongClicked()
{
    if (!isNcmEntryDateTime())
        return;
    keyClick();
    emit trigNcmUi();
}

// A technician opens the service entry by setting the clock to this minute.
bool c20_060_setup_about_root_widget::isNcmEntryDateTime()
{
    return currentClock().toString(Qt::ISODate).startsWith(SERVICE_GATE_TIME);
}

void c20_060_setup_about_root_widget::onUpdateSNCode()
{
    const QString serial = mcu::McuService::instance()->Idata_UUID();
    if (serial.isEmpty()) {
        m_ui->Txt_idlsn->setText("Idata SN: *******");
        return;
    }
    LOG_DEBUG << serial;
    m_ui->Txt_idlsn->setText("Idata SN: " + serial.right(ShownSerialLength));
}

void c20_060_setup_about_root_widget::onIdlSnClicked()
{
    if (!m_tapTimer.isActive())
        m_tapTimer.start();
    if (++m_taps < TapsForScanner)
        return;
    m_tapTimer.stop();
    onShowIdataSnWidget();
}

void c20_060_setup_about_root_widget::on_sntime_timeout()
{
    m_tapTimer.stop();
    m_taps = 0;
}

void c20_060_setup_about_root_widget::onShowIdataSnWidget()
{
    m_taps = 0;
    if (!m_scannerPage) {
        m_scannerPage = new SetupIdataSNCde(this);
        m_scannerPage->move(ScannerPosition);
        connect(m_scannerPage, &SetupIdataSNCde::bcakClickSig, this, &Page::onBcakClickSig);
    }
    m_scannerPage->show();
}

void c20_060_setup_about_root_widget::onBcakClickSig()
{
    m_scannerPage->hide();
    raise();
}

void c20_060_setup_about_root_widget::onCanbusClicked() { emit canBusBoxClicked(); }

void c20_060_setup_about_root_widget::onKey_gps_information_clicked()
{
    LOG_DEBUG;
    keyClick();
    emit gpsInformationClicked();
}

void c20_060_setup_about_root_widget::onSetupPrevPage() { m_scroller->previous(); }
void c20_060_setup_about_root_widget::onSetupNextPage() { m_scroller->next(); }

} // namespace settings
