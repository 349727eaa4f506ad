#include "pages/device/canbusinfopage.h"

#include "common/widgets.h"
#include "pages/device/canbuswidgets.h"
#include "platform/translator.h"
#include "platform/vehiclebus.h"

namespace settings {
namespace {

constexpr QRect PageRect(0, 0, 680, 500);
constexpr QRect TitleRect(20, 60, 300, 64);
constexpr QRect BackKeyRect(600, 58, 54, 47);
constexpr QRect ProtocolRect(93, 132, 500, 45);
constexpr QRect SeriesRect(93, 187, 500, 45);
constexpr QRect ModelRect(93, 242, 500, 45);
constexpr QRect VersionRect(93, 332, 500, 45);
constexpr int VersionFontSize = 35;
constexpr int ShownVersionLength = 32;

void addBackground(QWidget *page)
{
    auto *background = placed(new QLabel(page), "Icn_background", PageRect);
    QPalette palette = background->palette();
    palette.setColor(QPalette::Window, Qt::black);
    background->setPalette(palette);
    background->setAutoFillBackground(true);
}

} // namespace

CanbusInfo::CanbusInfo(QWidget *parent)
    : QWidget(parent)
{
    setGeometry(PageRect);
    setTextColor(this, Qt::white);
    init();
    connect(CanBusManager::instance(), &CanBusManager::sigVersionData, this,
            &CanbusInfo::showVersion);
}

void CanbusInfo::init()
{
    addBackground(this);
    m_protocolLine = addCanLine(this, "Txt_protocol", ProtocolRect);
    m_seriesLine = addCanLine(this, "Txt_series", SeriesRect);
    m_modelLine = addMovingCanLine(this, "Txt_model", ModelRect);
    m_versionLine = addCanLine(this, "Txt_version", VersionRect);
    setFontSize(m_versionLine, VersionFontSize);
    addCanTitle(this, TitleRect);
    m_backKey = addCanBackKey(this, BackKeyRect);
    connect(m_backKey, &cm::IconButton::clicked, this, &CanbusInfo::on_back_clicked);
}

void CanbusInfo::showEvent(QShowEvent *) { showCanInfo(); }

void CanbusInfo::showCanInfo()
{
    CanBusManager *canBus = CanBusManager::instance();
    m_protocolLine->setText(canBus->getCarProtocolName());
    m_seriesLine->setText(canBus->getCarSeriesName());
    m_modelLine->setText(canBus->getCarModelName());
    showVersion();
    m_backKey->raise();
}

void CanbusInfo::showVersion()
{
    const QString version = CanBusManager::instance()->version();
    if (!version.isEmpty())
        m_versionLine->setText(translate(Text::BoxVersion) + version.left(ShownVersionLength));
}

void CanbusInfo::on_back_clicked() { emit bcakClickSig(); }

} // namespace settings
