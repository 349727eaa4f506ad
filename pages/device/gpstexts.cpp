#include "pages/device/gpstexts.h"

#include <algorithm>
#include <cmath>

namespace settings {
namespace {

constexpr double AbsurdlyLarge = 1e6;

// A fraction of a minute that is a whole number of seconds in decimal may fall a hair short of it
// in binary: a tenth of a minute is 5.999999999994 s. No receiver tells a millionth of a second.
constexpr double SecondsTolerance = 1e-6;
constexpr int LastSecond = 59;

// Also false for what is not a number.
bool isPlausible(double value) { return std::abs(value) < AbsurdlyLarge; }

QString coordinateText(double value, char positiveLetter, char negativeLetter)
{
    if (!isPlausible(value))
        return {};

    const int whole = int(std::abs(value)); // Two digits of minutes, and the degrees before them.
    const double fraction = std::abs(value) - whole;
    const int seconds = std::min(int(fraction * 60 + SecondsTolerance), LastSecond);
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
