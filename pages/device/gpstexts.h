#pragma once

#include <QString>

// The values of a fix, as the GPS page shows them. A value that no receiver can mean, such as one
// that is not a number, gives an empty text.
namespace settings {

/// From degree-minute form: 3958.1234 is N39°58′7″.
QString latitudeText(double latitude);
QString longitudeText(double longitude);
QString altitudeText(double metres);
QString speedText(double kilometresPerHour);

} // namespace settings
