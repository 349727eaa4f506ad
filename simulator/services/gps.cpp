#include "platform/gps.h"

#include "simulator/services/service.h"

using sim::state;

namespace gpsservice {

GpsService *GpsService::instance() { return sim::single<GpsService>(); }

kmnmINFO GpsService::getNmeaInfo()
{
    kmnmINFO info = state().fix;
    info.satellitesInUse = info.satellitesInView = state().satellites.size();
    return info;
}

QDateTime GpsService::getGPSTime() { return QDateTime::currentDateTimeUtc(); }
int GpsService::getGPSSatelliteInView() { return state().satellites.size(); }
int GpsService::getBDSatelliteInView() { return state().beiDouSatellites; }

Satellite GpsService::getSatellitesListForIdx(int index, bool)
{
    return state().satellites.value(index);
}

} // namespace gpsservice
