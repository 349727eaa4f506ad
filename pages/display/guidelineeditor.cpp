/*
 * Lets the user drag or step the four points of two guide lines over the live rear camera picture.
 * m_points is the reference: a drag or an arrow changes one point through moveCurrentBy(), which
 * limits it and then moves its handle and line. m_current is the point being moved, m_selected the
 * last one pressed, to which the arrows return. The lines are read when the editor is built and
 * written back by the ok and reset keys. Showing the editor switches the display to the camera,
 * and hiding it switches back.
 */
#include "pages/display/guidelineeditor.h"
#include "ui_guidelineeditor.h"

#include "common/beep.h"
#include "common/log.h"
#include "common/settingkeys.h"
#include "common/tables.h"
#include "common/widgets.h"
#include "pages/display/guidelineoverlay.h"
#include "platform/camera.h"
#include "platform/display.h"

#include <QMouseEvent>
#include <QPainter>

namespace settings {
namespace {

using videoinput::VideoInputPlayer;

constexpr QPoint HandleOffset(25, 25); // From a handle's corner to its point.
constexpr QPoint ArrowSteps[] = {{-2, 0}, {2, 0}, {0, -2}, {0, 2}}; // Left, right, up, down.
constexpr int CameraPowerEditing = 3;
constexpr int CameraPowerNormal = 1;

constexpr void (QButtonGroup::*buttonIdPressed)(int) = &QButtonGroup::buttonPressed;
constexpr void (QButtonGroup::*buttonIdReleased)(int) = &QButtonGroup::buttonReleased;

cm::ReverserVideoInService *reverseVideo() { return cm::ReverserVideoInService::getInstance(); }

} // namespace

RearCameraEdit::RearCameraEdit(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui_c50_010_rear_camera>())
{
    // The on_..._clicked slots have no connect() of their own: setupUi() connects them by name, so
    // a key and its slot must be renamed together.
    ui->setupUi(this);
    m_player.reset(
        videoinput::VideoInputService::instance()->newPlayer(VideoInputPlayer::RearCamera));
    init();
}

RearCameraEdit::~RearCameraEdit() = default;

// The order counts: the handles get their ids in initUI(), initLine() places them by id, and
// initDrawLine() draws the points that initLine() loaded.
void RearCameraEdit::init()
{
    initUI();
    initLine();
    initDrawLine();
}

void RearCameraEdit::initUI()
{
    ui->Key_back->hide();
    setWindowFlags(Qt::FramelessWindowHint);
    ui->stackedWidget_rear_camera->setCurrentWidget(ui->page_rear_camera_01);

    QPalette seeThrough = palette();
    seeThrough.setBrush(QPalette::Window, Qt::transparent);
    setPalette(seeThrough);
    setAutoFillBackground(true);
    initKeys();
}

void RearCameraEdit::initKeys()
{
    // The ids index m_points, so the keys must stand in the order of the guide points.
    m_handleGroup =
        newGroup({ui->Key_left_up, ui->Key_left_dn, ui->Key_right_up, ui->Key_right_dn});
    connect(m_handleGroup, buttonIdPressed, this, &RearCameraEdit::onButtonPressed);
    connect(m_handleGroup, buttonIdReleased, this, &RearCameraEdit::onButtonReleased);
    for (QAbstractButton *handle : m_handleGroup->buttons())
        handle->installEventFilter(this);
    ui->Key_left_up->setChecked(true);

    m_arrowGroup =
        newGroup({ui->Key_0248_left, ui->Key_0249_right, ui->Key_0250_up, ui->Key_0251_down});
    connect(m_arrowGroup, buttonIdClicked, this, &RearCameraEdit::onWizardButtonClicked);
    connect(m_arrowGroup, buttonIdReleased, this, &RearCameraEdit::onWizardButtonReleased);

    // The moves of a finger that slides off a key reach the editor, and must take no point along.
    for (const QPushButton *key : {ui->Key_0247_ok, ui->Key_0252_reset})
        connect(key, &QPushButton::pressed, this, [this] { m_current = NoHandle; });
}

// The ids follow the order of the keys.
QButtonGroup *RearCameraEdit::newGroup(std::initializer_list<QAbstractButton *> keys)
{
    auto *group = new QButtonGroup(this);
    for (QAbstractButton *key : keys) {
        key->setCheckable(true);
        group->addButton(key, group->buttons().size());
    }
    return group;
}

void RearCameraEdit::initLine()
{
    int coordinates[2 * GuidePointCount] = {};
    const int result = reverseVideo() ? reverseVideo()->readPos(coordinates) : -1;
    LOG_DEBUG << result;

    // A missing service, a failed read, or a first coordinate of 0 or less leads to the default
    // lines; the zeroed array covers a read that fills nothing.
    if (result == 0 && coordinates[0] > 0)
        initInformation(coordinates);
    else
        loadDefaultPoints();
    justSide();
}

void RearCameraEdit::initInformation(const int *coordinates)
{
    m_points = toGuidePoints(coordinates);
    for (int id = 0; id < GuidePointCount; ++id)
        m_handleGroup->button(id)->move(m_points[id] - HandleOffset);
}

void RearCameraEdit::loadDefaultPoints()
{
    m_points = toGuidePoints(cm::RevLineInit);
    for (int id = 0; id < GuidePointCount; ++id) {
        QAbstractButton *handle = m_handleGroup->button(id);
        handle->move(m_points[id] - QPoint(handle->width() / 2, handle->height() / 2));
    }
}

void RearCameraEdit::initDrawLine()
{
    m_overlay = new drawLine(this);
    m_overlay->setGeometry(rect());
    m_overlay->setLeftPoint(m_points[LeftUp], m_points[LeftDown]);
    m_overlay->setRightPoint(m_points[RightUp], m_points[RightDown]);
    // The overlay covers the whole editor, so it has to lie below the stacked widget to leave that
    // on top.
    m_overlay->stackUnder(ui->stackedWidget_rear_camera);
}

void RearCameraEdit::retranslateUi()
{
    ui->Key_0252_reset->setText(translate(Text::GuideLinesReset));
}

// The limits stay as they are during a drag. With left x values of 100 and 140 and right ones of
// 460 and 500, m_leftMaxX becomes 140 and m_rightMinX 460.
void RearCameraEdit::justSide()
{
    m_rightMinX = qMin(m_points[RightUp].x(), m_points[RightDown].x());
    m_leftMaxX = qMax(m_points[LeftUp].x(), m_points[LeftDown].x());
}

void RearCameraEdit::justPos()
{
    m_points[m_current] = clampedPoint(m_points, GuidePoint(m_current), m_rightMinX, m_leftMaxX);
}

void RearCameraEdit::adjustLine()
{
    m_handleGroup->button(m_current)->move(m_points[m_current] - HandleOffset);
    // Relies on both left ids coming before RightUp.
    if (m_current < RightUp)
        m_overlay->setLeftPoint(m_points[LeftUp], m_points[LeftDown]);
    else
        m_overlay->setRightPoint(m_points[RightUp], m_points[RightDown]);
}

void RearCameraEdit::moveCurrentBy(QPoint distance)
{
    m_points[m_current] += distance;
    justPos();
    adjustLine();
}

void RearCameraEdit::storePoints()
{
    if (reverseVideo())
        reverseVideo()->updateLineHandle(m_points.data());
}

void RearCameraEdit::onButtonPressed(int id)
{
    if (!m_moving)
        mcuBeep();
    m_current = m_selected = id;
    m_handleGroup->button(id)->setChecked(true);
    m_dragOrigin = m_points[id];
    m_released = false;
    justSide();
    m_moving = true;
}

// A handle is also released by a finger that slides off it. That is how a drag begins, so the point
// stays current.
void RearCameraEdit::onButtonReleased(int /*id*/)
{
    if (m_current != NoHandle)
        m_dragOrigin = m_points[m_current];
    m_released = true;
    m_moving = false;
}

void RearCameraEdit::onWizardButtonClicked(int id)
{
    LOG_DEBUG << "Wizard Button Clicked id" << id;
    keyClick();
    if (!hasRow(ArrowSteps, id))
        return;
    // Qt reports the release before the click, so onWizardButtonReleased() has just cleared
    // m_current, and the last pressed handle is taken up again. The up arrow then takes it from y
    // 200 to 198, within the limits.
    if (m_current == NoHandle)
        m_current = m_selected;
    moveCurrentBy(ArrowSteps[id]);
}

void RearCameraEdit::onWizardButtonReleased(int id)
{
    LOG_DEBUG << "Wizard Button Released id" << id;
    keyClick();
    // A finger that slides off an arrow releases it without a click, and must find no point to
    // drag.
    m_current = NoHandle;
}

void RearCameraEdit::on_Key_0252_reset_clicked()
{
    LOG_DEBUG << "reset clicked ";
    keyClick();
    ui->Key_left_up->setChecked(true);
    m_points = toGuidePoints(cm::RevLineInit);
    // adjustLine() works on m_current, so the loop runs on that member. It ends at
    // GuidePointCount, which is no handle, and the statement after the loop has to set a real one.
    for (m_current = 0; m_current < GuidePointCount; ++m_current)
        adjustLine();
    m_current = m_selected = LeftUp;
    justSide();
    storePoints();
}

void RearCameraEdit::on_Key_0247_ok_clicked()
{
    mcuBeep();
    storePoints();
}

void RearCameraEdit::on_Key_back_clicked()
{
    mcuBeep();
    mcu::McuService::instance()->setCameraPower(CameraPowerNormal);
    LOG_DEBUG;
    // Must stay the last statement, because the members may be gone once the signal returns.
    emit rearCameraSignalShowPage(CameraPage); // The root deletes the editor.
}

// A dragged handle lies under the finger again. If it took the finger back, the point would follow
// in jumps; so once it has let go, its moves pass on to the editor.
bool RearCameraEdit::eventFilter(QObject *handle, QEvent *event)
{
    if (event->type() != QEvent::MouseMove || static_cast<QAbstractButton *>(handle)->isDown())
        return false;
    // Qt passes an ignored mouse event to the parent; returning true keeps it from the handle
    // itself.
    event->ignore();
    return true;
}

// The camera's picture lies beneath the widgets, and shows where their pixels are cleared.
void RearCameraEdit::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(rect(), QColor(255, 255, 255, 0));
}

void RearCameraEdit::showEvent(QShowEvent *event)
{
    const bool mirrored = stored::rearCameraMirrored.read();
    LOG_DEBUG << mirrored;

    DisplayControl *display = DisplayControl::getInstance();
    if (display->getMainDisplay() != DisplayControl::CameraMode)
        display->startMainDisplay(DisplayControl::CameraMode);
    // The mirror setting is read at each show and applied before the player starts.
    videoin::SPVideoIn::GetInstance()->setViewReverse(mirrored, VideoInputPlayer::RearCamera);
    m_player->start();
    mcu::McuService::instance()->setCameraPower(CameraPowerEditing);
    retranslateUi();
    QWidget::showEvent(event);
}

void RearCameraEdit::hideEvent(QHideEvent *)
{
    m_player->stop();
    DisplayControl *display = DisplayControl::getInstance();
    // A mode that something else has set in the meantime is left alone.
    if (display->getMainDisplay() == DisplayControl::CameraMode)
        display->startMainDisplay(DisplayControl::ApplicationMode);
    mcu::McuService::instance()->setCameraPower(CameraPowerNormal);
}

void RearCameraEdit::mousePressEvent(QMouseEvent *)
{
    if (m_current != NoHandle)
        m_dragOrigin = m_points[m_current];
    // After a finished touch, a press that reaches the editor lets go of the point, so the moves
    // that follow drag nothing.
    if (m_released)
        m_current = NoHandle;
}

void RearCameraEdit::mouseMoveEvent(QMouseEvent *event)
{
    m_moving = true;
    if (m_current == NoHandle)
        return;
    // The first distance runs from the point to the finger: from (100, 200) to a finger at (110,
    // 205) it is (10, 5), and the point lands under the finger unless clampedPoint() holds it
    // back. Later distances run from one finger position to the next.
    moveCurrentBy(event->pos() - m_dragOrigin);
    m_dragOrigin = event->pos();
    update();
}

void RearCameraEdit::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragOrigin = event->pos();
    m_released = true;
    m_moving = false;
}

} // namespace settings
