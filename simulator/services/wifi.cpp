/*
 * Simulates the Wi-Fi switch and password with values held by the unit. Switching is handed to
 * answerLater(), which runs the change and its signal together.
 */
#include "platform/wifi.h"

#include "simulator/services/service.h"

#include <QRandomGenerator>

using sim::Store;
using sim::unit;

namespace {

constexpr char PowerKey[] = "wifiOn";
constexpr char PasswordKey[] = "wifi_pwd";

void switchLater(bool on)
{
    unit().answerLater([on] {
        // Kept first, so that isEnable() agrees with the signal when a slot asks.
        unit().keep(PowerKey, on);
        emit WifiControl::getInstance()->wifiOnOffChanged(on);
    });
}

} // namespace

WifiControl *WifiControl::getInstance() { return sim::single<WifiControl>(); }

void WifiControl::enable(bool asClient)
{
    RECORD_CALL(asClient);
    switchLater(true);
}

void WifiControl::disable()
{
    RECORD_CALL();
    switchLater(false);
}

// On until it is first switched off. wifiIsOpening() and getWifiState() follow this value, with no
// stage between.
bool WifiControl::isEnable() { return unit().kept(PowerKey, true); }
bool WifiControl::wifiIsOpening() { return isEnable(); }
int WifiControl::getWifiState(const std::string &) { return isEnable() ? 1 : 0; }

QString WifiControl::createRandomPwd()
{
    // Pads with zeros to eight digits: 42 becomes "00000042".
    return QString("%1").arg(QRandomGenerator::system()->bounded(100'000'000), 8, 10, QChar('0'));
}

void WifiControl::setWifiPwd(const QString &password)
{
    // A placeholder keeps the password out of the record.
    RECORD_CALL(sim::Secret());
    unit().store().write(PasswordKey, password, Store::SecretFile);
}

std::string WifiControl::getWifiPassword()
{
    const QString builtIn = DEFAULT_WIFI_PASSWORD;
    return unit().store().read(PasswordKey, builtIn, Store::SecretFile).toStdString();
}
