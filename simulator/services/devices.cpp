/*
 * Answers questions about the USB disks, the connected phone and the module from the state of the
 * simulated unit; the services hold nothing themselves. The state has a single phone value with
 * separate settings for cable and Wi-Fi, so CarPlay and Android Auto are never both reported. The
 * disconnect calls ask DeviceManager first, then clear that value through the unit.
 */
#include "platform/devices.h"

#include "simulator/services/service.h"

using sim::Phone;
using sim::state;
using sim::unit;

namespace kmdevice {

DeviceManager *DeviceManager::instance() { return sim::single<DeviceManager>(); }

bool DeviceManager::isUsbDiskConnected()
{
    // Disk 1 is asked for only if disk 0 is absent. usbDisks needs an entry for both, left empty
    // when there is no disk.
    return isUsbDiskDeviceExist(0) || isUsbDiskDeviceExist(1);
}

bool DeviceManager::isUsbDiskDeviceExist(int disk) { return !state().usbDisks.at(disk).isEmpty(); }

QString DeviceManager::usbPath(int disk) const
{
    // Without a disk there is only its empty mount point.
    const QString &folder = state().usbDisks.at(disk);
    return folder.isEmpty() ? unit().path(QString("/media/usb%1").arg(disk)) : folder;
}

bool DeviceManager::isCarPlayAttach()
{
    return state().phone == Phone::CarPlay || isWiFiCPAttach();
}

bool DeviceManager::isAndroidAutoConnected()
{
    return state().phone == Phone::AndroidAuto || isWifiAAConnected();
}

bool DeviceManager::isWiFiCPAttach() { return state().phone == Phone::CarPlayWifi; }
bool DeviceManager::isWifiAAConnected() { return state().phone == Phone::AndroidAutoWifi; }

} // namespace kmdevice

namespace appleservice {

CarPlayService *CarPlayService::instance() { return sim::single<CarPlayService>(); }

void CarPlayService::disconnectActivedDevice()
{
    RECORD_CALL();
    // A phone on Android Auto stays connected, but the call is recorded either way.
    if (kmdevice::DeviceManager::instance()->isCarPlayAttach())
        unit().setPhone(Phone::None);
}

} // namespace appleservice

namespace AndroidAutoServiceNS {

AndroidAutoService *AndroidAutoService::instance() { return sim::single<AndroidAutoService>(); }

void AndroidAutoService::disconnectAADevice()
{
    RECORD_CALL();
    if (kmdevice::DeviceManager::instance()->isAndroidAutoConnected())
        unit().setPhone(Phone::None);
}

} // namespace AndroidAutoServiceNS

namespace maestro {

IdlService *IdlService::instance() { return sim::single<IdlService>(); }

bool IdlService::getIDLConnectStates() { return state().moduleConnected; }

} // namespace maestro
