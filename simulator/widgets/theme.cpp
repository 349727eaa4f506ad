/*
 * Colours the labels of the simulated theme by changing their palettes. A control built on a key
 * hangs an event filter on it, which tints the caption once at construction and again whenever the
 * key is enabled or disabled; setDescription needs no filter, as it gives the label one colour for
 * each of its own states.
 */
#include "platform/theme.h"

#include "simulator/widgets/look.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

void setTextColors(QLabel &label, const QColor &enabled, const QColor &disabled)
{
    QPalette palette = label.palette();
    // Without a group this sets the colour for all groups, so the disabled one has to be written
    // after it.
    palette.setColor(label.foregroundRole(), enabled);
    palette.setColor(QPalette::Disabled, label.foregroundRole(), disabled);
    label.setPalette(palette);
}

/// Colours a caption by its key's state, whether or not the caption is enabled itself.
class CaptionTint : public QObject
{
public:
    CaptionTint(QPushButton *key, QLabel *caption, QObject *parent)
        : QObject(parent)
        , m_caption(caption)
    {
        key->installEventFilter(this);
        follow(*key);
    }

    bool eventFilter(QObject *key, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange)
            follow(*static_cast<QWidget *>(key));
        // The key still has to handle the event itself.
        return false;
    }

private:
    void follow(const QWidget &key)
    {
        const QColor color = key.isEnabled() ? sim::color::Text : sim::color::Disabled;
        // The caption may be deleted before the key, which turns the pointer null.
        if (m_caption)
            setTextColors(*m_caption, color, color);
    }

    QPointer<QLabel> m_caption;
};

} // namespace

// All groups look alike in the simulated theme.

void ColorGroup::setFontColor(QFont &font, const QString & /*group*/, int size, unsigned /*state*/)
{
    font.setPointSize(size);
}

QColor ColorGroup::colorNotOutLine(const QString & /*group*/, unsigned state)
{
    return state == Disabled ? sim::color::Disabled : sim::color::Text;
}

namespace cm {

ColorControl::ColorControl(QPushButton *key, QLabel *caption)
    : QObject(key)
{
    new CaptionTint(key, caption, this);
}

void ColorControl::setDescription(QLabel *label)
{
    setTextColors(*label, sim::color::Text, sim::color::Disabled);
}

ColorControlNoOutLine::ColorControlNoOutLine(QPushButton *key, QLabel *caption,
                                             const QString & /*group*/)
    : QObject(key)
{
    new CaptionTint(key, caption, this);
}

} // namespace cm
