#pragma once

namespace platform {

/// The board's switches and backlight.
class PlatformService
{
public:
    static PlatformService *instance();

    /// 0 selects the external microphone, 1 the internal one.
    void setMicSwitch(int microphone);
    /// `night` is 0 for the day level, 1 for the night level.
    void setDimmerLevel(int level, int night);
    const char *getCUSTVersion();
};

} // namespace platform

namespace spplfctrl {

/// The system-on-chip's own control library.
class SPPlatformControl
{
public:
    /// Null where the library is missing.
    static SPPlatformControl *GetInstance();
    virtual ~SPPlatformControl() = default;

    virtual void setParkingGuide(bool shown, int flags);
    virtual const char *sdkVersion();
    virtual const char *socVersion();
};

} // namespace spplfctrl

/// The panel, and the layers that are mixed onto it.
class DisplayControl
{
public:
    enum DisplayMode { CameraMode = 3, ApplicationMode = 7 };

    static DisplayControl *getInstance();

    void setPanelContrast(int contrast);
    void SetDoubleScreenDisplayMode(int mainMode, int secondMode);
    void startMainDisplay(DisplayMode mode);
    DisplayMode getMainDisplay();
};
