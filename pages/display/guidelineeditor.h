#pragma once

#include "common/pageids.h"
#include "pages/display/guidelines.h"

#include <QWidget>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class Ui_c50_010_rear_camera;

namespace videoinput {
class VideoInputPlayer;
}

namespace settings {

class drawLine;

/// Lets the driver move the parking guide lines over the rear camera's picture. The reverse-video
/// service keeps the points, and hears of them only by OK and Reset. The root makes a new editor
/// for each opening.
class RearCameraEdit : public QWidget
{
    Q_OBJECT

public:
    explicit RearCameraEdit(QWidget *parent);
    ~RearCameraEdit() override;

    void retranslateUi();

signals:
    void rearCameraSignalShowPage(SettingPageType id);
    void back_clicked();

public slots:
    void onButtonPressed(int id);
    void onButtonReleased(int id);
    void onWizardButtonClicked(int id);
    void onWizardButtonReleased(int id);
    void on_Key_0252_reset_clicked();
    void on_Key_0247_ok_clicked();
    void on_Key_back_clicked();

protected:
    bool eventFilter(QObject *handle, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    static constexpr int NoHandle = -1;

    void init();
    void initUI();
    void initKeys();
    void initLine();
    void initInformation(const int *coordinates);
    void initDrawLine();
    QButtonGroup *newGroup(std::initializer_list<QAbstractButton *> keys);

    void loadDefaultPoints();
    void justSide();
    void justPos();
    void adjustLine();
    void moveCurrentBy(QPoint distance);
    void storePoints();

    std::unique_ptr<Ui_c50_010_rear_camera> ui;
    std::unique_ptr<videoinput::VideoInputPlayer> m_player;
    drawLine *m_overlay = nullptr;
    QButtonGroup *m_handleGroup = nullptr;
    QButtonGroup *m_arrowGroup = nullptr;

    GuidePoints m_points;
    QPoint m_dragOrigin;
    int m_current = NoHandle; // The point that a moving finger takes along.
    int m_selected = LeftUp;  // The point that the arrows move.
    int m_rightMinX = 0;
    int m_leftMaxX = 0;
    bool m_released = true;
    bool m_moving = false;
};

} // namespace settings
