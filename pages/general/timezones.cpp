/*
 * Builds two compile-time tables indexed by zone id. The offsets are written out once and the
 * records are derived from them, so a changed offset reaches both.
 */
#include "pages/general/timezones.h"

// clang-format off
constexpr float ZoneVlue[ZoneCount] = {
     -12,  -11,  -11,  -10,   -9,   -8,   -8,   -7,   -7,   -7, //  0
      -6,   -6,   -6,   -6,   -5,   -5,   -5, -4.5,   -4,   -4, // 10
      -4,   -4,   -4, -3.5,   -3,   -3,   -3,   -3,   -3,   -2, // 20
      -2,   -1,   -1,    0,    0,    0,    0,    1,    1,    1, // 30
       1,    1,    1,    2,    2,    2,    2,    2,    2,    2, // 40
       2,    2,    3,    4,    3,    3,    3,    3,  3.5,    4, // 50
       4,    4,    4,    4,  4.5,    6,    5,    5,  5.5,  5.5, // 60
    5.75,    6,    7,    6,  6.5,    7,    8,    8,    8,    8, // 70
       9,    8,    8,    9,    9,   10,  9.5,  9.5,   10,   10, // 80
      10,   11,   10,   11,   12,   12,   12,   12,   13,       // 90
};
// clang-format on

namespace {

// These are zone ids, not offsets. Zones 7 and 8 share the offset -7, yet 7 is listed and 8 is
// not.
constexpr int flaggedZones[] = {4,  5,  6,  7,  9,  10, 13, 14, 15, 18, 20, 21, 22, 23, 24,
                                26, 28, 29, 30, 32, 34, 36, 38, 39, 40, 41, 43, 44, 46, 47,
                                49, 50, 51, 52, 53, 59, 62, 63, 88, 89, 91, 96, 97};

constexpr std::array<zonedata_t, ZoneCount> zoneRecords()
{
    // The braces zero each flag, so a zone missing from the list ends with 0.
    std::array<zonedata_t, ZoneCount> records{};
    for (int zone = 0; zone < ZoneCount; ++zone)
        records[zone].offset = ZoneVlue[zone];
    for (const int zone : flaggedZones)
        records[zone].flag = 1;
    return records;
}

} // namespace

// The extern declaration in the header gives this constant external linkage.
constexpr std::array<zonedata_t, ZoneCount> G_zonedata = zoneRecords();
