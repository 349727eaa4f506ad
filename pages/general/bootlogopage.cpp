/*
 * Previews a picture from a USB disk and, on request, hands it to the logo writer. loadImage()
 * runs at construction and whenever a disk arrives; it keeps the picture in m_logo and offers the
 * Change key only if the size is right. Change sets m_writing, which freezes m_logo, swaps the
 * page for a busy view and starts a timer whose slot does the writing.
 */
#include "pages/general/bootlogopage.h"
#include "ui_bootlogopage.h"

#include "common/beep.h"
#include "common/hostrequests.h"
#include "common/log.h"
#include "common/widgets.h"
#include "platform/devices.h"
#include "platform/images.h"

#include <QMovie>
#include <QTimer>

namespace settings {
namespace {

using kmdevice::DeviceManager;

constexpr QSize LogoSize(1024, 600);
// The write waits this long after the click, so the event loop is free to draw and animate the
// busy view first.
constexpr int WriteDelayMs = 6000;

// The second disk counts only while there is no first.
QString logoPath()
{
    DeviceManager *devices = DeviceManager::instance();
    LOG_DEBUG << "usb1 path =" << devices->usbPath(0);
    LOG_DEBUG << "usb2 path =" << devices->usbPath(1);
    // With neither disk present the path is still built, from the second slot.
    return devices->usbPath(devices->isUsbDiskDeviceExist(0) ? 0 : 1) + "/changebootup.jpg";
}

} // namespace

ChangeLogo::ChangeLogo(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ChangeLogo>())
    , m_writer(new changeLogoTool(this))
{
    m_ui->setupUi(this);
    init();
}

// Defined here because the header only forward-declares the form, and the unique_ptr needs the
// complete type to delete it.
ChangeLogo::~ChangeLogo() = default;

void ChangeLogo::init()
{
    retranslateUi();
    letTouchesThrough({m_ui->Txt_Change, m_ui->Txt_back});
    m_ui->Image_Change->setScaledContents(true);
    setBusyViewVisible(false);
    m_ui->Icn_reading->setMovie(
        new QMovie(":/Resource/common/Icn_C031_reading_n.gif", QByteArray(), this));

    // The first load is made directly, so the preview, hint and Change key are right without
    // waiting for a disk signal.
    loadImage();
    connect(DeviceManager::instance(), &DeviceManager::usbDiskStateChanged, this,
            &ChangeLogo::onUsbDiskChanged);
}

void ChangeLogo::retranslateUi()
{
    setTexts({
        {m_ui->Txt_reading, Text::Changing},
        {m_ui->Txt_Change, Text::Change},
        {m_ui->Txt_back, Text::Back},
        {m_ui->Txt_hint, Text::LogoNotFound},
    });
}

void ChangeLogo::loadImage()
{
    QString path = logoPath();
    LOG_DEBUG << path;
    m_logo = cm::ScaleImage(path, LogoSize.width(), LogoSize.height()).scaleFromImage();

    // A null image has size 0x0, so it fails this test along with a picture of the wrong size.
    const bool usable = m_logo.size() == LogoSize;
    QLabel *preview = m_ui->Image_Change;
    preview->setVisible(usable);
    m_ui->Txt_hint->setVisible(!usable);
    m_ui->Key_Change->setEnabled(usable);
    if (usable)
        preview->setPixmap(QPixmap::fromImage(m_logo).scaled(preview->size()));
    else
        LOG_DEBUG << "Logo is NULL";
}

// After Change, the picture that was previewed is the one to write, whatever is plugged in.
void ChangeLogo::onUsbDiskChanged(bool connected)
{
    LOG_DEBUG << connected;
    // A removed disk changes nothing: the picture is already in memory and can still be written.
    if (connected && !m_writing)
        loadImage();
}

void ChangeLogo::on_Key_Change_clicked()
{
    LOG_DEBUG;
    postStatusBarOption(BackGoesToWindow);
    mcuBeep();
    // Must be set before control returns to the event loop, or a disk plugged in during the delay
    // would replace m_logo. It is not cleared again.
    m_writing = true;
    // The slot is looked up by name at run time, so renaming onChangeLogo() compiles but breaks
    // the write.
    QTimer::singleShot(WriteDelayMs, this, SLOT(onChangeLogo()));

    setBusyViewVisible(true);
    setAllVisible(false, {m_ui->Key_Change, m_ui->Txt_Change, m_ui->Txt_hint, m_ui->Image_Change,
                          m_ui->Key_back, m_ui->Txt_back});
    m_ui->Icn_reading->movie()->start();
}

void ChangeLogo::setBusyViewVisible(bool visible)
{
    setAllVisible(visible, {m_ui->Icn_reading, m_ui->Icn_reading_bkg, m_ui->Txt_reading});
}

void ChangeLogo::onChangeLogo()
{
    LOG_DEBUG;
    m_writer->updateLogoWithBmp(m_logo);
}

void ChangeLogo::on_Key_back_clicked()
{
    LOG_DEBUG;
    emit back();
}

} // namespace settings
