/*
 * Shows a column of initials and reports the one under the finger. Press and move share one path,
 * which stores the touched index, repaints and emits selectValue(); release and hiding clear the
 * index again.
 */
#include "platform/scrolling.h"

#include "simulator/widgets/look.h"
#include "simulator/widgets/painting.h"

#include <QMouseEvent>
#include <QPainter>

#include <string_view>

namespace cm {
namespace {

constexpr std::string_view Initials = "ABCDEFGHIJKLMNOPQRSTUVWXYZ#";
constexpr int InitialCount = Initials.size();
constexpr int NoInitial = -1;
constexpr QSize Cell{40, 16};
constexpr int FontSize = 14;

QString initial(int index) { return QChar::fromLatin1(Initials[index]); }

} // namespace

struct ZemSearchBar::Private {
    int touched = NoInitial;
};

ZemSearchBar::ZemSearchBar(QWidget *parent, int /*type*/)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    // The 27 initials at 16 pixels each make a height of 432, so a position divided by the cell
    // height is an index.
    setFixedSize(Cell.width(), Cell.height() * InitialCount);
    setFont(QFont(font().family(), FontSize));
}

ZemSearchBar::~ZemSearchBar() = default;

void ZemSearchBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (int index = 0; index < InitialCount; ++index) {
        const QRect cell(QPoint(0, index * Cell.height()), Cell);
        const bool touched = index == d->touched;
        if (touched)
            sim::fillPill(painter, cell, sim::color::Accent);
        painter.setPen(touched ? sim::color::Text : sim::color::Secondary);
        painter.drawText(cell, Qt::AlignCenter, initial(index));
    }
}

void ZemSearchBar::mousePressEvent(QMouseEvent *event) { mouseMoveEvent(event); }

void ZemSearchBar::mouseMoveEvent(QMouseEvent *event)
{
    // A finger that slides off an end holds on to the last initial there: y = 440 gives 27, which
    // is cut to 26.
    const int index = qBound(0, event->y() / Cell.height(), InitialCount - 1);
    // Moving within a cell reports nothing new.
    if (index == d->touched)
        return;
    d->touched = index;
    update();
    emit selectValue(initial(index));
}

void ZemSearchBar::mouseReleaseEvent(QMouseEvent *)
{
    // Once this is cleared, touching the same initial again reports it again.
    d->touched = NoInitial;
    update();
}

void ZemSearchBar::hideEvent(QHideEvent *) { d->touched = NoInitial; }

} // namespace cm
