#include "pages/connectivity/regionpage.h"
#include "ui_regionpage.h"

#include "common/beep.h"
#include "common/log.h"
#include "common/widgets.h"
#include "platform/translator.h"

namespace settings {

c20_060_setup_radio_region_widget::c20_060_setup_radio_region_widget(
    QWidget *parent, Ui::c20_060_setup_radio_region *ui)
    : TranslatedWidget(parent)
    , m_ui(ui)
{
    m_ui->setupUi(this);
    init();
    Page::retranslateUi();
}

void c20_060_setup_radio_region_widget::init()
{
    m_ui->Key_radio_back->hide();
    m_regionTimer.setSingleShot(true);
    connect(&m_regionTimer, &QTimer::timeout, this, &Page::onRegionItemEnable);

    int id = 0; // In the order of regionOfKey, which is not that on the screen.
    for (QPushButton *key : {m_ui->Key_radio_item_2, m_ui->Key_radio_item_4, m_ui->Key_radio_item_3,
                             m_ui->Key_radio_item_5}) {
        key->setCheckable(true);
        m_keys.addButton(key, id++);
    }
    letTouchesThrough({m_ui->Txt_radio_item_2, m_ui->Txt_radio_item_3, m_ui->Txt_radio_item_4,
                       m_ui->Txt_radio_item_5});

    connect(&m_keys, buttonIdClicked, this, &Page::onRegionItemClicked);
    connect(m_ui->Key_radio_back, &QPushButton::clicked, this, &Page::onBackClicked);
}

void c20_060_setup_radio_region_widget::setSelectedRegionItem(int code)
{
    for (QAbstractButton *key : m_keys.buttons()) {
        const bool selected = regionOfKey[m_keys.id(key)] == code;
        if (selected)
            key->setChecked(true);
        key->setEnabled(!selected);
    }
}

void c20_060_setup_radio_region_widget::retranslateUi()
{
    m_ui->Txt_radio_item_1->setText(translate(Text::Region));
    m_ui->Key_radio_item_2->setText(translate(Text::Europe));
}

void c20_060_setup_radio_region_widget::onRegionItemClicked(int id)
{
    LOG_DEBUG << "----------------:" << id;
    keyClick();
    emit trigRadioRegion(id);
}

void c20_060_setup_radio_region_widget::onBackClicked()
{
    keyClick();
    emit trigBack();
}

void c20_060_setup_radio_region_widget::onRegionItemEnable()
{
    for (QAbstractButton *key : m_keys.buttons())
        key->setEnabled(true);
}

} // namespace settings
