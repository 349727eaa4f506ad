#pragma once

#include "common/translatedwidget.h"

namespace Ui {
class c20_060_setup_factory_reset;
}

namespace settings {

/// Asks before a factory reset, and reports the answer to the root, which owns the form. After Yes
/// it stays busy until the unit restarts.
class c20_060_setup_factory_reset_widget : public TranslatedWidget
{
    Q_OBJECT

public:
    c20_060_setup_factory_reset_widget(QWidget *parent, Ui::c20_060_setup_factory_reset *ui);

    void retranslateUi() override;

signals:
    void acceptClicked();
    void rejectClicked();

private slots:
    void onAcceptClicked();
    void onRejectClicked();

private:
    using Page = c20_060_setup_factory_reset_widget;

    void init();

    Ui::c20_060_setup_factory_reset *m_ui;
};

} // namespace settings
