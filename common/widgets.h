#pragma once

#include "platform/slider.h"
#include "platform/textids.h"

#include <QButtonGroup>

#include <initializer_list>
#include <utility>

class QLabel;
class QSlider;

// What nearly every page does to the widgets of its form.
namespace settings {

/// The one of the overloaded signals that carries the button's id.
constexpr void (QButtonGroup::*buttonIdClicked)(int) = &QButtonGroup::buttonClicked;

/// For the captions and arrows that lie over a key.
void letTouchesThrough(std::initializer_list<QWidget *> widgets);

void setAllVisible(bool visible, std::initializer_list<QWidget *> widgets);

/// Gives each label its text in the current language.
void setTexts(std::initializer_list<std::pair<QLabel *, Text>> labels);

/// Hides a form's placeholder and puts one of the host's sliders in its place.
CustomSlider *replaceSlider(QSlider *placeholder,
                            CustomSlider::Type type = CustomSlider::ValueSlider);

} // namespace settings
