#include "common/widgets.h"

#include "platform/translator.h"

#include <QLabel>
#include <QSlider>

namespace settings {

void letTouchesThrough(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *widget : widgets)
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void setAllVisible(bool visible, std::initializer_list<QWidget *> widgets)
{
    for (QWidget *widget : widgets)
        widget->setVisible(visible);
}

void setTexts(std::initializer_list<std::pair<QLabel *, Text>> labels)
{
    for (const auto &[label, text] : labels)
        label->setText(translate(text));
}

CustomSlider *replaceSlider(QSlider *placeholder, CustomSlider::Type type)
{
    placeholder->hide();
    return new CustomSlider(placeholder->parentWidget(), placeholder->geometry(), type);
}

} // namespace settings
