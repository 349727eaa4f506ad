#pragma once

#include <QAbstractButton>

class QPushButton;

namespace cm {

/// Tells a tap on a form's key from holding it. It stops repeating once the key is disabled.
class PushButton : public QObject
{
    Q_OBJECT

public:
    PushButton(QPushButton *key, QObject *parent);

signals:
    void shortClicked();
    void longPressed();       ///< Once, when the key has been held for a while.
    void longPressedRepeat(); ///< Again and again after that.
};

/// A key made of pictures.
class CommBaseButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CommBaseButton(QWidget *parent);

    /// Takes resource paths. An empty one falls back to the normal picture.
    void setImageDir(const QString &normal, const QString &pressed,
                     const QString &disabled = QString());

signals:
    void clicked(int id);
};

/// A key that is its picture alone.
class IconButton : public CommBaseButton
{
    Q_OBJECT

public:
    IconButton(QWidget *parent, int type);
};

/// A key with a caption over its picture.
class TextButton : public CommBaseButton
{
    Q_OBJECT

public:
    explicit TextButton(QWidget *parent);

    /// Shrinks the font until the caption fits.
    void autoFontStretch();
};

} // namespace cm
