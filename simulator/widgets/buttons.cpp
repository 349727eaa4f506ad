/*
 * Turns the touches of a QPushButton into short clicks, long presses and repeats, and paints the
 * buttons that are made of pictures. One timer runs while the key is down; its first timeout marks
 * the touch as held, and that mark later keeps the click from counting as short.
 */
#include "platform/buttons.h"

#include "simulator/widgets/painting.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace cm {
namespace {

constexpr int LongPressMs = 600;
constexpr int RepeatMs = 150;

} // namespace

struct PushButton::Private {
    QTimer timer;
    bool held = false; ///< This touch has been reported as a long press.
};

PushButton::PushButton(QPushButton *key, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    key->installEventFilter(this);
    d->timer.setTimerType(Qt::PreciseTimer);

    // A key is also pressed by a finger that slides back onto it, and by click() without any.
    connect(key, &QPushButton::pressed, this, [this] {
        // With no mouse button down this is click(), which sends no press event to clear the mark.
        // A finger that slides back keeps it, so a touch that was long does not end as a short
        // click.
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            d->held = false;
        d->timer.start(LongPressMs);
    });
    connect(key, &QPushButton::released, &d->timer, &QTimer::stop); // Also when it is disabled.
    connect(key, &QObject::destroyed, &d->timer, &QTimer::stop);
    connect(key, &QPushButton::clicked, this, [this] {
        if (!std::exchange(d->held, false))
            emit shortClicked();
    });
    connect(&d->timer, &QTimer::timeout, this, [this] {
        // A key held down reports a long press at 600 ms and repeats at 750, 900 and so on. The
        // next press sets the longer time again.
        d->timer.setInterval(RepeatMs);
        if (std::exchange(d->held, true))
            emit longPressedRepeat();
        else
            emit longPressed();
    });
}

PushButton::~PushButton() = default;

bool PushButton::eventFilter(QObject *watched, QEvent *event)
{
    // The second press of a quick pair arrives as a double click. The mark may be left over from a
    // finger that lifted outside the key, where no click clears it.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        d->held = false;
    if (event->type() == QEvent::Hide && d->timer.isActive()) {
        d->timer.stop();
        if (auto *key = qobject_cast<QPushButton *>(watched)) // Unless it is being destroyed.
            key->setDown(false);
    }
    return false;
}

CommBaseButton::CommBaseButton(QWidget *parent)
    : QAbstractButton(parent)
{
    connect(this, &QAbstractButton::clicked, this, [this] { emit clicked(0); });
}

void CommBaseButton::setImageDir(const QString &normal, const QString &pressed,
                                 const QString &disabled)
{
    QIcon pictures;
    pictures.addPixmap(QPixmap(normal), QIcon::Normal);
    // QIcon has no mode for a pressed key, so Selected holds that picture.
    pictures.addPixmap(QPixmap(pressed), QIcon::Selected);
    pictures.addPixmap(QPixmap(disabled), QIcon::Disabled);
    setIcon(pictures);
}

void CommBaseButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), sim::keyPicture(*this));
}

IconButton::IconButton(QWidget *parent, int /*type*/)
    : CommBaseButton(parent)
{}

TextButton::TextButton(QWidget *parent)
    : CommBaseButton(parent)
{}

void TextButton::autoFontStretch() { setFont(sim::fittedFont(*this)); }

void TextButton::paintEvent(QPaintEvent *event)
{
    // The picture goes first, or it would cover the text. Its painter is gone when the call
    // returns, as a widget takes only one painter at a time.
    CommBaseButton::paintEvent(event);
    QPainter painter(this);
    sim::drawKeyText(painter, *this);
}

} // namespace cm
