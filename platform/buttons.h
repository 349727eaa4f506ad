#pragma once

#include <QAbstractButton>

#include <memory>

class QPushButton;

namespace cm {

/// Tells a tap on a form's key from holding it. It stops repeating once the key is disabled.
class PushButton : public QObject
{
    Q_OBJECT

public:
    PushButton(QPushButton *key, QObject *parent);
    ~PushButton() override;

signals:
    void shortClicked();
    void longPressed();       ///< Once, when the key has been held for a while.
    void longPressedRepeat(); ///< Again and again after that.

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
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

protected:
    void paintEvent(QPaintEvent *event) override;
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

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace cm
