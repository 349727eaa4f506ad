#include "common/widgets.h"

#include "platform/translator.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QScrollBar>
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

void setFontSize(QWidget *widget, int pointSize)
{
    QFont font = widget->font();
    font.setPointSize(pointSize);
    widget->setFont(font);
}

void setTextColor(QWidget *page, const QColor &color)
{
    QPalette palette = page->palette();
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, color);
    page->setPalette(palette);
}

void keepFocusOffKeys(QAbstractScrollArea *list)
{
    for (QAbstractButton *key : list->findChildren<QAbstractButton *>())
        key->setFocusPolicy(Qt::NoFocus);
}

void attachScrollBar(QAbstractScrollArea *area, QScrollBar *bar, QWidget *parent)
{
    area->setVerticalScrollBar(bar);
    bar->setAttribute(Qt::WA_OpaquePaintEvent, false);
    bar->setParent(parent); // The area has adopted it, and would lay it out at its own edge.
}

CustomSlider *replaceSlider(QSlider *placeholder, CustomSlider::Type type)
{
    placeholder->hide();
    return new CustomSlider(placeholder->parentWidget(), placeholder->geometry(), type);
}

void setSliderRangeValue(CustomSlider *slider, const range_value *range)
{
    slider->setMinimum(range->minimum);
    slider->setMaximum(range->maximum);
    slider->setValue(range->value);
    slider->update();
}

} // namespace settings
