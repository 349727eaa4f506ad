#pragma once

/// The ids of tabs and pages. The values are stored in "Settings_Page_ID", so they must not change.
enum SettingPageType : int {
    GeneralPage = 45,
    DisplayPage = 46,
    AudioPage = 47,
    BtPage = 49,
    CameraTabPage = 50,
    RadioPage = 51,
    DabPage = 52,
    CameraPage = 53, ///< What the Camera tab is stored as.
    SwcLearningPage = 54,
    AboutPage = 55,
    GeneralSubPageBack = 58,
    AudioSubPageBack = 69,
    WifiTabPage = 103,
    WifiPage = 104, ///< What the Wi-Fi tab is stored as.
    NoPage = 105,
};
