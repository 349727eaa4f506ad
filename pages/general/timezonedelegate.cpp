/*
 * Draws one text of a time-zone row against the right edge of the given rectangle, centred
 * vertically, in a font prepared for the row's check state and flags; an empty text leaves the
 * painter untouched.
 */
#include "pages/general/timezonedelegate.h"

#include "platform/theme.h"

#include <QPainter>

namespace settings {

void TimeZoneItemDelegate::drawCurrent(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QRect &rect, Qt::CheckState check, const QString &text,
                                       Qt::ItemFlags flags) const
{
    if (text.isEmpty())
        return;

    QFont font;
    ColorGroup::setFontColor(font, colorGroup(), FontSize, colorState(option, check, flags));
    painter->setFont(font);
    painter->drawText(rect, Qt::AlignVCenter | Qt::AlignRight, text);
}

} // namespace settings
