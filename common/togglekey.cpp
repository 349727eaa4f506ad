#include "common/togglekey.h"

#include <QLabel>
#include <QPushButton>

#include <utility>

namespace settings {

LuSetupToggleKey::LuSetupToggleKey(QPushButton *button, QLabel *label, QString onText,
                                   QString offText)
    : button(button)
    , label(label)
    , onText(std::move(onText))
    , offText(std::move(offText))
{}

LuSetupToggleKey::LuSetupToggleKey(QPushButton *button)
    : LuSetupToggleKey(button, nullptr, QString(), QString())
{}

void LuSetupToggleKey::showToggleKey(bool on)
{
    const QPixmap picture(on ? ":/pelo_icon/setup_btn_on_p.png"
                             : ":/pelo_icon/setup_btn_off_n.png");
    if (label)
        label->setText(on ? onText : offText);
    button->setIcon(QIcon(picture));
}

void LuSetupToggleKey::setLabelsString(const QString &onText, const QString &offText)
{
    this->onText = onText;
    this->offText = offText;
}

} // namespace settings
