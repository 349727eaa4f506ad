#pragma once

#include <QAbstractSlider>

#include <memory>

namespace settings {

/// The host's horizontal slider. It reports what the finger does, never a setValue().
class CustomSlider : public QAbstractSlider
{
    Q_OBJECT

public:
    enum Type { ColorSlider = 0, ValueSlider = 3 };

    CustomSlider(QWidget *parent, QRect rect, int type);
    ~CustomSlider() override;

signals:
    void valChanged(int value); ///< While it is dragged.
    void valSave(int value);    ///< When it is let go.

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace settings
