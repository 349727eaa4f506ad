/*
 * Draws a list row in layers, each through a virtual method that a derived delegate can replace.
 * paint() first works out the geometry in a chain, in which the check picture can place the icon
 * and the icon places the text. The bar and the highlight come from the Look given at
 * construction, while icon, check state and text come from the model's roles. Selection and check
 * state also decide the text's colour, by way of colorState().
 */
#include "common/rowdelegate.h"

#include "common/log.h"
#include "platform/theme.h"

#include <QPainter>

namespace settings {
namespace {

constexpr QPoint ArrowOffset(610, 22);
constexpr int IconGap = 20;
constexpr int TextGap = 26; // In a row without an icon.
constexpr int TextTop = 10;
/// What the text's box lacks of the view's width and of the row's height.
constexpr QSize TextInset(68, 26);

bool isSelected(const QStyleOptionViewItem &option)
{
    return option.state.testFlag(QStyle::State_Selected);
}

// A picture 49 high in a row 89 high that begins at 100 gets its top at 120. One taller than the
// row sticks out above and below.
int centredTop(const QStyleOptionViewItem &option, int height)
{
    return option.rect.top() + (option.rect.height() - height) / 2;
}

// A selected row shows "name_p.png" in place of "name_n.png", if there is one.
QPixmap loadIcon(const QString &path, bool selected)
{
    if (path.isEmpty())
        return {};
    // Cuts the last five characters, so "wifi_n.png" becomes "wifi_" and then "wifi_p.png". This
    // holds only for paths that end in one letter and a four-character extension. A picture that
    // cannot be loaded is null, and the normal one is used.
    const QPixmap pressed = selected ? QPixmap(path.left(path.size() - 5) + "p.png") : QPixmap();
    return pressed.isNull() ? QPixmap(path) : pressed;
}

QFont rowFont(int size)
{
    QFont font;
    font.setPointSize(size);
    return font;
}

} // namespace

RowDelegate::RowDelegate(QObject *parent, const Look &look, bool arrow, int textOffset)
    : QItemDelegate(parent)
    , m_look(look)
    , m_height(look.height)
    , m_arrow(arrow)
    , m_textOffset(textOffset)
{}

void RowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const
{
    Q_ASSERT(index.isValid());
    const QStyleOptionViewItem row = setOptions(index, option);
    const QPixmap checkPicture(index.data(CheckPictureRole).toString());
    const QPixmap icon = loadIcon(index.data(Qt::DecorationRole).toString(), isSelected(option));
    // A partial check has the value 1 and counts as checked. A row without the role reads as 0 and
    // is unchecked.
    const auto check = index.data(Qt::CheckStateRole).toInt() < 1 ? Qt::Unchecked : Qt::Checked;
    const QRect checkBox = checkRect(row, checkPicture);
    // Width and height are limited separately, so proportions can change: in a box of 181 x 109,
    // an icon of 200 x 50 is drawn at 181 x 50.
    const QSize iconSize = icon.size().boundedTo(m_look.iconBox);
    const QRect iconBox =
        icon.isNull() ? missingIconRect(checkBox) : iconRect(row, iconSize, checkBox);

    // The methods below change pen and font, which must not carry over to the next row that is
    // painted with the same painter.
    painter->save();
    // The order is what stacks the layers: the highlight goes over the bar and the arrow, and icon
    // and text go over the highlight. Drawn later, the highlight would cover them.
    drawBackground(painter, row, index);
    if (m_arrow)
        drawArrow(painter, row, index);
    drawFocus(painter, option, index);
    drawCheck(painter, row, checkBox, check, checkPicture);
    drawDecoration(painter, row, iconBox, icon);
    drawDisplay(painter, row, textRect(row, iconBox, iconSize.width()), check,
                index.data().toString(), index.flags());
    painter->restore();
}

QSize RowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (m_height > 0)
        return {rowWidth(option), m_height};
    // A model without this role gives an invalid size, and QItemDelegate then works one out.
    const QSize fromModel = index.data(Qt::SizeHintRole).toSize();
    return fromModel.isValid() ? fromModel : QItemDelegate::sizeHint(option, index);
}

void RowDelegate::drawDecoration(QPainter *painter, const QStyleOptionViewItem &, const QRect &rect,
                                 const QPixmap &icon) const
{
    if (!icon.isNull())
        painter->drawPixmap(rect, icon);
}

void RowDelegate::drawDisplay(QPainter *painter, const QStyleOptionViewItem &option,
                              const QRect &rect, Qt::CheckState check, const QString &text,
                              Qt::ItemFlags flags) const
{
    if (text.isEmpty() || !rect.isValid())
        return;

    const unsigned state = colorState(option, check, flags);
    // A disabled row keeps the pen that the painter came with. Black is for selected and checked
    // rows, which have the highlight behind their text.
    if (state != ColorGroup::Disabled)
        painter->setPen(state == ColorGroup::Normal ? Qt::white : Qt::black);
    painter->setFont(rowFont(FontSize));
    painter->drawText(rect, Qt::AlignVCenter, text);
}

void RowDelegate::drawCurrent(QPainter *painter, const QStyleOptionViewItem &option,
                              const QRect &rect, Qt::CheckState check, const QString &text,
                              Qt::ItemFlags flags) const
{
    if (text.isEmpty())
        return;

    // Unlike drawDisplay(), this takes the colour from the group chosen with setColorGroup(), for
    // disabled rows too.
    painter->setPen(ColorGroup::colorNotOutLine(m_colorGroup, colorState(option, check, flags)));
    LOG_DEBUG << painter->pen().color();
    painter->setFont(rowFont(FontSize));
    painter->drawText(rect, Qt::AlignVCenter | Qt::AlignRight, text);
}

void RowDelegate::drawFocus(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &) const
{
    // Goes by selection, not by keyboard focus.
    if (isSelected(option))
        drawBar(painter, option, QPixmap(m_look.highlight));
}

void RowDelegate::drawCheck(QPainter *painter, const QStyleOptionViewItem &option, const QRect &,
                            Qt::CheckState check, const QPixmap &) const
{
    if (check == Qt::Checked)
        drawBar(painter, option, QPixmap(m_look.highlight));
}

void RowDelegate::drawBackground(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &) const
{
    drawBar(painter, option, QPixmap(m_look.bar));
}

void RowDelegate::drawArrow(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &) const
{
    // The offset counts from the view's left edge and the row's top: in a row that begins at 200,
    // the arrow is drawn at (610, 222).
    painter->drawPixmap(QPoint(0, option.rect.top()) + ArrowOffset,
                        QPixmap(":/Resource/setup/Icn_arrow"));
}

void RowDelegate::drawBar(QPainter *painter, const QStyleOptionViewItem &option,
                          const QPixmap &bar) const
{
    painter->drawPixmap(0, option.rect.top(), bar);
}

int RowDelegate::rowWidth(const QStyleOptionViewItem &option) const
{
    return option.rect.right() - option.rect.left();
}

unsigned RowDelegate::colorState(const QStyleOptionViewItem &option, Qt::CheckState check,
                                 Qt::ItemFlags flags)
{
    // Either flag is enough to escape Disabled, and Qt::ItemIsEnabled is not consulted. The order
    // of the tests sets the precedence: disabled before selected, selected before checked.
    if (!(flags & (Qt::ItemIsSelectable | Qt::ItemIsEditable)))
        return ColorGroup::Disabled;
    if (isSelected(option))
        return ColorGroup::Selected;
    return check == Qt::Checked ? ColorGroup::Checked : ColorGroup::Normal;
}

QRect RowDelegate::checkRect(const QStyleOptionViewItem &option, const QPixmap &picture) const
{
    // The right-hand layout measures from the width of the view, so option.widget must be set.
    // Without a check picture, the rectangle at the left is empty and its right() is -1.
    const int left = m_layout == CheckAtLeft ? 0 : option.widget->width() - picture.width();
    return {QPoint(left, centredTop(option, picture.height())), picture.size()};
}

QRect RowDelegate::iconRect(const QStyleOptionViewItem &option, QSize size,
                            const QRect &check) const
{
    // With the check at the left and no check picture, an icon 61 wide in a box of 181 gets a
    // margin of 60 + 20 and so begins at -1 + 80 = 79.
    const int start = m_layout == CheckAtLeft ? check.right() : option.rect.left();
    return {QPoint(start + iconMargin(size.width()), centredTop(option, size.height())), size};
}

QRect RowDelegate::textRect(const QStyleOptionViewItem &option, const QRect &icon,
                            int iconWidth) const
{
    // The same margin follows the icon, so an icon at 79 that is 61 wide ends at 139 and its text
    // begins at 219. Texts thus line up to within a pixel whatever the icon's width. Without an
    // icon, the default missingIconRect() has a right() of -1, and the text begins at 25. Both
    // numbers are before the text offset and reach.
    const int gap = icon.isNull() ? TextGap : iconMargin(iconWidth);
    // The reach is taken from the left edge and added to the width, so it leaves the right edge
    // where it was.
    return {icon.right() + gap + m_textOffset - m_look.textReach, option.rect.top() + TextTop,
            option.widget->width() - icon.width() - TextInset.width() + m_look.textReach,
            option.rect.height() - TextInset.height()};
}

// On either side of an icon, which is centred in its box.
int RowDelegate::iconMargin(int iconWidth) const
{
    return (m_look.iconBox.width() - iconWidth) / 2 + IconGap;
}

} // namespace settings
