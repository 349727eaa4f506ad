#pragma once

#include "common/translatedwidget.h"

#include <memory>

namespace mem {
class SettingsExe;
}

namespace Ui {
class c20_060_setup_radio_root;
}

namespace settings {

class SwitchRow;

/// The Radio tab's page. The root, which owns the form, stores the switches and makes TA, AF and CT
/// follow RDS. The CT row is hidden, and goes by "Rt" here.
class c20_060_setup_radio_root_widget : public TranslatedWidget
{
    Q_OBJECT

public:
    /// Stores RDS as on.
    c20_060_setup_radio_root_widget(QWidget *parent, Ui::c20_060_setup_radio_root *ui);
    ~c20_060_setup_radio_root_widget() override;

    void setRadioRdsRbdsToggle(bool on);
    void setRadioTaToggle(bool on);
    void setRadioAfToggle(bool on);
    void setRadioRtToggle(bool on);
    void setRadioTaEnabled(bool enabled);
    void setRadioAfEnabled(bool enabled);
    void setRadioRtEnabled(bool enabled);
    void retranslateUi() override;

public slots:
    void onRegionItemClicked();
    void onRdsToggleClicked();
    void onTaToggleClicked();
    void onAfToggleClicked();
    void onRtToggleClicked();

signals:
    void trigRadioRegionSelectionUi();
    void trigRadioRdsRbdsToggle(bool isOn);
    void trigRadioTaToggle(bool isOn);
    void trigRadioAfToggle(bool isOn);
    void trigRadioRtToggle(bool isOn);

protected:
    void showEvent(QShowEvent *event) override;

private:
    using Page = c20_060_setup_radio_root_widget;

    void init();
    bool isDabLinkedToFm() const;

    Ui::c20_060_setup_radio_root *m_ui;
    std::unique_ptr<SwitchRow> m_rds;
    std::unique_ptr<SwitchRow> m_ta;
    std::unique_ptr<SwitchRow> m_af;
    std::unique_ptr<SwitchRow> m_rt;
    mem::SettingsExe *m_settingsReader = nullptr;
};

} // namespace settings
