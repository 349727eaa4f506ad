#pragma once

#include <QObject>
#include <QString>

namespace bt {

/// Hands-free calls. It keeps its switch itself.
class BtPhoneService
{
public:
    void setBtPhoneAutoAnswer(bool on);
    bool getBtPhoneAutoAnswer();
};

/// The Bluetooth adapter and its paired phones. It keeps its switches itself.
class BtService : public QObject
{
    Q_OBJECT

public:
    static BtService *instance();

    BtPhoneService *getBtPhoneService();

    void setBtOnOff(bool on, bool save);
    bool getBtOnOff();
    void setBtAutoConnect(bool on, bool save);
    bool getBtAutoConnect();
    void btAutoConnectStart();

    QString localAddress(int separated, int base);
    QString getLocalName();

    void btDisconnect();
    /// Answered by removeBondFinished(), possibly before the call returns.
    void removeAllBondDevice();

signals:
    void removeBondFinished();
};

} // namespace bt
