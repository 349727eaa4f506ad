#pragma once

#include <QWidget>

#include <vector>

namespace cm {

/// One band of the equaliser: a strip that turns the finger's height into a level, 0 at the top,
/// and fills from its middle to a handle at that level. Its owner gives it the handle's image and
/// the two tables of points; until then it is blank and knows only level 0.
class SliderBarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SliderBarWidget(QWidget *parent);
    ~SliderBarWidget() override;

    /// The image stays its owner's.
    void setImage(QImage *&image) { m_image = image; }
    void setBarWidth(int width) { m_barWidth = width; }
    /// The y of the handle at each level.
    void setCenterPoint(const int *points, unsigned int count);
    /// The y of each level's lower edge.
    void setBorderPoint(const int *points, unsigned int count);
    /// The section that the signals name.
    void setId(int id) { m_id = id; }

    int getLevel() const { return m_level; }
    void setBarLevel(int level);

    /// A level outside the table stands at the first point.
    int level2Point(int level) const;
    int point2Level(int y) const;

signals:
    /// Also at every move.
    void press(int section, int value);
    void release(int section, int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QImage *m_image = nullptr;
    int m_barWidth = 16;
    int m_level = 0;
    std::vector<int> m_centerPoints;
    std::vector<int> m_borderPoints;
    int m_id = 0;
};

} // namespace cm
