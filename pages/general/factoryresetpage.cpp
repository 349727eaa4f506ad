/*
 * Puts the question of a factory reset and passes the answer on as a signal; the reset itself is
 * not done here. Accepting first turns the page into a busy view, while rejecting leaves it as it
 * is.
 */
#include "pages/general/factoryresetpage.h"
#include "ui_factoryresetpage.h"

#include "common/beep.h"
#include "common/widgets.h"

#include <QMovie>

namespace settings {

c20_060_setup_factory_reset_widget::c20_060_setup_factory_reset_widget(
    QWidget *parent, Ui::c20_060_setup_factory_reset *ui)
    : TranslatedWidget(parent)
    , m_ui(ui)
{
    m_ui->setupUi(this);
    init();
    // The qualified name calls this class's version directly, with no virtual dispatch during
    // construction.
    Page::retranslateUi();
}

void c20_060_setup_factory_reset_widget::init()
{
    letTouchesThrough({m_ui->Txt_0012_item_02, m_ui->Txt_0012_item_03});
    m_ui->Icn_0026_reading->hide();
    m_ui->Icn_0026_reading->setMovie(
        new QMovie(":/dravikv2_icon/setup_bg_reading_n.gif", QByteArray(), this));

    // Key and caption numbers do not run in step: item_01 is the key that rejects, though the
    // Cancel text is item_03.
    connect(m_ui->Key_0012_item_01, &QPushButton::clicked, this, &Page::onRejectClicked);
    connect(m_ui->Key_0012_item_02, &QPushButton::clicked, this, &Page::onAcceptClicked);
}

void c20_060_setup_factory_reset_widget::retranslateUi()
{
    setTexts({
        {m_ui->Txt_0012_item_01, Text::FactoryResetQuestion},
        {m_ui->Txt_0012_item_02, Text::Yes},
        {m_ui->Txt_0012_item_03, Text::Cancel},
    });
}

void c20_060_setup_factory_reset_widget::onAcceptClicked()
{
    // With both keys gone a second answer cannot be given, and nothing here brings them back.
    setAllVisible(false, {m_ui->Key_0012_item_01, m_ui->Key_0012_item_02, m_ui->Txt_0012_item_02,
                          m_ui->Txt_0012_item_03});
    m_ui->Icn_0026_reading->show();
    m_ui->Icn_0026_reading->movie()->start();
    keyClick();
    // Emitted last, because directly connected slots run inside the emit and should find the busy
    // view already set up.
    emit acceptClicked();
}

void c20_060_setup_factory_reset_widget::onRejectClicked()
{
    keyClick();
    emit rejectClicked();
}

} // namespace settings
