/*
 * Reports the fix and satellites in the unit's state, and the time from the host's clock in UTC.
 */
#include "platform/gps.h"

#include "simulator/services/service.h"

#include <algorithm>

using sim::state;

namespace gpsservice {

GpsService *GpsService::instance() { return sim::single<GpsService>(); }

kmnmINFO GpsService::getNmeaInfo()
{
    const QList<Satellite> &sky = state().satellites;
    // A copy, whose two counts are then taken from the list: three satellites with two in use give
    // 3 and 2.
    kmnmINFO info = state().fix;
    info.satellitesInView = sky.size();
    info.satellitesInUse =
        std::count_if(sky.begin(), sky.end(), [](auto &each) { return each.inUse; });
    return info;
}

QDateTime GpsService::getGPSTime() { return QDateTime::currentDateTimeUtc(); }
int GpsService::getGPSSatelliteInView() { return state().satellites.size(); }
int GpsService::getBDSatelliteInView() { return state().beiDouSatellites; }

Satellite GpsService::getSatellitesListForIdx(int index, bool)
{
    // An index outside the list gives a default Satellite.
    return state().satellites.value(index);
}

} // namespace gpsservice
