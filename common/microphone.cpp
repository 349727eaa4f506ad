/*
 * Reads and changes the choice of microphone, passing each change on to the platform service as
 * well.
 */
#include "common/microphone.h"

#include "common/log.h"
#include "platform/display.h"

namespace settings {

Microphone storedMicrophone()
{
    return stored::microphone.read() == InternalMicrophone ? InternalMicrophone
                                                           : ExternalMicrophone;
}

void switchMicrophone(Microphone microphone)
{
    const Microphone other =
        microphone == InternalMicrophone ? ExternalMicrophone : InternalMicrophone;
    // Compares the raw value, because storedMicrophone() turns an unknown value into the external
    // microphone and would let a switch to the internal one through.
    if (stored::microphone.read() != other)
        return;

    stored::microphone.write(microphone);
    platform::PlatformService::instance()->setMicSwitch(microphone);
    LOG_DEBUG << "111111" << stored::microphone.read();
}

QString microphoneName(Microphone microphone)
{
    return microphone == InternalMicrophone ? "Internal" : "External";
}

} // namespace settings
