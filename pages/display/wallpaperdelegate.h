#pragma once

#include "common/rowdelegate.h"

namespace settings {

/// The rows of the wallpaper list: a thumbnail and a file's name, on a bar that fills the row.
class WPItemDelegate : public RowDelegate
{
    Q_OBJECT

public:
    WPItemDelegate(QObject *parent, bool arrow, int textOffset);

protected:
    using RowDelegate::drawDisplay;
    void drawDisplay(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                     Qt::CheckState check, const QString &text, Qt::ItemFlags flags) const override;
    void drawBar(QPainter *painter, const QStyleOptionViewItem &option,
                 const QPixmap &bar) const override;
    QRect missingIconRect(const QRect &check) const override;

private:
    static constexpr Look look{":/dravikv2_icon/setup_display_btn_item_bar_n.png",
                               ":/dravikv2_icon/setup_display_btn_item_bar_p.png", 64,
                               QSize(60, 40), 0};
};

/// Cuts a file name off at the last occurrence of each picture suffix in turn.
QString withoutPictureSuffix(QString name);

} // namespace settings
