/*
 * Simulates the CAN box: a fixed catalogue of car series and models in three families, and the
 * configuration chosen from it. resetCanConfig() keeps only the family and protocol id on the
 * unit; the getters for the current car find the rest by searching the catalogue through loaded().
 * The vehicle's feature getters are separate from this and ask the unit's state by their own
 * names.
 */
#include "platform/vehiclebus.h"

#include "simulator/services/service.h"

using canservice::HwdCarBusBoxInfo;
using canservice::HwdCarBusBoxItem;
using sim::unit;

namespace {

// The numbers 0 to 2 are kept on the unit under FamilyKey, so a change of order would alter what a
// kept value means.
enum Family { Hwd, Raise, Simple };

constexpr char FamilyKey[] = "canBoxFamily";
constexpr char ProtocolKey[] = "canBoxProtocol";

// Series 2 has the protocols 201, 202 and so on.
HwdCarBusBoxInfo series(int id, const QString &name, const QStringList &models)
{
    HwdCarBusBoxInfo info{name, id, {}};
    for (const QString &model : models) {
        // Read before the append, so models count from 1: "B4" in series 2 gets model id 2,
        // protocol 202 and 1202 in the fourth field. With more than 100 models a series would run
        // into the protocols of the next.
        const int modelId = info.items.size() + 1;
        const int protocolId = 100 * id + modelId;
        info.items.append({QString("Protocol %1").arg(protocolId), protocolId, model,
                           1000 + protocolId, modelId});
    }
    return info;
}

// All makes and models are invented.
QList<HwdCarBusBoxInfo> catalogue(int family)
{
    // Series ids run on across the families, which keeps each protocol id in one family only.
    switch (family) {
    case Hwd:
        return {series(1, "Alvern",
                       {"Arrow 2016-2020", "Breeze", "Brook", "Cove", "Dune", "Fjord", "Heath",
                        "Meadow Grand Tourer Long Wheelbase 2019-2024", "Ridge", "Tarn", "Vale"}),
                series(2, "Borealo", {"B2", "B4", "B6"}), series(3, "Cindra", {"City", "Estate"}),
                series(4, "Dovrik", {"Hauler"}), series(5, "Elmont", {"Eos", "Iris"})};
    case Raise:
        return {series(6, "Alvern", {"Breeze", "Dune"}),
                series(7, "Falkis", {"F1", "F3", "F5", "F7"}), series(8, "Girona", {"Sol"})};
    case Simple:
        return {series(9, "Halden", {"North", "South"})};
    // Also the way out for -1, which loaded() passes when no family is kept.
    default:
        return {};
    }
}

struct Configuration {
    HwdCarBusBoxInfo series;
    HwdCarBusBoxItem model;

    // The lowest protocol is 101, so the zero in an empty Configuration can stand for nothing
    // loaded.
    bool isValid() const { return model.protocolId != 0; }
};

// Searches anew on each call, so the getters follow the kept values without a cache to refresh.
// Family and protocol must fit together: 202 is found under Hwd, but under Raise the result is
// empty.
Configuration loaded()
{
    const int protocolId = unit().kept(ProtocolKey, -1);
    for (const HwdCarBusBoxInfo &series : catalogue(unit().kept(FamilyKey, -1))) {
        for (const HwdCarBusBoxItem &model : series.items) {
            if (model.protocolId == protocolId)
                return {series, model};
        }
    }
    return {};
}

// The getter's name is the key, so a feature is on when the set in the state lists that name.
int hasFeature(const char *getter) { return sim::state().vehicleFeatures.contains(getter); }

} // namespace

CanBusManager *CanBusManager::instance() { return sim::single<CanBusManager>(); }

QList<HwdCarBusBoxInfo> CanBusManager::getHwdCarBusBoxInfoList() { return catalogue(Hwd); }
QList<HwdCarBusBoxInfo> CanBusManager::getRaiseCarBusBoxInfoList() { return catalogue(Raise); }
QList<HwdCarBusBoxInfo> CanBusManager::getSimpleCarBusBoxInfoList() { return catalogue(Simple); }

QList<canservice::CanConfig> CanBusManager::getCanConfig(int family)
{
    QList<canservice::CanConfig> configurations;
    // Flattens the series into one row per model: Simple gives "Protocol 901" for Halden North and
    // "Protocol 902" for Halden South.
    for (const HwdCarBusBoxInfo &series : catalogue(family)) {
        for (const HwdCarBusBoxItem &model : series.items)
            configurations.append({model.protocolName, series.name, model.displayName});
    }
    return configurations;
}

void CanBusManager::resetCanConfig(int family, int protocolId)
{
    RECORD_CALL(family, protocolId);
    unit().answerLater([this, family, protocolId] {
        // Both values are kept before loaded() reads them back. A pair that is not in the
        // catalogue is kept as well, but reports false and sends no version signal.
        unit().keep(FamilyKey, family);
        unit().keep(ProtocolKey, protocolId);
        emit pluginLoaderStatus(loaded().isValid());
        if (loaded().isValid())
            emit sigVersionData();
    });
}

// With nothing loaded, these getters give zero ids and empty names.
int CanBusManager::getCarSeriesId() { return loaded().series.seriesId; }
int CanBusManager::getCarProtocolId() { return loaded().model.protocolId; }
int CanBusManager::getCarModelId() { return loaded().model.modelId; }
QString CanBusManager::getCarSeriesName() { return loaded().series.name; }
QString CanBusManager::getCarProtocolName() { return loaded().model.protocolName; }
QString CanBusManager::getCarModelName() { return loaded().model.displayName; }
QString CanBusManager::version() { return loaded().isValid() ? "CB-3.14" : ""; }

namespace carservice {

VehStSignalInteraction *VehStSignalInteraction::instance()
{
    return sim::single<VehStSignalInteraction>();
}

// __func__ is the bare name of the getter, here "getAvmOnoff". Renaming a getter therefore changes
// the key that it looks up.
int VehStSignalInteraction::getAvmOnoff() { return hasFeature(__func__); }
int VehStSignalInteraction::getAutomaticWindshieldWiperOnoff() { return hasFeature(__func__); }
int VehStSignalInteraction::getExternalRearviewMirrorCfgOnoff() { return hasFeature(__func__); }
int VehStSignalInteraction::getExternalRearviewMirrorCfgOnoff_2() { return hasFeature(__func__); }
int VehStSignalInteraction::getSeatHeatingOnoff() { return hasFeature(__func__); }
int VehStSignalInteraction::getFcwOnoff() { return hasFeature(__func__); }
int VehStSignalInteraction::getLdwsOnoff() { return hasFeature(__func__); }
int VehStSignalInteraction::getMeterModeSwitchOnoff() { return hasFeature(__func__); }
int VehStSignalInteraction::getFrSeatHeatOnoff() { return hasFeature(__func__); }
int VehStSignalInteraction::getRrWiperOnoff() { return hasFeature(__func__); }
int VehStSignalInteraction::getMiddleEastAndIranAreaOnoff() { return hasFeature(__func__); }
int VehStSignalInteraction::getAebOnoff() { return hasFeature(__func__); }
int VehStSignalInteraction::getIndependentPowerAmplifierOnoff() { return hasFeature(__func__); }
int VehStSignalInteraction::getAccOnoff() { return hasFeature(__func__); }

void VehStSignalInteraction::setVechicleInfo(int byte1, int byte2, int byte3, int byte4, int byte5)
{
    RECORD_CALL(byte1, byte2, byte3, byte4, byte5);
}

} // namespace carservice
