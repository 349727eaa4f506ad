#pragma once

#include "simulator/host/host.h"
#include "tests/support/testunit.h"

#include <QAbstractButton>
#include <QAbstractSlider>

/// The real plug-in on the simulator's screen, and a finger. Touches go to the window, so a label
/// that lies over a key is found out. Widgets go by their object names; asking for one that is not
/// there ends the test program.
class TouchScreen : public sim::Host
{
public:
    /// Shows the application and clears the journal.
    explicit TouchScreen(TestUnit &unit);

    /// Taps a tab's key and clears the journal.
    void openTab(const QString &key);
    /// Shows a widget in place of the application and clears the journal. The screen owns it.
    template <typename Page, typename... Arguments>
    Page *openAlone(Arguments... arguments)
    {
        auto *page = new Page(newStage(), arguments...);
        page->show();
        settle();
        m_unit.clearJournal();
        return page;
    }

    /// The widget on a page that is shown. The widget itself may be hidden.
    template <typename Widget = QWidget>
    Widget *find(const QString &name)
    {
        auto *widget = qobject_cast<Widget *>(findOnShownPage(name));
        if (!widget)
            qFatal("no such widget on a shown page: %s", qPrintable(name));
        return widget;
    }
    QAbstractButton *key(const QString &name) { return find<QAbstractButton>(name); }
    /// The host's slider that stands in place of a form's.
    QAbstractSlider *slider(const QString &placeholder);
    /// The text of a label or key.
    QString text(const QString &name);
    /// Whether a widget is visible that has this object name, or is of this class.
    bool shows(const QString &name);

    /// Scrolls the widget into view and taps its middle.
    void tap(const QString &name) { tap(find(name)); }
    void tap(QWidget *widget);
    void tapRow(const QString &list, int row);
    /// Clicks a key that no finger can reach.
    void press(const QString &name);
    /// Drags a slider to a value, in one move, and lifts the finger.
    void drag(const QString &placeholder, int value);
    /// Holds a slider and moves it to a value. The finger stays down.
    void slide(const QString &placeholder, int value);

    // The parts of a touch. Points are in the widget's own coordinates.
    void touch(QWidget *widget) { touch(widget, widget->rect().center()); }
    void touch(QWidget *widget, QPoint point);
    void moveTo(const QWidget *widget, QPoint point);
    void moveBy(QPoint distance);
    /// After resting long enough for no list to glide.
    void lift();
    bool isTouched() const { return m_fingerDown; }

    /// The host's back key.
    void back();
    /// Delivers what has been posted.
    static void settle();

private:
    QWidget *newStage();

    TestUnit &m_unit;
    QPoint m_finger;
    bool m_fingerDown = false;
};
