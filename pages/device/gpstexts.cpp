#include "pages/device/gpstexts.h"

#include <cmath>

namespace settings {
namespace {

constexpr double AbsurdlyLarge = 1e6;

// Also false for what is not a number.
bool isPlausible(double value) { return std::abs(value) < AbsurdlyLarge; }

QString coordinateText(double value, char positiveLetter, char negativeLetter)
{
    if (!isPlausible(value))
        return {};

    const int whole = int(std::abs(value)); // Two digits of minutes, and the degrees before them.
    const int seconds = int((std::abs(value) - whole) * 60);
    return QString("%1%2°%3′%4″")
        .arg(value < 0 ? negativeLetter : positiveLetter)
        .arg(whole / 100)
        .arg(QString::number(whole).right(2))
        .arg(seconds);
}

} // namespace

QString latitudeText(double latitude) { return coordinateText(latitude, 'N', 'S'); }
QString longitudeText(double longitude) { return coordinateText(longitude, 'E', 'W'); }

QString altitudeText(double metres)
{
    return isPlausible(metres) ? QString::number(metres) + "m" : QString();
}

QString speedText(double kilometresPerHour)
{
    return isPlausible(kilometresPerHour) ? QString::number(std::lround(kilometresPerHour)) + "km/h"
                                          : QString();
}

} // namespace settings
