/*
 * Drives the platform's widgets and touch helpers with simulated mouse events, then checks the
 * signals they send, the scroll positions they reach and the pixels they paint. A typical test
 * builds its own Screen, adds widgets, opens the window and then presses, slides and lifts a
 * single finger, whose position the Screen remembers between calls. Pictures are taken from the
 * window as a whole, so they include whatever lies over or under a widget. Helpers created on the
 * stack after the Screen are destroyed before it, and so before the widgets they watch.
 */
#include "platform/buttons.h"
#include "platform/labels.h"
#include "platform/panels.h"
#include "platform/scrolling.h"
#include "platform/slider.h"
#include "platform/theme.h"
#include "simulator/widgets/look.h"
#include "simulator/widgets/slidertrack.h"
#include "tests/support/main.h"

#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTextEdit>

#include <climits>
#include <utility>

using settings::CustomSlider;

namespace {

// Shows through wherever the widgets leave their background unpainted, which is how the tests
// recognise transparency.
const QColor Wallpaper(Qt::darkMagenta);
// Outlasts the delay of a long press, so if none is reported after this wait, the hold was really
// cancelled.
constexpr int LongerThanAHoldMs = 800;
// Gives a glide, a key repeat or a moving text time to show itself when the test expects that
// nothing happens.
constexpr int SeveralFramesMs = 250;

/// A window, and a finger whose touches go through it as real ones do.
class Screen : public QWidget
{
public:
    Screen() { resize(1024, 600); }

    template <typename Widget>
    Widget *add(const QRect &rect, QWidget *parent = nullptr)
    {
        // Shown explicitly because a child added to a window that is already open stays hidden
        // until then.
        auto *widget = new Widget(parent ? parent : this);
        widget->setGeometry(rect);
        widget->show();
        return widget;
    }

    /// Shows 400 of its 1000 pixels.
    QScrollArea *addArea()
    {
        auto *area = add<QScrollArea>({0, 55, 600, 400});
        auto *contents = new QWidget;
        contents->resize(500, 1000);
        area->setWidget(contents);
        return area;
    }

    void open()
    {
        show();
        QVERIFY(QTest::qWaitForWindowExposed(this));
    }

    void press(const QWidget *widget) { press(widget, widget->rect().center()); }
    void press(const QWidget *widget, QPoint point)
    {
        // The finger is kept in window coordinates, so the widget must lie inside this window. The
        // window handle exists only once the window has been created, so call open() before any
        // touch.
        m_finger = widget->mapTo(this, point);
        QTest::mousePress(windowHandle(), Qt::LeftButton, {}, m_finger);
    }
    void slide(int dx, int dy, int milliseconds = 1)
    {
        // Moves are relative to the last position and may carry the finger outside the widget it
        // pressed.
        m_finger += QPoint(dx, dy);
        QTest::mouseMove(windowHandle(), m_finger, milliseconds);
    }
    // The rest comes before the release, with the finger still down and not moving.
    void lift(int restMs = 1)
    {
        QTest::mouseRelease(windowHandle(), Qt::LeftButton, {}, m_finger, restMs);
    }
    void tap(const QWidget *widget)
    {
        press(widget);
        lift();
    }

    QColor colorAt(const QWidget *widget, QPoint point)
    {
        // Samples the window at that place, so a widget stacked above the given one supplies the
        // colour.
        return grab().toImage().pixelColor(widget->mapTo(this, point));
    }
    // The geometry is relative to the parent, so this suits only widgets placed directly on the
    // Screen. Grabbing renders the widgets itself and works before open() too.
    QImage imageOf(const QWidget *widget) { return grab(widget->geometry()).toImage(); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Wallpaper); }

private:
    QPoint m_finger;
};

// The default size is that of the keys in the picture tests, so the result can be compared with
// imageOf() for a whole key.
QPixmap plain(const QColor &color, QSize size = {599, 89})
{
    QPixmap picture(size);
    picture.fill(color);
    return picture;
}

// The point is in the slider's own coordinates, as press() and colorAt() expect. Set the range
// first, since the place of a value depends on it.
QPoint knobAt(const CustomSlider &slider, int value)
{
    return {sim::sliderPosition(slider, value), slider.height() / 2};
}

/// What a slider reports, in order.
struct SliderLog : QObject {
    explicit SliderLog(CustomSlider *slider)
    {
        // Passing this as the context ends the connection when the log is destroyed, which happens
        // before the slider goes.
        connect(slider, &CustomSlider::valChanged, this,
                [this](int value) { lines << QString("changed %1").arg(value); });
        connect(slider, &CustomSlider::valSave, this,
                [this](int value) { lines << QString("saved %1").arg(value); });
    }
    // Empties the log as it reads it, so each check sees only what was reported since the previous
    // one.
    QString take() { return std::exchange(lines, {}).join(", "); }

    QStringList lines;
};

} // namespace

class WidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void pointIsAPixel() { QCOMPARE(QFontInfo(QApplication::font()).pixelSize(), 22); }

    void keyShowsThePictureOfItsState_data()
    {
        QTest::addColumn<QString>("styleSheet");
        QTest::newRow("plain") << "";
        // A style sheet makes Qt put its own style sheet style in front of the application's
        // style, and the key has to look the same through it.
        QTest::newRow("style sheet") << "QPushButton:disabled { color: gray; }";
    }
    void keyShowsThePictureOfItsState()
    {
        QFETCH(QString, styleSheet);
        Screen screen;
        auto *key = screen.add<QPushButton>({0, 0, 599, 89});
        QIcon icon(plain(Qt::red));
        icon.addPixmap(plain(Qt::green), QIcon::Selected);
        icon.addPixmap(plain(Qt::blue), QIcon::Active, QIcon::On);
        icon.addPixmap(plain(Qt::yellow), QIcon::Disabled);
        key->setIcon(icon);
        // The icon size is wider and one pixel lower than the key, yet the picture has to cover
        // the key's 599 by 89 pixels exactly.
        key->setIconSize({704, 88});
        key->setCheckable(true);
        key->setStyleSheet(styleSheet);
        screen.open();
        const auto shows = [&](const QColor &color) {
            return screen.imageOf(key) == plain(color).toImage();
        };

        QVERIFY(shows(Qt::red));
        // A checkable key toggles on release. While pressed it is still unchecked and shows the
        // Selected picture; after the lift it is checked and focused, which calls for the Active,
        // On picture.
        screen.press(key);
        QVERIFY(shows(Qt::green));
        screen.lift();
        QVERIFY(key->hasFocus());
        QVERIFY(shows(Qt::blue));
        key->setEnabled(false);
        QVERIFY(shows(Qt::yellow));
    }

    void keyLeavesItsTextToALabelOverIt()
    {
        Screen screen;
        auto *key = screen.add<QPushButton>({0, 0, 599, 89});
        auto *caption = screen.add<QLabel>({0, 12, 331, 64});
        caption->setText("Europe");
        const QImage captionAlone = screen.imageOf(key);

        // Text set on the key must leave no trace while the label covers it.
        key->setText("Europa");
        QCOMPARE(screen.imageOf(key), captionAlone);
        caption->hide();
        // With the label gone the key has to draw its text itself; bare wallpaper would mean the
        // text was lost.
        QVERIFY(screen.imageOf(key) != plain(Wallpaper).toImage());
    }

    void onlyPagesFillTheirBackground()
    {
        Screen screen;
        const QRect rect(0, 55, 600, 400);
        // QScrollArea turns on background filling for the contents it is given, so the area is a
        // real candidate for painting over the wallpaper. Its scroll bar is switched off because
        // that would be drawn legitimately.
        screen.addArea()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        screen.add<QListView>(rect);
        screen.add<QTextEdit>(rect)->setEnabled(false);
        screen.add<QFrame>(rect)->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        auto *label = screen.add<QLabel>(rect);
        label->setAutoFillBackground(true);
        screen.open();
        QCOMPARE(screen.imageOf(label), plain(Wallpaper, rect.size()).toImage());

        // A plain widget that asks for a filled background is the exception. It is added last and
        // so lies on top, where sampling at the label's corner finds it.
        screen.add<QWidget>(rect)->setAutoFillBackground(true);
        QCOMPARE(screen.colorAt(label, {}), sim::color::Background);
    }

    void scrollBarStandsBesideItsArea()
    {
        const QRect place(641, 149, 16, 277);
        Screen screen;
        QScrollArea *area = screen.addArea();
        auto *bar = new cm::ScrollBar(&screen, place, 0);
        area->setVerticalScrollBar(bar);
        // setVerticalScrollBar() moves the bar into the area, so it has to be handed back to the
        // window afterwards to stand outside the area.
        bar->setParent(&screen);
        cm::ScrollManage manager(area, true, false);
        // The target is limited to the scroll range: 1000 pixels of contents less 400 visible
        // leave 600, which must hold even before the window is shown.
        manager.scrollToPos({0, 5000}, false);
        QCOMPARE(bar->value(), 600);
        screen.open();

        QCOMPARE(bar->geometry(), place);
        QCOMPARE(area->widget()->y(), -600);
        // At the end of the range the handle is at the bottom, so y 20 shows the bare track and y
        // 260 the handle. At x 1 the wallpaper remains, as the bar paints a strip narrower than
        // its 16 pixels.
        QCOMPARE(screen.colorAt(bar, {8, 20}), sim::color::Track);
        QCOMPARE(screen.colorAt(bar, {8, 260}), sim::color::Secondary);
        QCOMPARE(screen.colorAt(bar, {1, 260}), Wallpaper);
        // Contents of 100 pixels fit into the area, so there is nothing to scroll and the handle
        // disappears.
        area->widget()->resize(500, 100);
        QCOMPARE(screen.colorAt(bar, {8, 260}), sim::color::Track);

        // The manager outlives its area here, and neither a scroll request nor a touch may reach
        // for the deleted widget.
        delete area;
        manager.scrollToPos({}, false);
        screen.tap(&screen);
    }

    void textScrollBarKeepsThePlaceItWasGiven()
    {
        const QRect place(925, 126, 50, 447);
        Screen screen;
        auto *bar = new cm::ZemScrollBar(&screen);
        bar->setGeometry(place);
        screen.add<QTextEdit>({63, 115, 840, 440})->setVerticalScrollBar(bar);
        // Taken back from the text edit, whose layout would otherwise decide where the bar goes.
        // The edit is empty, so the bar must stay visible even with nothing to scroll.
        bar->setParent(&screen);
        screen.open();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->geometry(), place);
    }

    void dragScrollsWithoutFiringTheKey()
    {
        Screen screen;
        QScrollArea *area = screen.addArea();
        cm::ScrollManage manager(area, false, false);
        screen.open();
        // The key is added after the manager was created, so drags must also work from children
        // that arrive later.
        auto *key = screen.add<QPushButton>({0, 250, 500, 89}, area->widget());
        cm::PushButton button(key, nullptr);
        QSignalSpy clicks(&button, &cm::PushButton::shortClicked);
        QSignalSpy holds(&button, &cm::PushButton::longPressed);

        screen.press(key);
        QVERIFY(key->isDown());
        // Once the finger has moved 30 pixels the touch belongs to the area: the key is released
        // at once, and neither the wait nor the lift may produce a click or a long press.
        screen.slide(0, -30);
        QVERIFY(!key->isDown());
        QTest::qWait(LongerThanAHoldMs);
        screen.lift();
        QCOMPARE(area->verticalScrollBar()->value(), 30);
        QCOMPARE(clicks.size() + holds.size(), 0);

        screen.press(key);
        // A movement this small still counts as a tap. It must not scroll either, or the final
        // position would not be 30 + 50 = 80.
        screen.slide(2, 3);
        screen.lift();
        QCOMPARE(clicks.size(), 1);

        // A disabled key reports nothing, but a drag that starts on it still has to scroll the
        // area.
        key->setEnabled(false);
        screen.press(key);
        screen.slide(0, -50);
        screen.lift();
        QCOMPARE(area->verticalScrollBar()->value(), 80);
    }

    void flickGlidesUnlessTheFingerRested()
    {
        Screen screen;
        QScrollArea *area = screen.addArea();
        cm::ScrollManage manager(area, false, false);
        const QScrollBar *bar = area->verticalScrollBar();
        screen.open();
        const auto flick = [&](int restMs) {
            screen.press(area);
            screen.slide(0, -50, 40);
            screen.lift(restMs);
        };

        // The finger stops for 200 ms before lifting, so the area stays at the 50 pixels it was
        // dragged.
        flick(200);
        QTest::qWait(SeveralFramesMs);
        QCOMPARE(bar->value(), 50);
        // Lifting at once keeps the speed: the drag itself reaches 50 + 50 = 100, and anything
        // beyond that is glide.
        flick(1);
        QTRY_VERIFY(bar->value() > 100);
        // A direct jump has to end the glide as well, or the area would drift away from 0 during
        // the wait.
        manager.scrollToPos({}, false);
        QTest::qWait(SeveralFramesMs);
        QCOMPARE(bar->value(), 0);
    }

    void sliderSharesTouchesWithItsArea()
    {
        Screen screen;
        QScrollArea *area = screen.addArea();
        cm::ScrollManage manager(area, false, false);
        auto *slider = new CustomSlider(area->widget(), {100, 200, 310, 64}, 3);
        SliderLog log(slider);
        slider->setRange(0, 10);
        // Setting a value from code is silent; the first check of the log would otherwise find
        // this 2.
        slider->setValue(2);
        screen.open();

        screen.press(slider, knobAt(*slider, 8));
        // The first clear movement decides who owns the touch. Here it is mostly vertical, so the
        // area scrolls 40 pixels, and the later sideways movement no longer reaches the slider.
        screen.slide(12, -40);
        screen.slide(60, 0);
        screen.lift();
        QCOMPARE(log.take(), "");
        QCOMPARE(area->verticalScrollBar()->value(), 40);

        screen.press(slider, knobAt(*slider, 2));
        // A sideways start gives the touch to the slider. From 2, 46 pixels lead to 4, the
        // vertical part changes nothing, and the last move runs past the end and stops at 10. The
        // value is saved once, on lifting.
        screen.slide(46, 0);
        screen.slide(0, -100);
        screen.slide(400, 0);
        screen.lift();
        QCOMPARE(log.take(), "changed 4, changed 10, saved 10");
        QCOMPARE(area->verticalScrollBar()->value(), 40);

        // A tap without movement also sets the value and saves it.
        screen.press(slider, knobAt(*slider, 7));
        screen.lift();
        QCOMPARE(log.take(), "changed 7, saved 7");
    }

    void sliderSavesADragThatIsCutShort()
    {
        Screen screen;
        auto *slider = new CustomSlider(&screen, {0, 0, 310, 64}, 0);
        SliderLog log(slider);
        screen.open();
        for (const auto setUsable : {&QWidget::setEnabled, &QWidget::setVisible}) {
            // In the second round this goes from 99 back to 0 and must not be reported.
            slider->setValue(0);
            screen.press(slider);
            // Disabling or hiding the slider in mid-drag has to save the 99 reached so far. The
            // touch is over from then on, even though the slider is usable again at once, so
            // moving back changes nothing.
            screen.slide(300, 0);
            (slider->*setUsable)(false);
            (slider->*setUsable)(true);
            screen.slide(-300, 0);
            screen.lift();
            QCOMPARE(log.take(), "changed 99, saved 99");
        }
    }

    void sliderCopesWithAnyRange()
    {
        Screen screen;
        auto *slider = new CustomSlider(&screen, {0, 0, 310, 64}, 3);
        screen.open();
        // A range of one value has no width to divide by, the full int range has a span of
        // 4294967295 that overflows int, and the last one lies entirely below zero.
        for (const auto &[low, high] : {std::pair(5, 5), {INT_MIN, INT_MAX}, {-9, -3}}) {
            slider->setRange(low, high);
            screen.press(slider);
            screen.slide(400, 0);
            QCOMPARE(slider->value(), high);
            // From the centre at x 154, 400 right and 550 left end at x 4, close enough to the
            // left end to give the lowest value.
            screen.slide(-550, 0);
            screen.lift();
            QCOMPARE(slider->value(), low);
            QCOMPARE(screen.colorAt(slider, knobAt(*slider, low)), sim::color::Text);
        }
    }

    void listReportsTapsButNotDrags()
    {
        // Splitting leaves an empty string after the last space, so the model has 51 rows, enough
        // to overflow the 300 pixels.
        QStringListModel model(QString("row ").repeated(50).split(' '));
        Screen screen;
        auto *list = screen.add<QListView>({0, 0, 500, 300});
        auto *scroller = new cm::ListviewScroller(list, &screen);
        QSignalSpy clicks(scroller, &cm::ListviewScroller::clicked);
        screen.open();
        // A tap on a list without a model must be harmless and report nothing. The model comes
        // only after the scroller, which therefore has to cope with a new selection model.
        screen.tap(list);
        list->setModel(&model);
        const QModelIndex row = model.index(5);

        screen.press(list, list->visualRect(row).center());
        QVERIFY(list->selectionModel()->isSelected(row));
        // The press selected the row; turning into a drag takes the selection back and scrolls by
        // pixels, not by rows.
        screen.slide(0, -40);
        QVERIFY(!list->selectionModel()->hasSelection());
        screen.lift();
        QCOMPARE(list->verticalScrollBar()->value(), 40);
        QCOMPARE(clicks.size(), 0);

        screen.press(list, list->visualRect(row).center());
        screen.lift();
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks[0][0].toModelIndex(), row);
        QVERIFY(!list->selectionModel()->hasSelection());

        // The receiver empties the model and hides the list while the signal is still being
        // delivered, so the scroller cannot rely on the row or the list's state afterwards.
        connect(scroller, &cm::ListviewScroller::clicked, list, [&] {
            model.setStringList({});
            list->hide();
        });
        screen.tap(list);
        QCOMPARE(clicks.size(), 2);
    }

    void heldKeyRepeatsUntilItIsLost_data()
    {
        QTest::addColumn<QString>("loss");
        for (const char *loss : {"lifted", "disabled", "hidden"})
            QTest::newRow(loss) << loss;
    }
    void heldKeyRepeatsUntilItIsLost()
    {
        QFETCH(QString, loss);
        Screen screen;
        auto *key = screen.add<QPushButton>({0, 0, 80, 80});
        cm::PushButton button(key, nullptr);
        QSignalSpy clicks(&button, &cm::PushButton::shortClicked);
        QSignalSpy holds(&button, &cm::PushButton::longPressed);
        QSignalSpy repeats(&button, &cm::PushButton::longPressedRepeat);
        screen.open();

        screen.press(key);
        QTRY_VERIFY(repeats.size() >= 2);
        // Only repeats that arrive after the loss count from here on.
        repeats.clear();
        key->setDisabled(loss == "disabled");
        key->setHidden(loss == "hidden");
        if (loss == "lifted")
            screen.lift();
        QTest::qWait(SeveralFramesMs);
        // For a disabled or hidden key the finger is still down during the wait, and its late lift
        // must not become a click.
        if (loss != "lifted")
            screen.lift();
        // The long press is reported once however many repeats follow, and a hold never ends in a
        // click.
        QCOMPARE(holds.size(), 1);
        QCOMPARE(repeats.size() + clicks.size(), 0);

        key->setEnabled(true);
        // The lost press must leave nothing behind that would swallow the next click.
        key->click();
        QCOMPARE(clicks.size(), 1);
    }

    void captionFollowsItsKeyAndNotItself()
    {
        Screen screen;
        auto *key = new QPushButton(&screen);
        auto *caption = new QLabel(&screen);
        new cm::ColorControlNoOutLine(key, caption, "ColorGroup8");
        for (const bool enabled : {false, true}) {
            key->setEnabled(enabled);
            // The label gets the opposite state of the key, so a colour taken from the label's own
            // state would be wrong in both rounds.
            caption->setEnabled(!enabled);
            QCOMPARE(caption->palette().color(QPalette::WindowText),
                     enabled ? sim::color::Text : sim::color::Disabled);
        }
    }

    void searchBarReportsEachInitialOnce()
    {
        Screen screen;
        auto *bar = new cm::ZemSearchBar(&screen, 0);
        QString initials;
        connect(bar, &cm::ZemSearchBar::selectValue, [&](const QString &one) { initials += one; });
        screen.open();

        screen.press(bar, {5, 1});
        // Steps of 5 pixels keep the finger on the same initial for several moves and carry it
        // more than 50 pixels past the lower end, where the last initial must not be reported
        // again.
        for (int y = 0; y < bar->height() + 50; y += 5)
            screen.slide(0, 5);
        screen.lift();
        QCOMPARE(initials, "ABCDEFGHIJKLMNOPQRSTUVWXYZ#");
    }

    void onlyALongTextMoves()
    {
        Screen screen;
        auto *label = screen.add<ScrollLabel>({0, 0, 150, 40});
        (new SLabelManager(&screen))->addLabel(label);
        label->setText("Short");
        screen.open();
        QImage before = screen.imageOf(label);
        QTest::qWait(SeveralFramesMs);
        QCOMPARE(screen.imageOf(label), before);

        // This text is wider than the 150 pixels of the label, so the picture has to change
        // without any touch.
        label->setText("Far too long to be seen at once");
        before = screen.imageOf(label);
        QTRY_VERIFY(screen.imageOf(label) != before);
    }

    void popupTakesEveryTouchUntilItEnds()
    {
        Screen screen;
        auto *key = screen.add<cm::TextButton>({0, 0, 80, 80});
        QSignalSpy clicks(key, &cm::CommBaseButton::clicked);
        auto *popup = new cm::bPopup(&screen);
        QSignalSpy answers(popup, &cm::bPopup::btnClicked);
        popup->setTitleText("Switch Wi-Fi off?", true);
        popup->setBtnText({"Yes", "No"});
        // The popup is reused from inside its own signal: without buttons it can end only through
        // the timeout of 50 ms.
        connect(popup, &cm::bPopup::btnClicked, popup, [popup] {
            popup->hide();
            popup->setBtnText({});
            popup->setTimeout(50);
            popup->show();
        });
        screen.open();

        // The popup covers the key, so this tap must be lost. The single click counted at the end
        // then comes from the tap after the popup has closed.
        screen.tap(key);
        screen.tap(popup->findChild<QAbstractButton *>("popup_button_1"));
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers[0][0].toInt(), 1);
        QTRY_VERIFY(popup->isHidden());
        screen.tap(key);
        QCOMPARE(clicks.size(), 1);
    }
};

TEST_MAIN(WidgetsTest)

#include "widgetstest.moc"
