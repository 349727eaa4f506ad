#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>

class QMovie;
class Ui_c20_051_setup_bt;

namespace settings {

/// Asks whether to forget all paired phones, and shows a busy page until they are gone. The root
/// makes a new one for each opening and deletes it in answer to close_clicked(), so nothing may
/// follow that signal.
class BTReset : public QWidget
{
    Q_OBJECT

public:
    explicit BTReset(QWidget *parent);
    ~BTReset() override;

    void retranslateUi();

public slots:
    bool getIsCleaning() const { return m_cleaning; }
    void on_Key_0051_reset_clicked();
    void on_Key_0050_cancel_clicked();
    void onDelayDelayDevice();

signals:
    void close_clicked();
    void notifyCleanStatus(bool cleaning);

private slots:
    void onBtResetOkHandle();

private:
    void initConfirmPage();
    void initBusyPage();
    void showBusyPage();

    std::unique_ptr<Ui_c20_051_setup_bt> m_ui;
    QMovie *m_movie = nullptr;
    bool m_cleaning = false;
    QTimer m_delayTimer;
};

} // namespace settings
