#pragma once

#include "platform/buttons.h"
#include "platform/slider.h"
#include "platform/textids.h"

#include <QButtonGroup>
#include <QPushButton>

#include <initializer_list>
#include <utility>

class QAbstractScrollArea;
class QLabel;
class QScrollBar;
class QSlider;

// What nearly every page does to the widgets of its form.
namespace settings {

/// The one of the overloaded signals that carries the button's id.
constexpr void (QButtonGroup::*buttonIdClicked)(int) = &QButtonGroup::buttonClicked;

/// Has each key's click call a slot of the page.
template <typename Page>
void connectClicks(Page *page,
                   std::initializer_list<std::pair<QPushButton *, void (Page::*)()>> keys)
{
    for (const auto &[key, slot] : keys)
        QObject::connect(key, &QPushButton::clicked, page, slot);
}

/// For a key that can be held as well as tapped.
template <typename Page>
void connectHoldable(Page *page, QPushButton *key, void (Page::*tapped)(), void (Page::*held)(),
                     void (Page::*repeated)())
{
    const auto *button = new cm::PushButton(key, page);
    QObject::connect(button, &cm::PushButton::shortClicked, page, tapped);
    QObject::connect(button, &cm::PushButton::longPressed, page, held);
    QObject::connect(button, &cm::PushButton::longPressedRepeat, page, repeated);
}

/// For the captions and arrows that lie over a key.
void letTouchesThrough(std::initializer_list<QWidget *> widgets);

void setAllVisible(bool visible, std::initializer_list<QWidget *> widgets);

/// Gives each label its text in the current language.
void setTexts(std::initializer_list<std::pair<QLabel *, Text>> labels);

void setFontSize(QWidget *widget, int pointSize);
/// Sets the colour of all text in a page.
void setTextColor(QWidget *page, const QColor &color);

/// A key that is disabled or hidden would hand its focus on, and the list would scroll after it.
void keepFocusOffKeys(QAbstractScrollArea *list);

/// Has a bar scroll an area while it stands in `parent`, at its own place.
void attachScrollBar(QAbstractScrollArea *area, QScrollBar *bar, QWidget *parent);

/// Hides a form's placeholder and puts one of the host's sliders in its place.
CustomSlider *replaceSlider(QSlider *placeholder,
                            CustomSlider::Type type = CustomSlider::ValueSlider);

/// A value and its bounds, as a page was given them. The value may lie outside.
struct range_value {
    int value = 0;
    int maximum = 0;
    int minimum = 0;

    bool canStep(int direction) const { return direction > 0 ? value < maximum : value > minimum; }
};

void setSliderRangeValue(CustomSlider *slider, const range_value *range);

} // namespace settings
