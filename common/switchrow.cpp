#include "common/switchrow.h"

#include "common/beep.h"
#include "platform/translator.h"

#include <QPushButton>

namespace settings {

SwitchRow::SwitchRow(QPushButton *key, QLabel *stateLabel)
    : m_key(key)
    , m_toggle(key, stateLabel, QString(), QString())
{
    key->setCheckable(true);
}

bool SwitchRow::isOn() const { return m_key->isChecked(); }

void SwitchRow::setOn(bool on)
{
    m_key->setChecked(on);
    m_toggle.showToggleKey(on);
}

bool SwitchRow::acknowledgeTap()
{
    keyClick();
    m_toggle.showToggleKey(isOn());
    return isOn();
}

void SwitchRow::retranslate(Text onText, Text offText)
{
    m_toggle.setLabelsString(translate(onText), translate(offText));
    m_toggle.showToggleKey(isOn());
}

} // namespace settings
