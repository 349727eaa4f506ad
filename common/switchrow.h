#pragma once

#include "common/togglekey.h"
#include "platform/textids.h"

namespace settings {

/// An on/off row whose state is its key's checked state, with the picture kept in step. Its page
/// owns it.
class SwitchRow
{
public:
    /// Makes the key checkable.
    explicit SwitchRow(QPushButton *key, QLabel *stateLabel = nullptr);

    bool isOn() const;
    void setOn(bool on);
    /// For the key's clicked(): gives the key click, shows the new state and returns it.
    bool acknowledgeTap();
    void retranslate(Text onText = Text::On, Text offText = Text::Off);

private:
    QPushButton *m_key;
    LuSetupToggleKey m_toggle;
};

} // namespace settings
