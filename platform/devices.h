#pragma once

#include <QObject>
#include <QString>

namespace kmdevice {

/// What is plugged into the unit: two USB disks, and a projected phone.
class DeviceManager : public QObject
{
    Q_OBJECT

public:
    static DeviceManager *instance();

    bool isUsbDiskConnected();
    bool isUsbDiskDeviceExist(int disk);
    /// The top folder of disk 0 or 1, without a closing slash.
    QString usbPath(int disk) const;

    // True by cable or by Wi-Fi.
    bool isCarPlayAttach();
    bool isAndroidAutoConnected();
    // True by Wi-Fi only.
    bool isWiFiCPAttach();
    bool isWifiAAConnected();

signals:
    void usbDiskStateChanged(bool connected);
    void UpdateAboutUpgradeItem();
    void carplayAttach(bool attached);
    void androidAutoStateChanged(bool connected);
};

} // namespace kmdevice

namespace appleservice {

/// Ends a CarPlay session, if there is one.
class CarPlayService
{
public:
    static CarPlayService *instance();

    void disconnectActivedDevice();
};

} // namespace appleservice

namespace AndroidAutoServiceNS {

/// Ends an Android Auto session, if there is one.
class AndroidAutoService
{
public:
    static AndroidAutoService *instance();

    void disconnectAADevice();
};

} // namespace AndroidAutoServiceNS

namespace maestro {

/// Whether the external vehicle-interface module is connected.
class IdlService : public QObject
{
    Q_OBJECT

public:
    static IdlService *instance();

    bool getIDLConnectStates();

signals:
    void idlConnectStatus(bool connected);
};

} // namespace maestro
