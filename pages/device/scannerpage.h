#pragma once

#include <QWidget>

#include <memory>

class QTimer;

namespace Ui {
class c20_setup_idata_barcode;
}

namespace settings {

/// Takes the serial number of the vehicle-interface module from a barcode scanner, which types it
/// like a keyboard. The scanner's device is open only while the page is shown. The About page owns
/// it.
class SetupIdataSNCde : public QWidget
{
    Q_OBJECT

public:
    explicit SetupIdataSNCde(QWidget *parent);
    ~SetupIdataSNCde() override;

signals:
    void bcakClickSig();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void onTimer();
    void onKey_back();

private:
    static constexpr int NoDevice = -1;

    void init();
    void closeDevice();
    void readCode();
    void judgeCode(const char *code);
    static void saveIDLSN(const char *code);

    /// The device's descriptor, or NoDevice.
    static int open_input();
    /// 1 if there is something to read within the time, else 0. A time of -1 has no limit.
    static int input_ready(int device, int timeoutMs);
    /// Reads characters until the scanner pauses, and ends them with a zero, for which `buffer`
    /// needs room beyond `maximum`. Returns their number, or -1 if the device fails.
    static int read_input(int device, char *buffer, int maximum);

    std::unique_ptr<Ui::c20_setup_idata_barcode> m_ui;
    QTimer *m_pollTimer = nullptr;
    int m_device = NoDevice;
};

} // namespace settings
