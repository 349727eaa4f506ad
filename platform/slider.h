#pragma once

#include <QAbstractSlider>

namespace settings {

/// The host's horizontal slider. It reports what the finger does, never a setValue().
class CustomSlider : public QAbstractSlider
{
    Q_OBJECT

public:
    enum Type { ColorSlider = 0, ValueSlider = 3 };

    CustomSlider(QWidget *parent, QRect rect, int type);

signals:
    void valChanged(int value); ///< While it is dragged.
    void valSave(int value);    ///< When it is let go.
};

} // namespace settings
