/*
 * Turns calls that name a widget into mouse events on the screen's window. A touch scrolls its
 * target into view, maps the point to the screen and presses there. Later moves start from the
 * finger position kept between calls, until lift() releases it and settles what was posted.
 */
#include "tests/support/touchscreen.h"

#include "platform/slider.h"
#include "simulator/widgets/dragscroller.h"
#include "simulator/widgets/slidertrack.h"

#include <QListView>
#include <QScrollArea>
#include <QTest>

#include <algorithm>

namespace {

constexpr int RestMs = 200; // On the events' clock only: nothing waits.

void scrollIntoView(const QWidget *widget, QPoint point)
{
    for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(parent);
        // The walk goes on outwards, so nested areas each scroll. A widget outside an area's
        // contents, such as its scroll bar, moves nothing.
        if (area && area->widget()->isAncestorOf(widget)) {
            const QPoint inContents = widget->mapTo(area->widget(), point);
            area->ensureVisible(0, inContents.y(), 0, 10);
        }
    }
}

// QRect's right and bottom are inclusive: on a screen 800 wide from 0, x = 900 becomes 799.
QPoint heldWithin(const QRect &rect, QPoint point)
{
    return {qBound(rect.left(), point.x(), rect.right()),
            qBound(rect.top(), point.y(), rect.bottom())};
}

QPoint knobAt(const QAbstractSlider *slider, int value)
{
    return {sim::sliderPosition(*slider, value), slider->height() / 2};
}

} // namespace

TouchScreen::TouchScreen(TestUnit &unit)
    : Host(PLUGIN_FILE)
    , m_unit(unit)
{
    showApplication();
    screen().show();
    if (!QTest::qWaitForWindowExposed(&screen()))
        qFatal("the screen does not show");
    // Settling first lets the lines of start-up arrive before the journal is cleared.
    settle();
    m_unit.clearJournal();
}

void TouchScreen::openTab(const QString &key)
{
    tap(key);
    m_unit.clearJournal();
}

QWidget *TouchScreen::newStage()
{
    hideApplication();
    screen().showApplication();
    auto *stage = new QWidget(&screen());
    stage->resize(screen().size());
    stage->show();
    return stage;
}

QAbstractSlider *TouchScreen::slider(const QString &placeholder)
{
    const QWidget *formSlider = find(placeholder);
    for (auto *slider : formSlider->parentWidget()->findChildren<settings::CustomSlider *>(
             QString(), Qt::FindDirectChildrenOnly)) {
        // The two are matched by equal geometry under the same parent, so the layout must be
        // settled.
        if (slider->geometry() == formSlider->geometry())
            return slider;
    }
    qFatal("no slider stands in place of %s", qPrintable(placeholder));
}

QString TouchScreen::text(const QString &name) { return find(name)->property("text").toString(); }

bool TouchScreen::shows(const QString &name)
{
    const auto widgets = screen().findChildren<QWidget *>();
    return std::any_of(widgets.begin(), widgets.end(), [&name](const QWidget *widget) {
        // Only the exact class name counts, with its namespace; a base class does not match.
        return widget->isVisible()
               && (widget->objectName() == name || widget->metaObject()->className() == name);
    });
}

void TouchScreen::tap(QWidget *widget)
{
    touch(widget);
    lift();
}

void TouchScreen::tapRow(const QString &list, int row)
{
    auto *view = find<QListView>(list);
    const QModelIndex index = view->model()->index(row, 0);
    // The row's rectangle depends on the scroll position, so scrolling comes first.
    view->scrollTo(index);
    touch(view->viewport(), {view->width() / 3, view->visualRect(index).center().y()});
    lift();
}

void TouchScreen::press(const QString &name)
{
    key(name)->click();
    settle();
}

void TouchScreen::drag(const QString &placeholder, int value)
{
    slide(placeholder, value);
    lift();
}

void TouchScreen::slide(const QString &placeholder, int value)
{
    QAbstractSlider *target = slider(placeholder);
    const QPoint goal = knobAt(target, value);
    // With the finger already down, the move goes on from where it is.
    if (!m_fingerDown) // Just far enough away for the move to count as a drag.
        touch(target, goal + QPoint(sim::DragThreshold, 0));
    moveTo(target, goal);
}

void TouchScreen::touch(QWidget *widget, QPoint point)
{
    // Scrolling moves the widget, so the point is mapped only afterwards.
    scrollIntoView(widget, point);
    m_finger = heldWithin(screen().rect(), widget->mapTo(&screen(), point));
    m_fingerDown = true;
    QTest::mousePress(screen().windowHandle(), Qt::LeftButton, {}, m_finger);
}

void TouchScreen::moveTo(const QWidget *widget, QPoint point)
{
    // The distance is taken from the held position, which may have been clamped at the screen's
    // edge.
    moveBy(widget->mapTo(&screen(), point) - m_finger);
}

void TouchScreen::moveBy(QPoint distance)
{
    m_finger = heldWithin(screen().rect(), m_finger + distance);
    QTest::mouseMove(screen().windowHandle(), m_finger);
}

void TouchScreen::lift()
{
    m_fingerDown = false;
    // The release is stamped 200 ms later, so the finger seems to have rested.
    QTest::lastMouseTimestamp += RestMs;
    QTest::mouseRelease(screen().windowHandle(), Qt::LeftButton, {}, m_finger);
    settle();
}

void TouchScreen::back()
{
    Host::back();
    settle();
}

void TouchScreen::settle()
{
    QCoreApplication::processEvents();
    // Outside an event loop, processEvents() can leave objects given to deleteLater() alive, so
    // their deletion is sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
