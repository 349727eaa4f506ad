#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace canservice {

/// A car model that a CAN-bus box can serve.
struct HwdCarBusBoxItem {
    QString protocolName;
    int protocolId = 0;
    QString displayName;
    int modelCode = 0;
    int modelId = 0;
};

/// A car series and its models.
struct HwdCarBusBoxInfo {
    QString name;
    int seriesId = 0;
    QList<HwdCarBusBoxItem> items;
};

/// A configuration that the service can load.
struct CanConfig {
    QString protocol;
    QString series;
    QString model;
};

} // namespace canservice

/// The CAN-bus interface box. There are three families of them: 0 Hwd, 1 Raise and 2 Simple.
class CanBusManager : public QObject
{
    Q_OBJECT

public:
    static CanBusManager *instance();

    QList<canservice::HwdCarBusBoxInfo> getHwdCarBusBoxInfoList();
    QList<canservice::HwdCarBusBoxInfo> getRaiseCarBusBoxInfoList();
    QList<canservice::HwdCarBusBoxInfo> getSimpleCarBusBoxInfoList();
    QList<canservice::CanConfig> getCanConfig(int family);

    /// Loads a configuration, or drops the box for (-1, -1). Answered by pluginLoaderStatus().
    void resetCanConfig(int family, int protocolId);

    // The loaded configuration. Texts are empty while there is none.
    int getCarSeriesId();
    int getCarProtocolId();
    int getCarModelId();
    QString getCarSeriesName();
    QString getCarProtocolName();
    QString getCarModelName();
    QString version();

signals:
    void pluginLoaderStatus(bool loaded);
    void sigVersionData();
};

namespace carservice {

/// The features that the vehicle is fitted with. A flag is set when it is not 0.
class VehStSignalInteraction
{
public:
    static VehStSignalInteraction *instance();

    int getAvmOnoff();
    int getAutomaticWindshieldWiperOnoff();
    int getExternalRearviewMirrorCfgOnoff();
    int getExternalRearviewMirrorCfgOnoff_2();
    int getSeatHeatingOnoff();
    int getFcwOnoff();
    int getLdwsOnoff();
    int getMeterModeSwitchOnoff();
    int getFrSeatHeatOnoff();
    int getRrWiperOnoff();
    int getMiddleEastAndIranAreaOnoff();
    int getAebOnoff();
    int getIndependentPowerAmplifierOnoff();
    int getAccOnoff();

    /// Writes the feature flags, packed into bytes.
    void setVechicleInfo(int byte1, int byte2, int byte3, int byte4, int byte5);
};

} // namespace carservice
