#pragma once

#include "platform/buttons.h"
#include "platform/labels.h"

// What the two CAN-bus pages share, which build their widgets without a form.
namespace settings {

constexpr int CanTitleFontSize = 35;
constexpr int IconButtonType = 1;

/// Gives a new widget what a form would have given it.
template <typename Widget>
Widget *placed(Widget *widget, const char *name, const QRect &geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

QLabel *addCanTitle(QWidget *page, const QRect &geometry);
cm::IconButton *addCanBackKey(QWidget *page, const QRect &geometry);

/// A centred line of text. A ScrollLabel also moves a text that is too long.
QLabel *addCanLine(QWidget *page, const char *name, const QRect &geometry);
ScrollLabel *addMovingCanLine(QWidget *page, const char *name, const QRect &geometry);

} // namespace settings
