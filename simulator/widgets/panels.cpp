/*
 * Builds a modal-looking popup, a settings page with a title and a back key, and a grid that lets
 * touches through. The popup veils its parent and centres a card on it; each change of title or
 * captions, and each showing, runs through arrange(), which places the title and the answer keys
 * anew. A click on a key comes out as btnClicked() with the key's index. The child widgets belong
 * to their Qt parents, while the private structs only point to them.
 */
#include "platform/panels.h"

#include "simulator/texts/hosttexts.h"
#include "simulator/widgets/look.h"
#include "simulator/widgets/painting.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <utility>

namespace {

constexpr int TitleFontSize = 26;
constexpr int CornerRadius = 14;

constexpr QColor Veil{0, 0, 0, 170};
constexpr QSize CardSize{640, 320};
constexpr int CardPadding = 28;
constexpr int AnswerHeight = 64;
constexpr int AnswerGap = 20;

constexpr QRect OemPageRect{201, 55, 823, 545};
constexpr QRect OemTitleRect{24, 12, 500, 64};
constexpr QRect OemBackRect{535, 12, 64, 64};
constexpr int OemReadyMs = 200;

constexpr int PadCells = 8;

QLabel *newTitle(QWidget *parent)
{
    auto *title = new QLabel(parent);
    title->setFont(QFont(title->font().family(), TitleFontSize));
    // Texts are shown as they are, even if they look like markup.
    title->setTextFormat(Qt::PlainText);
    return title;
}

/// A key of a popup: a caption on a rounded plate.
class AnswerKey : public QAbstractButton
{
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        sim::fillRounded(painter, rect(), CornerRadius,
                         isDown() ? sim::color::Accent : sim::color::Track);
        sim::drawKeyText(painter, *this);
    }
};

/// A round key with an arrow to the left.
class BackKey : public QAbstractButton
{
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        constexpr int Arm = 10;
        constexpr qreal Stroke = 2.5;
        constexpr QPoint Tip{-Arm, 0};
        constexpr QLine Arrow[] = {{Tip, {Arm, 0}}, {Tip, {0, -Arm}}, {Tip, {0, Arm}}};

        QPainter painter(this);
        sim::fillPill(painter, rect(), isDown() ? sim::color::Accent : sim::color::Surface);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(sim::color::Text, Stroke, Qt::SolidLine, Qt::RoundCap));
        // With the origin in the middle, the arrow needs no sizes of the key. On a key of 64 by 64
        // the tip lies at about (22, 32) and the shaft ends at about (42, 32).
        painter.translate(QRectF(rect()).center());
        painter.drawLines(Arrow, std::size(Arrow));
    }
};

} // namespace

namespace cm {

// The popup must stay the first member: members are initialised in this order, and the title is
// created as its child.
struct bPopup::Private {
    bPopup *popup;
    QLabel *title = newTitle(popup);
    QStringList captions{};
    bool withButtons = true;
    /// Spare ones are hidden, not deleted: the popup may be refilled in answer to one of them.
    QList<QAbstractButton *> keys{};
    // Milliseconds for the next showing only, 0 for none. A value set while the popup is visible
    // waits until it is shown again.
    int nextTimeout = 0;
    QTimer timeout{};

    QRect card() const
    {
        QRect card({}, CardSize);
        card.moveCenter(popup->rect().center());
        return card;
    }

    void addKey()
    {
        const int index = keys.size();
        auto *key = new AnswerKey(popup);
        key->setObjectName(QStringLiteral("popup_button_%1").arg(index));
        // Keys are appended and never removed, so the captured index stays right when the popup is
        // refilled.
        connect(key, &AnswerKey::clicked, popup, [this, index] { emit popup->btnClicked(index); });
        keys.append(key);
    }

    void arrange()
    {
        const QRect inside = card() - (QMargins() + CardPadding);
        const int count = withButtons ? captions.size() : 0;
        // The card leaves 584 by 264 inside its padding. With answers, the title gives up 64 + 20
        // of the height and keeps 180; without them it has it all.
        title->setGeometry(inside.adjusted(0, 0, 0, count > 0 ? -AnswerHeight - AnswerGap : 0));

        // The added gap makes up for the one that the last key does not need. Two answers get a
        // pitch of (584 + 20) / 2 = 302 and a width of 282, so the second ends at 302 + 282 = 584,
        // the inner edge. qMax() avoids a division by zero when there are no answers.
        const int pitch = (inside.width() + AnswerGap) / qMax(1, count);
        const int top = inside.y() + inside.height() - AnswerHeight;
        for (int index = 0; index < keys.size(); ++index) {
            // value() gives an empty text to spare keys, whose index lies beyond the captions.
            keys[index]->setText(captions.value(index));
            keys[index]->setGeometry(inside.x() + index * pitch, top, pitch - AnswerGap,
                                     AnswerHeight);
            keys[index]->setVisible(index < count);
        }
    }
};

bPopup::bPopup(QWidget *parent)
    : QWidget(parent)
    , d(new Private{this})
{
    // A press on the veil must not reach the page below.
    setAttribute(Qt::WA_NoMousePropagation);
    d->title->setAlignment(Qt::AlignCenter);
    d->title->setWordWrap(true);
    // The timer would repeat, but hiding the popup stops it in hideEvent().
    connect(&d->timeout, &QTimer::timeout, this, &QWidget::hide);
}

bPopup::~bPopup() = default;

void bPopup::setTitleText(const QString &text, bool withButtons)
{
    // Without buttons the captions are kept, and a later call with buttons brings them back.
    d->title->setText(text);
    d->withButtons = withButtons;
    d->arrange();
}

void bPopup::setBtnText(const QStringList &captions)
{
    d->captions = captions;
    while (d->keys.size() < captions.size())
        d->addKey();
    d->arrange();
}

void bPopup::setTimeout(int milliseconds) { d->nextTimeout = milliseconds; }

void bPopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Veil);
    sim::fillRounded(painter, d->card(), CornerRadius, sim::color::Surface);
}

void bPopup::showEvent(QShowEvent *)
{
    // The parent may have changed its size since the last showing, and the card's place depends on
    // the popup's own.
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    d->arrange();
    // Taking the value out makes it count once: the next showing stays open unless setTimeout() is
    // called again.
    if (d->nextTimeout > 0)
        d->timeout.start(std::exchange(d->nextTimeout, 0));
}

void bPopup::hideEvent(QHideEvent *) { d->timeout.stop(); }

} // namespace cm

namespace settings {

struct OEMSettings::Private {
    QLabel *title;
};

OEMSettings::OEMSettings(QWidget *parent)
    : QWidget(parent)
    , d(new Private{newTitle(this)})
{
    setGeometry(OemPageRect);
    setAutoFillBackground(true);
    d->title->setGeometry(OemTitleRect);
    retranslateUi();

    auto *back = new BackKey(this);
    back->setObjectName(QStringLiteral("oem_back"));
    back->setGeometry(OemBackRect);
    connect(back, &BackKey::clicked, this, &OEMSettings::backClicked);

    // The page is the timer's context, so nothing is called if it is deleted within this time.
    QTimer::singleShot(OemReadyMs, this, &OEMSettings::delayShowWidget);
}

OEMSettings::~OEMSettings() = default;

void OEMSettings::retranslateUi() { d->title->setText(sim::translate(sim::HostText::OemSettings)); }

} // namespace settings

c20_audio_root_bf::c20_audio_root_bf(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void c20_audio_root_bf::paintEvent(QPaintEvent *)
{
    // The last line must fall on the last pixel, not beyond it. At a width of 321 the lines stand
    // at 0, 40, 80 and so on to 320. Multiplying before dividing keeps rounding errors from adding
    // up at other widths.
    const int right = width() - 1;
    const int bottom = height() - 1;
    QPainter painter(this);
    const auto drawCross = [&](int line, const QColor &color) {
        const int x = right * line / PadCells;
        const int y = bottom * line / PadCells;
        painter.setPen(color);
        painter.drawLine(x, 0, x, bottom);
        painter.drawLine(0, y, right, y);
    };
    for (int line = 0; line <= PadCells; ++line)
        drawCross(line, sim::color::Track);
    // Drawn last, so that the other lines do not cross over the middle ones.
    drawCross(PadCells / 2, sim::color::Disabled);
}
