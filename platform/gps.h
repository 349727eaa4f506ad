#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QObject>

/// A position fix. Coordinates are in degree-minute form (ddmm.mmmm), north and east positive.
struct kmnmINFO {
    double latitude = 0;
    double longitude = 0;
    double altitude = 0; ///< In metres.
    double speed = 0;    ///< In km/h.
    int satellitesInUse = 0;
    int satellitesInView = 0;
};

Q_DECLARE_METATYPE(kmnmINFO)

namespace gpsservice {

/// One satellite in view.
struct Satellite {
    int number = 0;
    int inUse = 0;
    int elevation = 0;
    int azimuth = 0;
    int strength = 0; ///< Greater is better.
};

/// The satellite receiver.
class GpsService : public QObject
{
    Q_OBJECT

public:
    static GpsService *instance();

    kmnmINFO getNmeaInfo();
    QDateTime getGPSTime();
    int getGPSSatelliteInView();
    int getBDSatelliteInView();
    Satellite getSatellitesListForIdx(int index, bool beiDou);

signals:
    void kmnmInfoRefresh(kmnmINFO info);
};

} // namespace gpsservice
