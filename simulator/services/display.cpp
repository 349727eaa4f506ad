/*
 * Takes the settings for display, dimmer, microphone and parking guide and records them. Only the
 * display mode is also stored; it and the version texts are read from the unit's state.
 */
#include "platform/display.h"

#include "simulator/services/service.h"

using sim::state;

namespace platform {

PlatformService *PlatformService::instance() { return sim::single<PlatformService>(); }

void PlatformService::setMicSwitch(int microphone) { RECORD_CALL(microphone); }
void PlatformService::setDimmerLevel(int level, int night) { RECORD_CALL(level, night); }
// Points into the bytes of the state itself, so the pointer is good only until that text changes
// or the unit is made anew.
const char *PlatformService::getCUSTVersion() { return state().customerVersion.constData(); }

} // namespace platform

namespace spplfctrl {

SPPlatformControl *SPPlatformControl::GetInstance()
{
    // Null means a unit without this control, so callers check the result before they use it.
    return state().hasPlatformControl ? sim::single<SPPlatformControl>() : nullptr;
}

void SPPlatformControl::setParkingGuide(bool shown, int flags) { RECORD_CALL(shown, flags); }
const char *SPPlatformControl::sdkVersion() { return state().sdkVersion.constData(); }
const char *SPPlatformControl::socVersion() { return state().socVersion.constData(); }

} // namespace spplfctrl

DisplayControl *DisplayControl::getInstance() { return sim::single<DisplayControl>(); }

void DisplayControl::setPanelContrast(int contrast) { RECORD_CALL(contrast); }

void DisplayControl::SetDoubleScreenDisplayMode(int mainMode, int secondMode)
{
    RECORD_CALL(mainMode, secondMode);
}

void DisplayControl::startMainDisplay(DisplayMode mode)
{
    RECORD_CALL(mode);
    // Stored so that getMainDisplay() returns the mode that was started last.
    state().displayMode = mode;
}

DisplayControl::DisplayMode DisplayControl::getMainDisplay() { return state().displayMode; }
