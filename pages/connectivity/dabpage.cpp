/*
 * Builds one switch for each entry of the rows table and passes taps on to the store and the DAB
 * library. Showing the page loads the switches from the store. A tap reads the stored value,
 * stores its inverse, updates the display and then tells the library. The place of an entry in
 * rows is its announcement id and also its place in m_switches, with Soft Link last, so a
 * reordered table would store the wrong settings.
 */
#include "pages/connectivity/dabpage.h"
#include "ui_dabpage.h"

#include "common/beep.h"
#include "common/pagescroller.h"
#include "common/setting.h"
#include "common/switchrow.h"
#include "common/widgets.h"
#include "platform/dab.h"
#include "platform/translator.h"

namespace settings {
namespace {

using Form = Ui::c20_060_setup_dab_root;
using Page = c20_060_setup_dab_root_widget;
using dab::Dablib;

constexpr QRect ScrollBarRect(641, 0, 16, 445);

// Pointers to members name widgets without needing a form, which lets the table be constexpr;
// m_ui->*row.key finds the widget at run time.
struct Row {
    QPushButton *Form::*key;
    QLabel *Form::*caption;
    QLabel *Form::*stateLabel;
    Text text;
    // Takes no argument: Qt drops the bool that clicked carries.
    void (Page::*onClicked)();
};

// The announcements by their ids, then Soft Link.
// clang-format off
constexpr Row rows[] = {
    {&Form::Key_0013_item_1, &Form::Txt_0013_item_1, &Form::Txt_0013_item_l1,
     Text::TrafficAnnouncements, &Page::onTaToggleClicked},
    {&Form::Key_0013_item_03, &Form::Txt_0013_item_03, &Form::Txt_0013_item_b1,
     Text::Alarm, &Page::onKey1ToggleClicked},
    {&Form::Key_0013_item_04, &Form::Txt_0013_item_04, &Form::Txt_0013_item_c1,
     Text::RoadTrafficFlash, &Page::onKey2ToggleClicked},
    {&Form::Key_0013_item_05, &Form::Txt_0013_item_05, &Form::Txt_0013_item_d1,
     Text::TransportFlash, &Page::onKey3ToggleClicked},
    {&Form::Key_0013_item_06, &Form::Txt_0013_item_06, &Form::Txt_0013_item_e1,
     Text::Warning, &Page::onKey4ToggleClicked},
    {&Form::Key_0013_item_07, &Form::Txt_0013_item_07, &Form::Txt_0013_item_f1,
     Text::NewsFlash, &Page::onKey5ToggleClicked},
    {&Form::Key_0013_item_08, &Form::Txt_0013_item_08, &Form::Txt_0013_item_g1,
     Text::AreaWeatherFlash, &Page::onKey6ToggleClicked},
    {&Form::Key_0013_item_09, &Form::Txt_0013_item_09, &Form::Txt_0013_item_h1,
     Text::EventAnnouncement, &Page::onKey7ToggleClicked},
    {&Form::Key_0013_item_10, &Form::Txt_0013_item_10, &Form::Txt_0013_item_i1,
     Text::SpecialEvent, &Page::onKey8ToggleClicked},
    {&Form::Key_0013_item_11, &Form::Txt_0013_item_11, &Form::Txt_0013_item_j1,
     Text::ProgrammeInformation, &Page::onKey9ToggleClicked},
    {&Form::Key_0013_item_12, &Form::Txt_0013_item_12, &Form::Txt_0013_item_k1,
     Text::SportReport, &Page::onKey10ToggleClicked},
    {&Form::Key_0013_item_13, &Form::Txt_0013_item_13, &Form::Txt_0013_item_m1,
     Text::FinancialReport, &Page::onKey11ToggleClicked},
    {&Form::Key_0013_item_02, &Form::Txt_0013_item_02, &Form::Txt_0013_item_a1,
     Text::SoftLink, &Page::onSoftLinkToggleClicked},
};
// clang-format on

bool isAnnounced(int id) { return store()->getDabAnnouceSeparate(id) != 0; }
void storeAnnounced(int id, bool on) { store()->setDabAnnouceSeparate(id, on, true); }

} // namespace

c20_060_setup_dab_root_widget::c20_060_setup_dab_root_widget(QWidget *parent, Form *ui)
    : TranslatedWidget(parent)
    , m_ui(ui)
{
    m_ui->setupUi(this);
    init();
    // The scroll area takes ownership of the new bar and deletes the one it replaces.
    m_ui->scrollArea->setVerticalScrollBar(new cm::ScrollBar(this, ScrollBarRect, 0));
    followPageKeys(this, &Page::onSetupPrevPage, &Page::onSetupNextPage);
    // Needs the switches from init: rowCount is their number, and before init it is 0, so no
    // caption would be set.
    Page::retranslateUi();
}

// Leaves m_ui null and m_switches empty, so showEvent and retranslateUi loop over nothing. The row
// setters and the paging slots must not be called on such a page.
c20_060_setup_dab_root_widget::c20_060_setup_dab_root_widget() = default;
c20_060_setup_dab_root_widget::~c20_060_setup_dab_root_widget() = default;

void c20_060_setup_dab_root_widget::init()
{
    m_scroller =
        std::make_unique<PageScroller>(m_ui->scrollArea, PageScroller::Stops::TopMiddleAndEnd);
    // Runs in table order, which makes m_switches[i] belong to rows[i].
    for (const Row &row : rows) {
        m_switches.push_back(std::make_unique<SwitchRow>(m_ui->*row.key, m_ui->*row.stateLabel));
        letTouchesThrough({m_ui->*row.caption});
        connect(m_ui->*row.key, &QPushButton::clicked, this, row.onClicked);
    }
}

void c20_060_setup_dab_root_widget::setRowOn(int row, bool on) { m_switches[row]->setOn(on); }

void c20_060_setup_dab_root_widget::setRowEnabled(int row, bool enabled)
{
    (m_ui->*rows[row].key)->setEnabled(enabled);
}

void c20_060_setup_dab_root_widget::retranslateUi()
{
    for (int row = 0; row < rowCount(); ++row)
        (m_ui->*rows[row].caption)->setText(translate(rows[row].text));
}

void c20_060_setup_dab_root_widget::showEvent(QShowEvent *)
{
    for (int row = 0; row < rowCount(); ++row) {
        m_switches[row]->retranslate();
        // Rows 0 to 11 are read by their id; row 12 is Soft Link, which has its own setting.
        setRowOn(row, row == SoftLinkRow ? store()->getDabSoftLink() : isAnnounced(row));
    }
    retranslateUi();
}

void c20_060_setup_dab_root_widget::onSoftLinkToggleClicked()
{
    const bool on = !store()->getDabSoftLink();
    store()->setDabSoftLink(on, true);
    keyClick();
    setSoftLinkToggle(on);
    if (on)
        Dablib::instance()->dab_request_link_start();
    else
        Dablib::instance()->dab_request_link_stop();
}

// The master takes every type with it, but the library hears only of the switch that was tapped.
void c20_060_setup_dab_root_widget::onTaToggleClicked()
{
    const bool on = !isAnnounced(DabMaster);
    storeAnnounced(DabMaster, on);
    keyClick();
    setTaToggle(on);
    // With the master stored as off, a tap stores on for ids 0 to 11 and calls setAnn once, with
    // id 0. Types that were set one by one lose their own state.
    for (int type = DabAlarm; type < DabAnnouncementCount; ++type) {
        setRowOn(type, on);
        storeAnnounced(type, on);
    }
    Dablib::instance()->setAnn(DabMaster, on);
}

// A type takes the master on with it, but never off.
void c20_060_setup_dab_root_widget::toggleType(DabAnnouncementId type)
{
    const bool on = !isAnnounced(type);
    // Tapping Warning, id 4, while it and the master are off stores both as on, but calls setAnn
    // for 4 alone. Tapping it again stores 4 as off and leaves the master on.
    if (on) {
        setTaToggle(true);
        storeAnnounced(DabMaster, true);
    }
    storeAnnounced(type, on);
    keyClick();
    setRowOn(type, on);
    Dablib::instance()->setAnn(type, on);
}

void c20_060_setup_dab_root_widget::onSetupPrevPage() { m_scroller->previous(); }
void c20_060_setup_dab_root_widget::onSetupNextPage() { m_scroller->next(); }

} // namespace settings
