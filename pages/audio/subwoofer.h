#pragma once

#include "platform/audio.h"

namespace settings {

// The two parts of stored::subwooferLevel.
constexpr int SubwooferOnBit = 0x80;
constexpr int SubwooferLevelBits = 0x7F;

/// The filter that silences the subwoofer.
constexpr int SubwooferOffFilter = 0;

/// Takes the level with or without its on bit.
inline void applySubwoofer(int filter, int level)
{
    kmaudio::AudioService::instance()->setSubFilter(filter, level & SubwooferLevelBits, 0);
}

} // namespace settings
