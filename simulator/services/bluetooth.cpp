/*
 * Answers Bluetooth calls by recording them and keeping three switches with the unit: power,
 * automatic connection and automatic answer. Each setter writes the key that its getter reads.
 * Until a switch has been set, power and automatic connection count as on and automatic answer as
 * off.
 */
#include "platform/bluetooth.h"

#include "simulator/services/service.h"

using sim::unit;

namespace bt {
namespace {

constexpr char PowerKey[] = "bluetoothOn";
constexpr char AutoConnectKey[] = "bluetoothAutoConnect";
constexpr char AutoAnswerKey[] = "bluetoothAutoAnswer";

} // namespace

void BtPhoneService::setBtPhoneAutoAnswer(bool on)
{
    RECORD_CALL(on);
    unit().keep(AutoAnswerKey, on);
}

bool BtPhoneService::getBtPhoneAutoAnswer() { return unit().kept(AutoAnswerKey, false); }

BtService *BtService::instance() { return sim::single<BtService>(); }

BtPhoneService *BtService::getBtPhoneService() { return sim::single<BtPhoneService>(); }

void BtService::setBtOnOff(bool on, bool save)
{
    RECORD_CALL(on, save);
    // The save flag is only recorded; the switch is kept either way.
    unit().keep(PowerKey, on);
}

bool BtService::getBtOnOff() { return unit().kept(PowerKey, true); }

void BtService::setBtAutoConnect(bool on, bool save)
{
    RECORD_CALL(on, save);
    unit().keep(AutoConnectKey, on);
}

bool BtService::getBtAutoConnect() { return unit().kept(AutoConnectKey, true); }

void BtService::btAutoConnectStart() { RECORD_CALL(); }

QString BtService::localAddress(int, int) { return "02:1a:7d:da:71:3c"; }
QString BtService::getLocalName() { return sim::state().bluetoothName; }

void BtService::btDisconnect() { RECORD_CALL(); }

void BtService::removeAllBondDevice()
{
    RECORD_CALL();
    // The signal comes either before this call returns or later through answerLater, so a listener
    // has to be connected before the call to get it in both cases.
    if (sim::state().removesBondsAtOnce)
        emit removeBondFinished();
    else
        unit().answerLater([this] { emit removeBondFinished(); });
}

} // namespace bt
