#pragma once

#include "platform/audio.h"
#include "platform/mcu.h"

namespace settings {

/// The sound of nearly every key, made by the audio processor.
inline void keyClick() { kmaudio::AudioService::instance()->doBeep(0); }

/// The sound of the few others, made by the MCU's beeper.
inline void mcuBeep() { McuManager::instance()->triggerBeep(0); }

} // namespace settings
