#include "pages/connectivity/radiopage.h"
#include "ui_radiopage.h"

#include "common/beep.h"
#include "common/log.h"
#include "common/setting.h"
#include "common/switchrow.h"
#include "common/widgets.h"
#include "platform/dab.h"
#include "platform/mcu.h"

namespace settings {
namespace {

constexpr char DabFile[] = "/media/flash/nvm/factory/dab.ini";

void endDabLinkToFm()
{
    dab::Dablib::instance()->do_setNativeAudioChannel(false);
    mcu::McuService::instance()->setDabToFMHardLink(0, 0);
}

} // namespace

c20_060_setup_radio_root_widget::c20_060_setup_radio_root_widget(QWidget *parent,
                                                                 Ui::c20_060_setup_radio_root *ui)
    : TranslatedWidget(parent)
    , m_ui(ui)
{
    m_ui->setupUi(this);
    init();
    store()->setRadioRds(true, true);
    Page::retranslateUi();
}

c20_060_setup_radio_root_widget::~c20_060_setup_radio_root_widget() = default;

void c20_060_setup_radio_root_widget::init()
{
    m_rds = std::make_unique<SwitchRow>(m_ui->Key_0013_item_02, m_ui->Txt_0013_item_a1);
    m_ta = std::make_unique<SwitchRow>(m_ui->Key_0013_item_03, m_ui->Txt_0013_item_b1);
    m_af = std::make_unique<SwitchRow>(m_ui->Key_0013_item_04, m_ui->Txt_0013_item_c1);
    m_rt = std::make_unique<SwitchRow>(m_ui->Key_0013_item_5);
    m_settingsReader = new mem::SettingsExe(this);

    setAllVisible(false, {m_ui->Icn_0013_item_5, m_ui->Txt_0013_item_5, m_ui->Key_0013_item_5});
    letTouchesThrough({m_ui->Icn_0013_item_01, m_ui->Txt_0013_item_01});

    connectClicks(this, {
                            {m_ui->Key_0013_item_01, &Page::onRegionItemClicked},
                            {m_ui->Key_0013_item_02, &Page::onRdsToggleClicked},
                            {m_ui->Key_0013_item_03, &Page::onTaToggleClicked},
                            {m_ui->Key_0013_item_04, &Page::onAfToggleClicked},
                            {m_ui->Key_0013_item_5, &Page::onRtToggleClicked},
                        });
}

void c20_060_setup_radio_root_widget::setRadioRdsRbdsToggle(bool on) { m_rds->setOn(on); }
void c20_060_setup_radio_root_widget::setRadioTaToggle(bool on) { m_ta->setOn(on); }
void c20_060_setup_radio_root_widget::setRadioAfToggle(bool on) { m_af->setOn(on); }
void c20_060_setup_radio_root_widget::setRadioRtToggle(bool on) { m_rt->setOn(on); }

void c20_060_setup_radio_root_widget::setRadioTaEnabled(bool enabled)
{
    m_ui->Key_0013_item_03->setEnabled(enabled);
}

void c20_060_setup_radio_root_widget::setRadioAfEnabled(bool enabled)
{
    m_ui->Key_0013_item_04->setEnabled(enabled);
}

void c20_060_setup_radio_root_widget::setRadioRtEnabled(bool enabled)
{
    m_ui->Key_0013_item_5->setEnabled(enabled);
}

void c20_060_setup_radio_root_widget::retranslateUi()
{
    setTexts({{m_ui->Txt_0013_item_01, Text::Region}});
    LOG_DEBUG << m_rds->isOn();
    m_rds->retranslate();
    m_ta->retranslate();
    m_af->retranslate();
    m_rt->retranslate();
}

void c20_060_setup_radio_root_widget::showEvent(QShowEvent *)
{
    retranslateUi();
    setRadioTaEnabled(m_rds->isOn());
    setRadioAfEnabled(m_rds->isOn());
    setRadioRtEnabled(m_rds->isOn());
}

void c20_060_setup_radio_root_widget::onRegionItemClicked()
{
    keyClick();
    emit trigRadioRegionSelectionUi();
}

void c20_060_setup_radio_root_widget::onRdsToggleClicked()
{
    LOG_DEBUG << m_rds->isOn();
    const bool on = m_rds->acknowledgeTap();
    if (!on && isDabLinkedToFm()) // The FM station is followed by its RDS code.
        endDabLinkToFm();
    emit trigRadioRdsRbdsToggle(on);
}

bool c20_060_setup_radio_root_widget::isDabLinkedToFm() const
{
    return m_settingsReader->getValue("HardLinkPlayState", DabFile, false)
           || m_settingsReader->getValue("DabtoFMHardLinkState", DabFile, false);
}

void c20_060_setup_radio_root_widget::onTaToggleClicked()
{
    emit trigRadioTaToggle(m_ta->acknowledgeTap());
}

void c20_060_setup_radio_root_widget::onAfToggleClicked()
{
    emit trigRadioAfToggle(m_af->acknowledgeTap());
}

void c20_060_setup_radio_root_widget::onRtToggleClicked()
{
    emit trigRadioRtToggle(m_rt->acknowledgeTap());
}

} // namespace settings
