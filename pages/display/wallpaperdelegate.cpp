/*
 * Overrides the steps of RowDelegate in which a wallpaper row differs: its text, its bar and the
 * place of a missing icon. The text loses its picture suffix only while it is drawn, so the model
 * keeps the full name.
 */
#include "pages/display/wallpaperdelegate.h"

#include "platform/theme.h"

#include <QPainter>

namespace settings {
namespace {

constexpr int BarMargin = 2; // Above and below.

} // namespace

WPItemDelegate::WPItemDelegate(QObject *parent, bool arrow, int textOffset)
    : RowDelegate(parent, look, arrow, textOffset)
{}

void WPItemDelegate::drawDisplay(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QRect &rect, Qt::CheckState check, const QString &text,
                                 Qt::ItemFlags flags) const
{
    if (text.isEmpty() || !rect.isValid())
        return;

    QFont font;
    ColorGroup::setFontColor(font, colorGroup(), FontSize, colorState(option, check, flags));
    painter->setFont(font);
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, withoutPictureSuffix(text));
}

void WPItemDelegate::drawBar(QPainter *painter, const QStyleOptionViewItem &option,
                             const QPixmap &bar) const
{
    const QRect &row = option.rect;
    // A row 85 pixels high gets a bar of 81. The bar starts at x 0 whatever the row's left edge.
    painter->drawPixmap(0, row.top() + BarMargin, row.width(), row.height() - 2 * BarMargin, bar);
}

// Text that followed a check at the right would begin beyond the row.
QRect WPItemDelegate::missingIconRect(const QRect &check) const
{
    return checkIconLayout() == CheckAtLeft ? check : QRect();
}

QString withoutPictureSuffix(QString name)
{
    for (const char *suffix : {".JPEG", ".JPG", ".PNG", ".BMP"}) {
        // Each pass works on what the last one left, so "a.png.jpg" loses ".jpg" and then ".png".
        // Whatever follows a suffix goes too: "a.jpg_old" becomes "a".
        if (const int start = name.lastIndexOf(suffix, -1, Qt::CaseInsensitive); start >= 0)
            name.truncate(start);
    }
    return name;
}

} // namespace settings
