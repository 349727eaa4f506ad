/*
 * Declares the DAB page and the numbers that tie its parts together. A DabAnnouncementId is at
 * once the key in the store, the id given to the library and the index of a row, and Soft Link
 * takes the first number after them. The named setters and most slots are thin wrappers over
 * setRowOn, setRowEnabled and toggleType, which work on such a number. The setters change the
 * display, while the toggle slots also change the store and call the library.
 */
#pragma once

#include "common/translatedwidget.h"

#include <memory>
#include <vector>

namespace Ui {
class c20_060_setup_dab_root;
}

namespace settings {

// Declared without a definition, which is why the constructors and the destructor are defined in
// the source file.
class PageScroller;
class SwitchRow;

/// The announcement switches as the store and the DAB library number them: their master, then the
/// types in the order of the announcement flags of ETSI EN 300 401.
enum DabAnnouncementId {
    DabMaster,
    DabAlarm,
    DabRoadTrafficFlash,
    DabTransportFlash,
    DabWarning,
    DabNewsFlash,
    DabAreaWeatherFlash,
    DabEventAnnouncement,
    DabSpecialEvent,
    DabProgrammeInformation,
    DabSportReport,
    DabFinancialReport,
    // 12, as the ids run from 0 to 11. A new id before it also moves SoftLinkRow, and rows then
    // needs an entry at the same place.
    DabAnnouncementCount
};

/// The DAB tab's page, which stores its switches and tells the DAB library itself. A tap inverts
/// what is stored, not what is shown. The root owns the form.
class c20_060_setup_dab_root_widget : public TranslatedWidget
{
    Q_OBJECT

public:
    // Runs setupUi on ui, which must not be null and has to live as long as the page is used.
    c20_060_setup_dab_root_widget(QWidget *parent, Ui::c20_060_setup_dab_root *ui);
    /// A page without rows.
    c20_060_setup_dab_root_widget();
    ~c20_060_setup_dab_root_widget() override;

    void setSoftLinkToggle(bool on) { setRowOn(SoftLinkRow, on); }
    void setTaToggle(bool on) { setRowOn(DabMaster, on); }
    // The number in the name is the row: setKey3Toggle sets row 3, DabTransportFlash. The Enabled
    // setters and the click slots below count the same way.
    void setKey1Toggle(bool on) { setRowOn(DabAlarm, on); }
    void setKey2Toggle(bool on) { setRowOn(DabRoadTrafficFlash, on); }
    void setKey3Toggle(bool on) { setRowOn(DabTransportFlash, on); }
    void setKey4Toggle(bool on) { setRowOn(DabWarning, on); }
    void setKey5Toggle(bool on) { setRowOn(DabNewsFlash, on); }
    void setKey6Toggle(bool on) { setRowOn(DabAreaWeatherFlash, on); }
    void setKey7Toggle(bool on) { setRowOn(DabEventAnnouncement, on); }
    void setKey8Toggle(bool on) { setRowOn(DabSpecialEvent, on); }
    void setKey9Toggle(bool on) { setRowOn(DabProgrammeInformation, on); }
    void setKey10Toggle(bool on) { setRowOn(DabSportReport, on); }
    void setKey11Toggle(bool on) { setRowOn(DabFinancialReport, on); }

    // The Enabled setters call setEnabled on the row's button alone.
    void setSoftLinkEnabled(bool enabled) { setRowEnabled(SoftLinkRow, enabled); }
    void setTaEnabled(bool enabled) { setRowEnabled(DabMaster, enabled); }
    void setKey1Enabled(bool enabled) { setRowEnabled(DabAlarm, enabled); }
    void setKey2Enabled(bool enabled) { setRowEnabled(DabRoadTrafficFlash, enabled); }
    void setKey3Enabled(bool enabled) { setRowEnabled(DabTransportFlash, enabled); }
    void setKey4Enabled(bool enabled) { setRowEnabled(DabWarning, enabled); }
    void setKey5Enabled(bool enabled) { setRowEnabled(DabNewsFlash, enabled); }
    void setKey6Enabled(bool enabled) { setRowEnabled(DabAreaWeatherFlash, enabled); }
    void setKey7Enabled(bool enabled) { setRowEnabled(DabEventAnnouncement, enabled); }
    void setKey8Enabled(bool enabled) { setRowEnabled(DabSpecialEvent, enabled); }
    void setKey9Enabled(bool enabled) { setRowEnabled(DabProgrammeInformation, enabled); }
    void setKey10Enabled(bool enabled) { setRowEnabled(DabSportReport, enabled); }
    void setKey11Enabled(bool enabled) { setRowEnabled(DabFinancialReport, enabled); }

    void retranslateUi() override;

public slots:
    void onSoftLinkToggleClicked();
    void onTaToggleClicked();
    void onKey1ToggleClicked() { toggleType(DabAlarm); }
    void onKey2ToggleClicked() { toggleType(DabRoadTrafficFlash); }
    void onKey3ToggleClicked() { toggleType(DabTransportFlash); }
    void onKey4ToggleClicked() { toggleType(DabWarning); }
    void onKey5ToggleClicked() { toggleType(DabNewsFlash); }
    void onKey6ToggleClicked() { toggleType(DabAreaWeatherFlash); }
    void onKey7ToggleClicked() { toggleType(DabEventAnnouncement); }
    void onKey8ToggleClicked() { toggleType(DabSpecialEvent); }
    void onKey9ToggleClicked() { toggleType(DabProgrammeInformation); }
    void onKey10ToggleClicked() { toggleType(DabSportReport); }
    void onKey11ToggleClicked() { toggleType(DabFinancialReport); }
    void onSetupPrevPage();
    void onSetupNextPage();

signals:
    void trigRadioRegionSelectionUi();

protected:
    void showEvent(QShowEvent *event) override;

private:
    /// Every other row goes by its DabAnnouncementId.
    static constexpr int SoftLinkRow = DabAnnouncementCount;

    void init();
    // Counts the switches that were built, not the table: 13 with a form, 0 without one.
    int rowCount() const { return int(m_switches.size()); }
    // The row has to be from 0 to rowCount() - 1, as m_switches is indexed unchecked.
    void setRowOn(int row, bool on);
    void setRowEnabled(int row, bool enabled);
    void toggleType(DabAnnouncementId type);

    // Not owned. Null on a page without rows.
    Ui::c20_060_setup_dab_root *m_ui = nullptr;
    // Filled once by init, in the order of rows.
    std::vector<std::unique_ptr<SwitchRow>> m_switches;
    // Null on a page without rows, so the paging slots need a form.
    std::unique_ptr<PageScroller> m_scroller;
};

} // namespace settings
