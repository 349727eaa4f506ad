#pragma once

#include "common/settingkeys.h"

namespace settings {

/// The stored choice. Any value but the internal microphone's counts as the external one.
Microphone storedMicrophone();

/// Stores and selects the microphone, but only if exactly the other one is stored.
void switchMicrophone(Microphone microphone);

QString microphoneName(Microphone microphone);

} // namespace settings
