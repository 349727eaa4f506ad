/*
 * Paints a label with a text of its own, a label whose overlong text runs round like a marquee,
 * and a turning ring for waiting. A ScrollLabel moves only after SLabelManager::addLabel() has
 * marked it; then painting and timer drive each other, as a paint starts the single shot, which
 * shifts the offset and asks for another paint. Waiting instead runs a repeating timer from show
 * to hide, and its painting only reads the angle.
 */
#include "platform/labels.h"

#include "simulator/widgets/look.h"

#include <QPainter>
#include <QTimer>

namespace {

constexpr int FrameMs = 33;

constexpr int MarqueeStep = 2;
constexpr int MarqueeGap = 80; ///< Between the end of a moving text and its next beginning.

/// Where the wallpaper page puts a widget of this size, its middle is the page's.
constexpr QSize WaitingSize{800, 400};
constexpr int SpinnerDiameter = 56;
constexpr int SpinnerThickness = 5;
constexpr QRect SpinnerRect{(WaitingSize.width() - SpinnerDiameter) / 2,
                            (WaitingSize.height() - SpinnerDiameter) / 2, SpinnerDiameter,
                            SpinnerDiameter};
constexpr int Degree = 16; ///< In the unit of QPainter::drawArc().
constexpr int SpinnerArc = 100 * Degree;
constexpr int SpinnerStep = 12 * Degree;
constexpr int FullTurn = 360 * Degree;

} // namespace

QLabel2::QLabel2(QWidget *parent)
    : QLabel(parent)
{}

// QLabel's own painting is left out, so only m_text appears, placed by the label's alignment, word
// wrap and contents margins.
void QLabel2::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawText(contentsRect(), int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0),
                     m_text);
}

/// Each painting of a moving text asks for the next, so an unseen label comes to rest by itself.
struct ScrollLabel::Private {
    bool moves = false;
    QString shownText;
    int offset = 0;
    QTimer nextFrame;
};

ScrollLabel::ScrollLabel(QWidget *parent)
    : QLabel(parent)
    , d(std::make_unique<Private>())
{
    setTextFormat(Qt::PlainText);
    d->nextFrame.setSingleShot(true);
    connect(&d->nextFrame, &QTimer::timeout, this, [this] {
        d->offset += MarqueeStep;
        update();
    });
}

ScrollLabel::~ScrollLabel() = default;

void ScrollLabel::paintEvent(QPaintEvent *event)
{
    const int textWidth = fontMetrics().horizontalAdvance(text());
    if (!d->moves || textWidth <= contentsRect().width()) {
        QLabel::paintEvent(event);
        return;
    }
    // One period is the text and its gap. For a text 300 wide it is 380, and an offset of 380
    // wraps to 0 without a jump, for the second copy has just reached the place of the first. A
    // new text starts from its beginning.
    const int period = textWidth + MarqueeGap;
    d->offset = d->shownText == text() ? d->offset % period : 0;
    d->shownText = text();

    QPainter painter(this);
    const int flags = int(alignment() & Qt::AlignVertical_Mask) | Qt::TextSingleLine;
    for (const int x : {-d->offset, period - d->offset})
        painter.drawText(QRect(x, 0, period, height()), flags, text());
    if (!d->nextFrame.isActive())
        d->nextFrame.start(FrameMs);
}

void ScrollLabel::hideEvent(QHideEvent *)
{
    d->nextFrame.stop();
    d->offset = 0;
}

SLabelManager::SLabelManager(QObject *parent)
    : QObject(parent)
{}

void SLabelManager::addLabel(ScrollLabel *label)
{
    label->d->moves = true;
    label->update();
}

struct Waiting::Private {
    int angle = 0;
    QTimer frames;
};

Waiting::Waiting(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    setFixedSize(WaitingSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&d->frames, &QTimer::timeout, this, [this] {
        // Angles of drawArc() grow counter-clockwise, so this turns clockwise. The remainder keeps
        // its sign and the angle stays between -FullTurn and 0. Thirty steps of 12 degrees make a
        // turn in about a second.
        d->angle = (d->angle - SpinnerStep) % FullTurn;
        update(SpinnerRect);
    });
}

Waiting::~Waiting() = default;

void Waiting::paintEvent(QPaintEvent *)
{
    // A pen straddles its outline. The inset keeps the whole stroke within SpinnerRect, the only
    // part that the timer repaints.
    const QRect ring = SpinnerRect - (QMargins() + SpinnerThickness);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(sim::color::Track, SpinnerThickness));
    painter.drawEllipse(ring);
    painter.setPen(QPen(sim::color::Accent, SpinnerThickness, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, d->angle, SpinnerArc);
}

void Waiting::showEvent(QShowEvent *) { d->frames.start(FrameMs); }

void Waiting::hideEvent(QHideEvent *) { d->frames.stop(); }
