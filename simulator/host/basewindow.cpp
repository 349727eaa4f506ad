/*
 * Holds a window's main widget and attributes, and passes showing and hiding on to the widget. The
 * window deletes the widget with itself unless something else did so first. The QPointer is null
 * in that case, which is why it is tested before use.
 */
#include "platform/application.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace cm {

struct BaseWindow::Private {
    QPointer<QWidget> mainWidget; // The screen that it is placed on may delete it too.
    QVariantMap attributes;
};

BaseWindow::BaseWindow(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{}

BaseWindow::~BaseWindow()
{
    if (!d->mainWidget)
        return;
    d->mainWidget->disconnect(this); // The slots of the derived window are gone already.
    delete d->mainWidget;
}

void BaseWindow::onCreate() {}
void BaseWindow::onDestroy() {}

void BaseWindow::onShow()
{
    if (d->mainWidget)
        d->mainWidget->show();
}

void BaseWindow::onShow(const QByteArray &) { onShow(); }

void BaseWindow::onHide()
{
    if (d->mainWidget)
        d->mainWidget->hide();
}

void BaseWindow::onHide(const QByteArray &) { onHide(); }

QVariantMap BaseWindow::attribute() { return d->attributes; }

QWidget *BaseWindow::mainWidget() { return d->mainWidget; }

// Numbers become text keys: attribute 7 is stored under "7", so it cannot clash with "resident".
void BaseWindow::setWindowAttribute(int attribute, QVariant value, bool)
{
    d->attributes[QString::number(attribute)] = std::move(value);
}

void BaseWindow::setResident(bool resident) { d->attributes["resident"] = resident; }

// The destructor deletes the widget that was set last; one set earlier is only let go.
void BaseWindow::setMainWidget(QWidget *widget, int) { d->mainWidget = widget; }

void BaseWindow::postEvent(QEvent *event)
{
    // The event goes to the application object, not to this window. Qt deletes it after delivery,
    // so it must come from the heap.
    QCoreApplication::postEvent(QCoreApplication::instance(), event);
}

void BaseWindow::deleteDelay() { deleteLater(); }

} // namespace cm
