#pragma once

#include <QLabel>

#include <memory>

/// A label that paints its own copy of the text.
class QLabel2 : public QLabel
{
    Q_OBJECT

public:
    explicit QLabel2(QWidget *parent = nullptr);

    void setText(const QString &text)
    {
        m_text = text;
        update();
    }
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

/// A one-line label whose text can move, when it is too long to be seen at once.
class ScrollLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ScrollLabel(QWidget *parent);
    ~ScrollLabel() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    friend class SLabelManager;
    struct Private;
    std::unique_ptr<Private> d;
};

/// Keeps the long texts of its labels moving while they are visible.
class SLabelManager : public QObject
{
    Q_OBJECT

public:
    explicit SLabelManager(QObject *parent);

    void addLabel(ScrollLabel *label);
};

/// The busy indicator. It chooses its own size, and turns while it is visible.
class Waiting : public QWidget
{
    Q_OBJECT

public:
    explicit Waiting(QWidget *parent);
    ~Waiting() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
