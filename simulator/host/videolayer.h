#pragma once

#include <QImage>
#include <QWidget>

namespace sim {

/// The camera picture that the unit mixes in beneath the widgets. Here it lies on top of them and
/// fills only the pixels they have cleared. It is shown while a player runs.
class VideoLayer : public QWidget
{
public:
    explicit VideoLayer(QWidget *screen);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void play(bool playing);

    QImage m_picture;
};

} // namespace sim
