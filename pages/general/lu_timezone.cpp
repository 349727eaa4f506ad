/*
 * Lists the time zones and, on a tap, shifts the clocks by the difference between the stored zone
 * and the chosen one, then stores the new zone. The shift relies on the old value still being in
 * the store, so these steps cannot change places. The code page is refreshed by a timer shortly
 * afterwards, or at once if the page is hidden or destroyed first. The previous and next page keys
 * scroll the list while it is visible.
 */
#include "pages/general/lu_timezone.h"
#include "ui_lu_timezone.h"

#include "common/beep.h"
#include "common/clock.h"
#include "common/log.h"
#include "common/pagescroller.h"
#include "common/setting.h"
#include "common/tables.h"
#include "common/widgets.h"
#include "pages/general/timezonedelegate.h"
#include "pages/general/timezones.h"

namespace settings {
namespace {

// The second value is the zone used when the stored one has no row in the table, as storedZone()
// shows.
constexpr Setting<int> timeZone{"Setup_Time_Zone", 88};

constexpr int CodePageDelayMs = 400;
constexpr int GpsSyncDelayMs = 1000;
constexpr int PageStep = 300;
constexpr int TextOffset = 30;

// Checks the range on every read, because the result is used directly as an index into ZoneVlue.
int storedZone()
{
    const int zone = timeZone.read();
    return hasRow(ZoneVlue, zone) ? zone : timeZone.fallback;
}

// The table holds hours with fractions, and a larger value means a later clock. From 5.5 to 8,
// back is -2.5, which splits into -2 hours and -30 minutes, so the result is 7200 + 1800 = 9000
// seconds forward. Truncation towards zero gives both parts the same sign.
int secondsBetweenZones(int from, int to)
{
    const float back = ZoneVlue[from] - ZoneVlue[to];
    const int hours = int(back);
    const int minutes = int((back - hours) * 60);
    LOG_DEBUG << hours << back - hours << minutes;
    return -3600 * hours - 60 * minutes;
}

} // namespace

LuTimeZoneModel::LuTimeZoneModel(QObject *parent)
    : ChoiceModel(parent)
{
    initTimeZoneString();
}

void LuTimeZoneModel::initTimeZoneString() { loadNames(cm::LuTimeZoneOrder); }

bool LuTimeZoneModel::isInForce(int row) const
{
    // Compares with the store, so a new choice counts as checked as soon as it has been written.
    return cm::LuTimeZoneOrder[row].zoneId == storedZone();
}

LuTimeZoneSetting::LuTimeZoneSetting(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::c50_019_lu_timezone_list>())
    , m_model(new LuTimeZoneModel(this))
{
    m_ui->setupUi(this);
    init();
    retranslateUi();
}

LuTimeZoneSetting::~LuTimeZoneSetting() { refreshPendingCodePage(); }

void LuTimeZoneSetting::init()
{
    setAllVisible(false, {m_ui->Key_back, m_ui->Txt_item_list_01, m_ui->Key_item_list_01,
                          m_ui->list_scroll_bar});
    m_ui->stackedWidget_setting_list->setCurrentWidget(m_ui->page_language_list_lu_01);
    initList();
    followPageKeys(this, &Page::onSetupPrevPage, &Page::onSetupNextPage);
    connect(&m_codePageTimer, &QTimer::timeout, this, &Page::onTimer);
    connect(m_ui->Key_back, &QPushButton::clicked, this, &Page::on_back_clicked);
}

void LuTimeZoneSetting::initList()
{
    auto *delegate = new TimeZoneItemDelegate(this, false, TextOffset);
    delegate->setCheckAble(true);
    delegate->setColorGroup(m_ui->Txt_item_list_01->accessibleDescription());
    // Takes the place of the form's own bar, which init() hides but which still supplies the
    // position and size.
    auto *bar = new cm::ScrollBar(this, m_ui->list_scroll_bar->geometry(), 0);

    QListView *list = m_ui->Lst_item_list_01;
    list->setModel(m_model);
    list->setItemDelegate(delegate);
    connect(makeScrollable(list, bar, this), &cm::ListviewScroller::clicked, this,
            &Page::itemClicked);
    list->scrollTo(m_model->index(storedZone()), QAbstractItemView::PositionAtTop);
}

void LuTimeZoneSetting::retranslateUi()
{
    m_ui->Txt_TimeZone->setText(translate(Text::TimeZone));
    m_model->initTimeZoneString();
}

void LuTimeZoneSetting::showEvent(QShowEvent *) { retranslateUi(); }
void LuTimeZoneSetting::hideEvent(QHideEvent *) { refreshPendingCodePage(); }

void LuTimeZoneSetting::itemClicked(const QModelIndex &index)
{
    LOG_DEBUG << index.row() << " -- " << index.data().toString();
    // Returns before any clock is touched when the row has no entry in the table.
    if (!hasRow(cm::LuTimeZoneOrder, index.row()))
        return;

    keyClick();
    const int zone = cm::LuTimeZoneOrder[index.row()].zoneId;
    // Must precede the write below: with the new zone already stored, the difference would be zero
    // and the clocks would not move. Tapping the current zone again gives zero for the same
    // reason, though the clocks are still set.
    adjustTimeZone(zone);
    timeZone.write(zone);
    LOG_DEBUG << "m_timezoneKind=" << zone;
    // A further tap within the delay starts it afresh, so quick taps share one refresh.
    m_codePageTimer.start(CodePageDelayMs);
    // Comes after the write, so that the redrawn rows find the new zone in the store.
    m_ui->Lst_item_list_01->reset();
}

// The old zone must still be the stored one.
void LuTimeZoneSetting::adjustTimeZone(int zone)
{
    m_dateTime = currentClock().addSecs(secondsBetweenZones(storedZone(), zone));
    QTimer::singleShot(GpsSyncDelayMs, this, SLOT(onUpSyncGpsTime()));
    setSystemTime();
}

void LuTimeZoneSetting::setSystemTime() { setAllClocks(m_dateTime, Seconds::Keep); }

void LuTimeZoneSetting::onUpSyncGpsTime() { LOG_DEBUG; }

void LuTimeZoneSetting::onTimer()
{
    Translator::setCodecPage();
    // Ends a repeating timer, and also marks the refresh as done for refreshPendingCodePage().
    m_codePageTimer.stop();
}

void LuTimeZoneSetting::refreshPendingCodePage()
{
    if (m_codePageTimer.isActive())
        onTimer();
}

void LuTimeZoneSetting::scrollPages(int pages)
{
    QScrollBar *bar = m_ui->Lst_item_list_01->verticalScrollBar();
    // The page keys stay connected while the page is hidden, so they are ignored here. At either
    // end setValue() limits the result to the bar's range.
    if (isVisible())
        bar->setValue(bar->value() + pages * PageStep);
    else
        LOG_DEBUG;
}

void LuTimeZoneSetting::on_back_clicked()
{
    keyClick();
    emit timeZoneSignalShowPage(GeneralSubPageBack);
}

} // namespace settings
