/*
 * Puts the tab keys into one button group under their page ids, so that a key can be found by its
 * id and a tap is reported with it. The group is exclusive: checking one key unchecks the one
 * before. The form is not deleted here and must outlive this widget.
 */
#include "plugin/tabbar.h"
#include "ui_tabbar.h"

#include "common/pageids.h"
#include "common/widgets.h"
#include "platform/scrolling.h"

#include <QButtonGroup>

namespace settings {

c20_060_setup_tab_widget::c20_060_setup_tab_widget(QWidget *parent, Ui::c20_060_setup_tab *ui)
    : TranslatedWidget(parent)
    , m_ui(ui)
{
    m_ui->setupUi(this);
    init();
}

// Defined here because the unique_ptr needs cm::ScrollManage as a complete type to delete it.
c20_060_setup_tab_widget::~c20_060_setup_tab_widget() = default;

void c20_060_setup_tab_widget::init()
{
    m_scrollManage = std::make_unique<cm::ScrollManage>(m_ui->scrollArea, false, false);
    keepFocusOffKeys(m_ui->scrollArea);

    const std::pair<QPushButton *, SettingPageType> keys[] = {
        {m_ui->key_general, GeneralPage}, {m_ui->key_audio, AudioPage},
        {m_ui->key_bluetooth, BtPage},    {m_ui->key_camera, CameraTabPage},
        {m_ui->key_display, DisplayPage}, {m_ui->key_radio, RadioPage},
        {m_ui->key_dab, DabPage},         {m_ui->key_about, AboutPage},
        {m_ui->key_wifi, WifiTabPage},
    };
    m_buttonGroup = new QButtonGroup(this);
    for (const auto &[key, id] : keys) {
        key->setCheckable(true);
        m_buttonGroup->addButton(key, id);
    }
    m_ui->key_audio->setChecked(true);

    connect(m_buttonGroup, buttonIdClicked, this, &c20_060_setup_tab_widget::onPageKeyClicked);
}

void c20_060_setup_tab_widget::scrollTo(int id)
{
    const QAbstractButton *key =
        id == CheckedKey ? m_buttonGroup->checkedButton() : m_buttonGroup->button(id);
    // The scroll bar limits the value to its range, so a key near the end of the column stays
    // below the top. An id without a key scrolls nothing.
    if (key)
        m_ui->scrollArea->verticalScrollBar()->setValue(key->y());
}

void c20_060_setup_tab_widget::setItemsEnabled(bool enabled)
{
    for (QAbstractButton *key : m_buttonGroup->buttons())
        key->setEnabled(enabled);
}

void c20_060_setup_tab_widget::setItemSelect(int id)
{
    // An id without a key leaves the checked key as it is.
    if (QAbstractButton *key = m_buttonGroup->button(id))
        key->setChecked(true);
}

void c20_060_setup_tab_widget::showEvent(QShowEvent *event)
{
    retranslateUi();
    QWidget::showEvent(event);
}

} // namespace settings
