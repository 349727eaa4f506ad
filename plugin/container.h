#pragma once

#include <QWidget>

namespace Ui {
class c20_060_setup_container;
}

namespace settings {

/// Splits the screen into the strip for the tab bar and the page area. The root owns the form.
class c20_060_setup_container_widget : public QWidget
{
    Q_OBJECT

public:
    c20_060_setup_container_widget(QWidget *parent, Ui::c20_060_setup_container *ui);

    void resume() {}

private:
    Ui::c20_060_setup_container *m_ui;
};

} // namespace settings
