#pragma once

#include <QWidget>

class QLabel;

namespace sim {

/// The strip along the top of the screen: back arrow, title and clock.
class StatusBar : public QWidget
{
    Q_OBJECT

public:
    explicit StatusBar(QWidget *screen);

    void setTitle(const QString &title);
    void showTime();

signals:
    void backPressed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_title;
    QLabel *m_clock;
};

} // namespace sim
