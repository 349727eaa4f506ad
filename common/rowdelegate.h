#pragma once

#include <QItemDelegate>

namespace settings {

/// Paints a list row from pictures: a bar, a highlight while it is selected or checked, an optional
/// arrow and icon, and a line of text. Each list derives a delegate that brings its own Look.
class RowDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    enum Layout { CheckAtLeft = 0, CheckAtRight = 1 };

    /// The resource path of a check picture, which takes up room but is not drawn.
    static constexpr int CheckPictureRole = Qt::UserRole + 101;

    /// Below 1, the model's size hint counts.
    void setHeight(int height) { m_height = height; }
    void setCheckIconLayout(Layout layout) { m_layout = layout; }
    void setCheckAble(bool checkable) { m_checkable = checkable; }
    void setColorGroup(const QString &group) { m_colorGroup = group; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    struct Look {
        const char *bar;
        const char *highlight;
        int height;
        QSize iconBox; ///< A larger icon is squeezed into it.
        int textReach; ///< How much further left the text begins.
    };

    static constexpr int FontSize = 24;

    RowDelegate(QObject *parent, const Look &look, bool arrow, int textOffset);

    void drawDecoration(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                        const QPixmap &icon) const override;

    using QItemDelegate::drawCheck;
    using QItemDelegate::drawDisplay;
    using QItemDelegate::drawFocus;
    virtual void drawDisplay(QPainter *painter, const QStyleOptionViewItem &option,
                             const QRect &rect, Qt::CheckState check, const QString &text,
                             Qt::ItemFlags flags) const;
    /// A value at the row's right end. paint() has no use for it.
    virtual void drawCurrent(QPainter *painter, const QStyleOptionViewItem &option,
                             const QRect &rect, Qt::CheckState check, const QString &text,
                             Qt::ItemFlags flags) const;
    virtual void drawFocus(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const;
    virtual void drawCheck(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                           Qt::CheckState check, const QPixmap &picture) const;
    virtual void drawBackground(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const;
    virtual void drawArrow(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const;

    /// Draws the bar or the highlight, at its own size.
    virtual void drawBar(QPainter *painter, const QStyleOptionViewItem &option,
                         const QPixmap &bar) const;
    virtual int rowWidth(const QStyleOptionViewItem &option) const;
    /// What the text keeps clear of in a row without an icon.
    virtual QRect missingIconRect(const QRect & /*check*/) const { return {}; }

    Layout checkIconLayout() const { return m_layout; }
    const QString &colorGroup() const { return m_colorGroup; }
    /// The row's ColorGroup::State.
    static unsigned colorState(const QStyleOptionViewItem &option, Qt::CheckState check,
                               Qt::ItemFlags flags);

private:
    QRect checkRect(const QStyleOptionViewItem &option, const QPixmap &picture) const;
    QRect iconRect(const QStyleOptionViewItem &option, QSize size, const QRect &check) const;
    QRect textRect(const QStyleOptionViewItem &option, const QRect &icon, int iconWidth) const;
    int iconMargin(int iconWidth) const;

    Look m_look;
    Layout m_layout = CheckAtLeft;
    int m_height;
    bool m_checkable = false;
    QString m_colorGroup = "ColorGroup1";
    bool m_arrow;
    int m_textOffset;
};

} // namespace settings
