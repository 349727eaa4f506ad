#pragma once

#include <QPixmap>
#include <QSlider>

namespace audiosetting {

/// Balance and fader run from the negative of this to it.
constexpr int MaxBalanceFader = 15;

/// A pad on which one finger sets balance (x, to the right) and fader (y, upwards). It reports them
/// while the finger is down and applies them when it lifts. It draws only the knob, and leaves
/// moving that to its owner. The slider's own value and range are not used.
class balanceFaderControl : public QSlider
{
    Q_OBJECT

public:
    balanceFaderControl(QWidget *parent, QRect rect);

    void setValueX(int balance) { m_valueX = balance; }
    void setValueY(int fader) { m_valueY = fader; }
    int getValueX() const { return m_valueX; }
    int getValueY() const { return m_valueY; }

    /// Takes both values from a point on the pad.
    void updateValue(QPoint pos);
    /// Moves the knob to the values.
    void updatePos();

    // Where the top left corners of the pictures are drawn.
    void setcircleX(int x) { m_knobCorner.setX(x); }
    void setcircleY(int y) { m_knobCorner.setY(y); }
    void setVlineX(int x) { m_verticalLineCorner.setX(x); }
    void setHlineY(int y) { m_horizontalLineCorner.setY(y); }

signals:
    void balanceFaderChanged(int balance, int fader);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateLabel();

    // These three have no picture: the page behind the pad shows the cabin and the cross.
    QPixmap m_background;
    QPixmap m_verticalLine;
    QPixmap m_horizontalLine;

    QPixmap imageCircle;
    QPoint circlePos;
    QPoint m_center;
    int m_valueX = 0;
    int m_valueY = 0;
    QPoint m_verticalLineCorner;
    QPoint m_horizontalLineCorner;
    QPoint m_knobCorner;
};

} // namespace audiosetting
