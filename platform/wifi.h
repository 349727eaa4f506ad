#pragma once

#include <QObject>
#include <QString>

#include <string>

/// The unit's Wi-Fi access point. It keeps its switch itself.
class WifiControl : public QObject
{
    Q_OBJECT

public:
    static WifiControl *getInstance();

    // Both are answered by wifiOnOffChanged().
    void enable(bool asClient);
    void disable();
    bool isEnable();
    bool wifiIsOpening();
    int getWifiState(const std::string &interface);

    /// Only makes a password; setWifiPwd() puts it in force.
    QString createRandomPwd();
    void setWifiPwd(const QString &password);
    std::string getWifiPassword();

signals:
    void wifiOnOffChanged(bool on);
};
