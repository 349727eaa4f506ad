/*
 * Draws a picture, loaded once at construction, unscaled from the top left corner of a fixed-size
 * window, beneath a single child label that the window owns.
 */
#pragma once

#include <QLabel>
#include <QPainter>

/// The yardstick: one 1024 x 600 picture and one label.
class BareWindow : public QWidget
{
public:
    explicit BareWindow(const QString &pictureFile)
        : m_picture(pictureFile)
    {
        setFixedSize(1024, 600);
        auto *label = new QLabel("Settings", this);
        label->setFont(QFont("Roboto", 22));
        label->move(201, 12);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawPixmap(0, 0, m_picture); }

private:
    QPixmap m_picture;
};
