/*
 * Builds a bar as wide as the screen with a back key, a title and a clock. showTime writes the
 * clock anew from the time service and the stored format; a timer calls it every second, and so do
 * the unit's clockChanged signal and the screen when it loads its settings.
 */
#include "simulator/host/statusbar.h"

#include "platform/datetime.h"
#include "simulator/host/picturekey.h"
#include "simulator/unit/unit.h"
#include "simulator/widgets/look.h"

#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTimer>

namespace sim {
namespace {

constexpr int BarHeight = 55;
constexpr int ClockTickMs = 1000;
constexpr int TimeFormat24H = 2;
constexpr QColor Shade(0, 0, 0, 80);

} // namespace

StatusBar::StatusBar(QWidget *screen)
    : QWidget(screen)
    , m_title(new QLabel(this))
    , m_clock(new QLabel(this))
{
    resize(screen->width(), BarHeight);

    QPushButton *back = newPictureKey("back", {29, 0, 97, BarHeight}, this);
    connect(back, &QPushButton::clicked, this, &StatusBar::backPressed);

    QPalette secondary;
    secondary.setColor(QPalette::WindowText, color::Secondary);
    m_title->setPalette(secondary);
    m_title->setGeometry(201, 0, 500, BarHeight);

    m_clock->setObjectName("status_clock");
    m_clock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_clock->setGeometry(855, 0, 140, BarHeight);

    auto *tick = new QTimer(this);
    connect(tick, &QTimer::timeout, this, &StatusBar::showTime);
    connect(&unit(), &Unit::clockChanged, this, &StatusBar::showTime);
    tick->start(ClockTickMs);
}

void StatusBar::setTitle(const QString &title) { m_title->setText(title); }

void StatusBar::showTime()
{
    // The unit keeps its wall-clock time in UTC fields, so asking for UTC avoids a shift by this
    // machine's time zone.
    const QTime now = kmdatetime::DateTimeManager::instance()->currentDateTime(Qt::UTC).time();
    // Read on each call, so a changed format shows at the next tick. With a stored 2 the clock
    // says 15:05, with another value 3:05 PM.
    const bool is24H = unit().store().read("Setup_Time_Format", 0) == TimeFormat24H;
    m_clock->setText(QLocale::c().toString(now, is24H ? "hh:mm" : "h:mm AP"));
}

void StatusBar::paintEvent(QPaintEvent *) { QPainter(this).fillRect(rect(), Shade); }

} // namespace sim
