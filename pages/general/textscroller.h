#pragma once

#include <QObject>

class QAbstractScrollArea;
class QScroller;

namespace settings {

/// Puts Qt's kinetic scrolling on a view. It has no parent: whoever makes it deletes it.
class Scroller : public QObject
{
    Q_OBJECT

public:
    Scroller(QAbstractScrollArea *target, bool overshoot);

    /// Every other property of the scrolling goes back to its default.
    void setOvershootEnable(bool on);

private:
    QAbstractScrollArea *m_target;
    QScroller *m_scroller = nullptr; // Qt keeps it for as long as the target lives.
};

} // namespace settings
