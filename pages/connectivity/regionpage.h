#pragma once

#include "common/translatedwidget.h"

#include <QButtonGroup>
#include <QTimer>

namespace Ui {
class c20_060_setup_radio_region;
}

namespace settings {

/// The tuner's regions, as they are stored in "RadioRegion".
enum RadioRegionCode {
    RegionUsa = 0,
    RegionSouthAmerica = 2,
    RegionEurope = 5,
    RegionAustralia = 10,
};

/// The region of each of the page's keys, by the key's id.
constexpr RadioRegionCode regionOfKey[] = {RegionEurope, RegionSouthAmerica, RegionUsa,
                                           RegionAustralia};

/// The list of tuner regions. It only shows and reports: the root, which owns the form, stores the
/// choice.
class c20_060_setup_radio_region_widget : public TranslatedWidget
{
    Q_OBJECT

public:
    c20_060_setup_radio_region_widget(QWidget *parent, Ui::c20_060_setup_radio_region *ui);

    /// Marks the row of a RadioRegionCode, which then cannot be tapped. Any other number frees all.
    void setSelectedRegionItem(int code);
    void retranslateUi() override;

public slots:
    void onRegionItemClicked(int id);
    void onBackClicked();
    void onRegionItemEnable();

signals:
    /// The key's id, not the region's code.
    void trigRadioRegion(int id);
    void trigBack();

private slots:
    void on_Key_radio_item_5_clicked() {}

private:
    using Page = c20_060_setup_radio_region_widget;

    void init();

    Ui::c20_060_setup_radio_region *m_ui;
    QButtonGroup m_keys;
    QTimer m_regionTimer; // Nothing starts it.
};

} // namespace settings
