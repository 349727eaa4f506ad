#pragma once

#include <QVector2D>
#include <QWidget>

namespace settings {

/// Draws the two sides of the parking guide and the dashed lines between them. A child of the
/// editor.
class drawLine : public QWidget
{
    Q_OBJECT

public:
    explicit drawLine(QWidget *parent);

    void setLeftPoint(const QPoint &top, const QPoint &bottom);
    void setRightPoint(const QPoint &top, const QPoint &bottom);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_leftTop;
    QPoint m_leftBottom;
    QPoint m_rightTop;
    QPoint m_rightBottom;
    QVector2D m_leftExtTop;
    QVector2D m_leftExtBottom;
    QVector2D m_rightExtTop;
    QVector2D m_rightExtBottom;
};

} // namespace settings
