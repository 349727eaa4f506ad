#pragma once

#include "common/translatedwidget.h"

#include <QList>

#include <memory>

namespace Ui {
class c20_060_setup_camera_root_new;
}

namespace settings {

class PageScroller;
class SwitchRow;

/// The Camera tab's page. It only shows and reports: the root, which owns the form, applies and
/// stores the values, and names the delay. The rows for the trigger and the power are hidden.
class c20_060_setup_camera_root_widget : public TranslatedWidget
{
    Q_OBJECT

public:
    c20_060_setup_camera_root_widget(QWidget *parent, Ui::c20_060_setup_camera_root_new *ui);
    /// A blank page, on which nothing can be set.
    c20_060_setup_camera_root_widget();
    ~c20_060_setup_camera_root_widget() override;

    void setCameraInputToggle(bool on, bool front);
    void setCameraViewReverseToggle(bool on, bool front);
    void setCameraPower(bool on, bool front);
    void setAssistGuideToogle(bool on);
    void setViewDelayMax(int delay);
    void setViewDelayMin(int delay);
    /// A delay beyond the bounds is kept, and the keys lead back from it step by step.
    void setViewDelay(int delay);
    void setViewDelayText(const QString &text);
    void retranslateUi() override;

signals:
    void trigCameraInputToggle(bool isOn);
    void trigFrontCameraInputToggle(bool isOn);
    void trigCameraViewReverseToggle(bool isOn);
    void trigFrontCameraViewReverseToggle(bool isOn);
    void trigCameraPowerToggle(bool isOn);
    void trigFrontCameraPowerToggle(bool isOn);
    void trigAssistGuideToggle(bool isOn);
    void trigAssistGuideAdjustUi();
    void trigViewDelayValue(int value);

private slots:
    void onCameraInputToggleClicked();
    void onFrontCameraInputToggleClicked();
    void onCameraViewReverseToggleClicked();
    void onFrontCameraViewReverseToggleClicked();
    void onCameraPowerToogleClicked();
    void onFrontCameraPowerToogleClicked();
    void onCameraAssistGuideToggleClicked();
    void onReqParkingAssisAdjustClicked();
    void onCameraDelayIncreaseClicked();
    void onCameraDelayDecreaseClicked();
    void onSetupPrevPage();
    void onSetupNextPage();

private:
    using Page = c20_060_setup_camera_root_widget;

    struct Camera {
        std::unique_ptr<SwitchRow> input;
        std::unique_ptr<SwitchRow> mirror;
        std::unique_ptr<SwitchRow> power;
    };

    void init();
    void createSwitches();
    void connectKeys();
    void updateVisibleWidgetsCordinate();
    void updateDelayKeys();
    void stepDelay(int step);
    bool acknowledgeMirror(Camera &camera, void (Page::*inputToggled)(bool));
    Camera &camera(bool front) { return front ? m_front : m_rear; }

    Ui::c20_060_setup_camera_root_new *ui = nullptr;
    Camera m_rear;
    Camera m_front;
    std::unique_ptr<SwitchRow> m_guide;
    int m_viewDelay = 3;
    int m_viewDelayMax = 6;
    int m_viewDelayMin = 0;
    QList<QWidget *> m_rows;
    std::unique_ptr<PageScroller> m_scrollManage;
};

} // namespace settings
