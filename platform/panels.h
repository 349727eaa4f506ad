#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>

namespace cm {

/// A question or a notice that covers its parent. It stays until its owner hides it.
class bPopup : public QWidget
{
    Q_OBJECT

public:
    explicit bPopup(QWidget *parent);
    ~bPopup() override;

    void setTitleText(const QString &text, bool withButtons);
    void setBtnText(const QStringList &captions);
    /// Makes the next showing end by itself.
    void setTimeout(int milliseconds);

signals:
    /// The position of the button among the captions.
    void btnClicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace cm

namespace settings {

/// The settings page of the vehicle-interface module.
class OEMSettings : public QWidget
{
    Q_OBJECT

public:
    explicit OEMSettings(QWidget *parent);
    ~OEMSettings() override;

    void retranslateUi();

signals:
    /// The page is ready to be shown, a little after it was made.
    void delayShowWidget();
    void backClicked();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace settings

/// The backdrop of the balance and fader pad.
class c20_audio_root_bf : public QWidget
{
    Q_OBJECT

public:
    explicit c20_audio_root_bf(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
