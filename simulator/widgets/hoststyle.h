#pragma once

#include <QCommonStyle>

namespace sim {

/// The style that the forms expect: a key is its picture alone, whatever holds other widgets is
/// see-through and frameless, and the focus leaves no mark. The application owns it.
class HostStyle : public QCommonStyle
{
public:
    using QCommonStyle::polish;
    void polish(QWidget *widget) override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override;
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap &picture,
                                const QStyleOption *option) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace sim
