/*
 * Shows the camera settings as switch rows and a delay with two step keys, and turns taps into
 * signals. Values come in through the setters, which change the widgets and emit nothing
 * themselves; a tap goes through a slot that updates the row or the delay and then reports it.
 * Rear and front camera share code through two Camera records. The form must be set up and init()
 * run before a setter is called, since the setters use the widgets unchecked.
 */
#include "pages/display/camerapage.h"
#include "ui_camerapage.h"

#include "common/beep.h"
#include "common/log.h"
#include "common/pagescroller.h"
#include "common/switchrow.h"
#include "common/widgets.h"

namespace settings {

c20_060_setup_camera_root_widget::c20_060_setup_camera_root_widget(
    QWidget *parent, Ui::c20_060_setup_camera_root_new *ui)
    : TranslatedWidget(parent)
    , ui(ui)
{
    ui->setupUi(this);
    init();
    addScrollBar(this, ui->scrollArea);
    followPageKeys(this, &Page::onSetupPrevPage, &Page::onSetupNextPage);
    // The qualified name makes plain that this class's own version runs: a virtual call in a
    // constructor does not reach an override in a derived class.
    Page::retranslateUi();
}

// Leaves the form pointer null and the rows uncreated, so retranslateUi() returns at once on such
// a page.
c20_060_setup_camera_root_widget::c20_060_setup_camera_root_widget() = default;
c20_060_setup_camera_root_widget::~c20_060_setup_camera_root_widget() = default;

void c20_060_setup_camera_root_widget::init()
{
    m_scrollManage = std::make_unique<PageScroller>(ui->scrollArea, PageScroller::Stops::TopAndEnd);
    createSwitches();
    // Listed from top to bottom, the order in which they are stacked. The hidden container_1 still
    // counts as the first: stacking skips it, so its y stays the top of the stack.
    m_rows = {ui->container_1, ui->container_2, ui->container_3, ui->container_4, ui->container_5,
              ui->container_6, ui->container_7, ui->container_8, ui->container_9, ui->container_10};
    setAllVisible(false, {ui->container_1, ui->container_3, ui->container_5,
                          ui->Txt_rear_camera_view_label, ui->Txt_front_camera_view_label});
    letTouchesThrough({ui->Txt_park_assist_adj, ui->Icn_park_assist_guide_adj});
    connectKeys();
}

void c20_060_setup_camera_root_widget::createSwitches()
{
    m_rear.input = std::make_unique<SwitchRow>(ui->Key_rear_camera);
    m_front.input = std::make_unique<SwitchRow>(ui->Key_front_camera);
    m_rear.mirror = std::make_unique<SwitchRow>(ui->Key_rear_camera_view);
    m_front.mirror = std::make_unique<SwitchRow>(ui->Key_front_camera_view);
    m_rear.power = std::make_unique<SwitchRow>(ui->Key_rear_camera_pwr);
    m_front.power = std::make_unique<SwitchRow>(ui->Key_front_camera_pwr);
    m_guide = std::make_unique<SwitchRow>(ui->Key_park_guide_adj);
}

void c20_060_setup_camera_root_widget::connectKeys()
{
    connectClicks(this,
                  {
                      {ui->Key_rear_camera, &Page::onCameraInputToggleClicked},
                      {ui->Key_rear_camera_pwr, &Page::onCameraPowerToogleClicked},
                      {ui->Key_rear_camera_view, &Page::onCameraViewReverseToggleClicked},
                      {ui->Key_front_camera, &Page::onFrontCameraInputToggleClicked},
                      {ui->Key_front_camera_pwr, &Page::onFrontCameraPowerToogleClicked},
                      {ui->Key_front_camera_view, &Page::onFrontCameraViewReverseToggleClicked},
                      {ui->Key_park_guide_adj, &Page::onCameraAssistGuideToggleClicked},
                      {ui->Key_0004_item_5, &Page::onReqParkingAssisAdjustClicked},
                      {ui->Key_rear_view_delay_inc, &Page::onCameraDelayIncreaseClicked},
                      {ui->Key_rear_view_delay_dec, &Page::onCameraDelayDecreaseClicked},
                  });
}

void c20_060_setup_camera_root_widget::setCameraInputToggle(bool on, bool front)
{
    camera(front).input->setOn(on);
    updateVisibleWidgetsCordinate();
}

void c20_060_setup_camera_root_widget::setCameraViewReverseToggle(bool on, bool front)
{
    LOG_DEBUG << on;
    camera(front).mirror->setOn(on);
}

void c20_060_setup_camera_root_widget::setCameraPower(bool on, bool front)
{
    camera(front).power->setOn(on);
}

void c20_060_setup_camera_root_widget::setAssistGuideToogle(bool on) { m_guide->setOn(on); }

// Bounds and delay may arrive in any order, since each of the three setters checks both keys
// again.
void c20_060_setup_camera_root_widget::setViewDelayMax(int delay)
{
    m_viewDelayMax = delay;
    updateDelayKeys();
}

void c20_060_setup_camera_root_widget::setViewDelayMin(int delay)
{
    m_viewDelayMin = delay;
    updateDelayKeys();
}

void c20_060_setup_camera_root_widget::setViewDelay(int delay)
{
    m_viewDelay = delay;
    updateDelayKeys();
}

// The label is separate from the number: setViewDelay() does not touch it, so a new delay needs
// both calls to show.
void c20_060_setup_camera_root_widget::setViewDelayText(const QString &text)
{
    ui->Txt_rear_view_delay_value->setText(text);
}

void c20_060_setup_camera_root_widget::retranslateUi()
{
    if (!ui)
        return;

    setTexts({
        {ui->Txt_rear_camera, Text::RearCamera},
        {ui->Txt_rear_camera_pwr, Text::RearCameraPower},
        {ui->Txt_rear_camera_view, Text::RearCameraMirror},
        {ui->Txt_front_camera, Text::FrontCamera},
        {ui->Txt_front_camera_pwr, Text::FrontCameraPower},
        {ui->Txt_front_camera_view, Text::FrontCameraMirror},
        {ui->Txt_park_guide_adj, Text::ParkingGuide},
        {ui->Txt_park_assist_adj, Text::ParkingGuideAdjust},
        {ui->Txt_0003_item_10, Text::RearViewDelay},
    });
    // Pointers, because a Camera holds unique_ptrs and cannot be copied into the list.
    for (const Camera *camera : {&m_rear, &m_front}) {
        camera->power->retranslate();
        camera->input->retranslate();
        camera->mirror->retranslate(Text::CameraMirrored, Text::CameraNormal);
    }
    m_guide->retranslate();
}

// Closes the gaps that the hidden rows leave.
void c20_060_setup_camera_root_widget::updateVisibleWidgetsCordinate()
{
    // With the first row at y 0 and rows 80 high, container_2 goes to 0, container_4 to 80 and
    // container_6 to 160, since 1, 3 and 5 are hidden.
    int y = m_rows.first()->y();
    for (QWidget *row : m_rows) {
        // isHidden() tells a row hidden on purpose from one whose page is not on screen yet;
        // isVisible() would be false for both.
        if (row->isHidden())
            continue;
        row->move(0, y);
        y += row->height();
    }
    ui->scrollAreaWidgetContents->resize(ui->scrollAreaWidgetContents->width(), y);
    update();
}

// At delay 6 with bounds 0 to 6 the increase key goes off and the decrease key stays on. At 8,
// beyond the same bounds, the decrease key leads back through 7 and 6.
void c20_060_setup_camera_root_widget::updateDelayKeys()
{
    ui->Key_rear_view_delay_inc->setEnabled(m_viewDelay < m_viewDelayMax);
    ui->Key_rear_view_delay_dec->setEnabled(m_viewDelay > m_viewDelayMin);
}

// The callers check the bound. Storing comes first, so the keys and m_viewDelay are already up to
// date when a receiver runs: from 3, a step of +1 emits 4.
void c20_060_setup_camera_root_widget::stepDelay(int step)
{
    keyClick();
    setViewDelay(m_viewDelay + step);
    emit trigViewDelayValue(m_viewDelay);
}

// Mirroring a camera switches its input on as well.
bool c20_060_setup_camera_root_widget::acknowledgeMirror(Camera &camera,
                                                         void (Page::*inputToggled)(bool))
{
    const bool on = camera.mirror->acknowledgeTap();
    // Switching the mirror off leaves the input alone. With the input off, a tap that turns the
    // rear mirror on emits trigCameraInputToggle(true) here, and trigCameraViewReverseToggle(true)
    // follows from the caller.
    if (on && !camera.input->isOn()) {
        camera.input->setOn(true);
        (this->*inputToggled)(true);
    }
    return on;
}

void c20_060_setup_camera_root_widget::onCameraInputToggleClicked()
{
    emit trigCameraInputToggle(m_rear.input->acknowledgeTap());
}

void c20_060_setup_camera_root_widget::onFrontCameraInputToggleClicked()
{
    emit trigFrontCameraInputToggle(m_front.input->acknowledgeTap());
}

void c20_060_setup_camera_root_widget::onCameraViewReverseToggleClicked()
{
    emit trigCameraViewReverseToggle(acknowledgeMirror(m_rear, &Page::trigCameraInputToggle));
}

void c20_060_setup_camera_root_widget::onFrontCameraViewReverseToggleClicked()
{
    emit trigFrontCameraViewReverseToggle(
        acknowledgeMirror(m_front, &Page::trigFrontCameraInputToggle));
}

void c20_060_setup_camera_root_widget::onCameraPowerToogleClicked()
{
    emit trigCameraPowerToggle(m_rear.power->acknowledgeTap());
}

void c20_060_setup_camera_root_widget::onFrontCameraPowerToogleClicked()
{
    emit trigFrontCameraPowerToggle(m_front.power->acknowledgeTap());
}

void c20_060_setup_camera_root_widget::onCameraAssistGuideToggleClicked()
{
    emit trigAssistGuideToggle(m_guide->acknowledgeTap());
}

void c20_060_setup_camera_root_widget::onReqParkingAssisAdjustClicked()
{
    keyClick();
    emit trigAssistGuideAdjustUi();
}

void c20_060_setup_camera_root_widget::onCameraDelayIncreaseClicked()
{
    // At the upper bound nothing happens, not even the key click, which stepDelay() makes.
    if (m_viewDelay < m_viewDelayMax)
        stepDelay(+1);
}

void c20_060_setup_camera_root_widget::onCameraDelayDecreaseClicked()
{
    if (m_viewDelay > m_viewDelayMin)
        stepDelay(-1);
}

void c20_060_setup_camera_root_widget::onSetupPrevPage() { m_scrollManage->previous(); }
void c20_060_setup_camera_root_widget::onSetupNextPage() { m_scrollManage->next(); }

} // namespace settings
