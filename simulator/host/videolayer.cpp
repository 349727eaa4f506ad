/*
 * Paints a camera picture over the screen for as long as the unit reports that it plays, and lets
 * mouse events through to the widgets below.
 */
#include "simulator/host/videolayer.h"

#include "simulator/unit/unit.h"

#include <QPainter>

namespace sim {

VideoLayer::VideoLayer(QWidget *screen)
    : QWidget(screen)
{
    resize(screen->size());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    connect(&unit(), &Unit::cameraPlayingChanged, this, &VideoLayer::play);
}

void VideoLayer::play(bool playing)
{
    m_picture = playing
                    ? QImage(":/simulator/camera.png").mirrored(unit().state.cameraMirrored, false)
                    : QImage();
    setVisible(playing);
}

void VideoLayer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Draws beneath what is already painted: opaque pixels keep their colour, and transparent ones
    // take the picture.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.drawImage(0, 0, m_picture);
}

} // namespace sim
