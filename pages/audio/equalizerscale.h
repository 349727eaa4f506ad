#pragma once

// How a band's gain, its bar's level and the place on the bar relate.
namespace cm {

/// The bars run from this gain at level 0, the top, down to its negative.
constexpr int EqMaxGain = 10;

constexpr int barLevelToGain(int level) { return EqMaxGain - level; }
constexpr int gainToBarLevel(int gain) { return EqMaxGain - gain; }

constexpr unsigned EqPointCount = 25;

/// The y of the handle at each level.
constexpr int EqCenterPoints[EqPointCount] = {0,   7,   20,  36,  54,  71,  85,  101, 116,
                                              131, 146, 161, 176, 191, 206, 222, 237, 252,
                                              267, 283, 298, 313, 328, 343, 353};

/// The y from which a touch means the next level.
constexpr int EqBorderPoints[EqPointCount] = {10,  18,  23,  41,  58,  75,  93,  110, 124,
                                              138, 152, 163, 180, 193, 209, 226, 241, 256,
                                              270, 285, 302, 316, 330, 346, 371};

} // namespace cm
