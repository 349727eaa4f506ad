/*
 * Sets the form up on this widget, through a pointer that it keeps but does not delete.
 */
#include "plugin/container.h"
#include "ui_container.h"

namespace settings {

c20_060_setup_container_widget::c20_060_setup_container_widget(QWidget *parent,
                                                               Ui::c20_060_setup_container *ui)
    : QWidget(parent)
    , m_ui(ui)
{
    m_ui->setupUi(this);
}

} // namespace settings
