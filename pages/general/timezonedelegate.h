#pragma once

#include "common/rowdelegate.h"

namespace settings {

/// The rows of the time-zone list, which leave more room for their long names.
class TimeZoneItemDelegate : public RowDelegate
{
    Q_OBJECT

public:
    TimeZoneItemDelegate(QObject *parent, bool arrow, int textOffset)
        : RowDelegate(parent, look, arrow, textOffset)
    {}

protected:
    void drawCurrent(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                     Qt::CheckState check, const QString &text, Qt::ItemFlags flags) const override;

private:
    static constexpr Look look{":/dravikv2_icon/setup_btn_item_bar_n1.png",
                               ":/dravikv2_icon/setup_btn_item_bar_p1.png", 91, QSize(181, 109),
                               43};
};

} // namespace settings
