#include "pages/device/gpspage.h"
#include "ui_gpspage.h"

#include "common/log.h"
#include "common/widgets.h"
#include "pages/device/gpstexts.h"
#include "platform/scrolling.h"
#include "platform/translator.h"

namespace settings {
namespace {

using gpsservice::GpsService;

constexpr int ValueGap = 5;
constexpr int WeakestExcellentSignal = 35;
constexpr int WeakestGoodSignal = 25;

struct SignalClasses {
    int excellent = 0;
    int good = 0;
    int normal = 0;

    void addSatellites(int count)
    {
        for (int index = 0; index < count; ++index)
            add(GpsService::instance()->getSatellitesListForIdx(index, false).strength);
    }

    void add(int strength)
    {
        if (strength >= WeakestExcellentSignal)
            ++excellent;
        else if (strength >= WeakestGoodSignal)
            ++good;
        else
            ++normal;
    }
};

} // namespace

GpsInformationWidget::GpsInformationWidget(QWidget *parent, Ui::gps_Information_Widget *ui)
    : QWidget(parent)
    , m_ui(ui)
{
    LOG_DEBUG;
    m_ui->setupUi(this);
    m_ui->back_btn->hide();
    m_ui->lable_system->setText(translate(Text::General).toUpper()
                                + translate(Text::Settings).toUpper());
    letTouchesThrough({m_ui->bg2});
    m_scrollManage = std::make_unique<cm::ScrollManage>(m_ui->scrollArea_item_01, true, false);
    retranslate();
    connect(GpsService::instance(), &GpsService::kmnmInfoRefresh, this,
            &GpsInformationWidget::onNmeaInfoRefresh);
}

GpsInformationWidget::~GpsInformationWidget() = default;

void GpsInformationWidget::showEvent(QShowEvent *) { retranslate(); }

// The layout goes by the texts of the call before. Every showing calls again, and so catches up.
void GpsInformationWidget::retranslate()
{
    compactLabels();
    setTexts({
        {m_ui->label_date, Text::GpsDate},
        {m_ui->label_time, Text::GpsTime},
        {m_ui->label_number, Text::NumberOfSatellites},
        {m_ui->label_excellent, Text::SignalExcellent},
        {m_ui->label_good, Text::SignalGood},
        {m_ui->label_normal, Text::SignalNormal},
        {m_ui->VehiclePostion, Text::VehiclePosition},
        {m_ui->label_speed, Text::Speed},
        {m_ui->lable_gps_info, Text::GpsInformation},
    });
}

void GpsInformationWidget::compactLabels()
{
    compactLabel(m_ui->label_date, m_ui->txt_date, ValueGap, 2);
    compactLabel(m_ui->label_time, m_ui->txt_time, ValueGap, 2);
    compactLabel(m_ui->label_excellent, m_ui->txt_excellent, ValueGap, 0);
    compactLabel(m_ui->label_good, m_ui->txt_good, ValueGap, 0);
    compactLabel(m_ui->label_normal, m_ui->txt_normal, ValueGap, 0);
    compactLabel(m_ui->label_lat, m_ui->txt_lat, ValueGap, 0);
    compactLabel(m_ui->label_long, m_ui->txt_long, ValueGap, 0);
    compactLabel(m_ui->label_alt, m_ui->txt_alt, ValueGap, 0);
    compactLabel(m_ui->label_speed, m_ui->txt_speed, ValueGap, 1);
}

void GpsInformationWidget::compactLabel(QLabel *caption, QLabel *value, int gap, int dy)
{
    // The rectangle of the ink alone would be too narrow, and cut off the colon.
    const int width = caption->fontMetrics().boundingRect(QRect(), 0, caption->text()).width();
    caption->resize(width, caption->height());
    value->move(caption->x() + width + gap, caption->y() + dy);
}

void GpsInformationWidget::onNmeaInfoRefresh(kmnmINFO) { updateAll(); }

void GpsInformationWidget::updateAll()
{
    if (!isVisible())
        return;

    const QDateTime gpsTime = GpsService::instance()->getGPSTime();
    m_ui->txt_date->setText(gpsTime.date().toString("yyyy/MM/dd"));
    m_ui->txt_time->setText(gpsTime.time().toString("hh:mm"));
    updateSatellites();

    const kmnmINFO fix = GpsService::instance()->getNmeaInfo();
    m_ui->txt_lat->setText(latitudeText(fix.latitude));
    m_ui->txt_long->setText(longitudeText(fix.longitude));
    m_ui->txt_alt->setText(altitudeText(fix.altitude));
    m_ui->txt_speed->setText(speedText(fix.speed));
}

void GpsInformationWidget::updateSatellites()
{
    SignalClasses classes;
    classes.addSatellites(GpsService::instance()->getGPSSatelliteInView());
    classes.addSatellites(GpsService::instance()->getBDSatelliteInView());

    m_ui->txt_excellent->setNum(classes.excellent);
    m_ui->txt_good->setNum(classes.good);
    m_ui->txt_normal->setNum(classes.normal);
}

void GpsInformationWidget::on_back_btn_clicked()
{
    LOG_DEBUG;
    hide();
    emit back();
}

} // namespace settings
