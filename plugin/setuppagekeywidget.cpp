/*
 * Answers a press of either key with a beep and then the matching signal of the station. There is
 * no connect() call: setupUi() connects the slots by name, so a key and its slot must be renamed
 * together.
 */
#include "plugin/setuppagekeywidget.h"
#include "ui_setuppagekeywidget.h"

#include "common/beep.h"
#include "common/log.h"
#include "platform/station.h"

SetupPageKeyWidget::SetupPageKeyWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::SetupPageKeyWidget>())
{
    m_ui->setupUi(this);
}

SetupPageKeyWidget::~SetupPageKeyWidget() = default;

void SetupPageKeyWidget::on_Key_prev_page_clicked()
{
    LOG_DEBUG;
    settings::mcuBeep();
    emit cm::TransferFunction::instance()->getTS()->setupPrevPage();
}

void SetupPageKeyWidget::on_Key_next_page_clicked()
{
    LOG_DEBUG;
    settings::mcuBeep();
    emit cm::TransferFunction::instance()->getTS()->setupNextPage();
}
