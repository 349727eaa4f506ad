#pragma once

#include "common/rowdelegate.h"

namespace settings {

/// The rows of the language list and of the CAN-bus box lists.
class ItemDelegate : public RowDelegate
{
    Q_OBJECT

public:
    ItemDelegate(QObject *parent, bool arrow, int textOffset)
        : RowDelegate(parent, look, arrow, textOffset)
    {}

    void setWidth(int width) { m_width = width; }

protected:
    int rowWidth(const QStyleOptionViewItem &) const override { return m_width; }

private:
    static constexpr Look look{":/pelo_icon/setup_btn_item_bar_n.png",
                               ":/pelo_icon/setup_btn_item_bar_p.png", 89, QSize(181, 109), 0};

    int m_width = 0;
};

} // namespace settings
