/*
 * Gives names to the numbers by which the host looks up its translated texts. The inline
 * translate(Text) casts a name to its number and hands it to Translator, so Text::Radio asks for
 * text 366 in the current language. The numbers are the contract with the host: a name can be
 * changed freely, but a wrong number shows another text or an empty one. Entries are grouped by
 * where they are used, not by number, so each needs its explicit value.
 */
#pragma once

/// The ids of the host's translated texts that the plug-in asks for by number.
enum class Text {
    // Used on several pages
    Off = 3,
    // A switch state of 0 or 1 has to be mapped to Off or On, not cast: the ids are 3 and 4.
    On = 4,
    Settings = 141,
    General = 146,
    Cancel = 206,
    Voice = 440,

    // General page
    SystemLanguage = 147,
    SetDateTime = 149,
    KeyBeep = 151,
    FactoryDefault = 165,
    RightHandDrive = 636,
    TimeZone = 638,
    LogoChange = 646,
    DaylightSavingTime = 647,
    PowerOffDelay = 648,
    // The texts for this setting's values are plain ints in cm::timeSyncTypeName, so they go to
    // Translator::translate(int); an int does not convert to Text.
    TimeSync = 981,

    // Date and time
    TimeFormat = 181,
    Am = 188,
    Pm = 189,
    // The separators are looked up like other texts, so code that builds a date or time should ask
    // for them again after a language change.
    DateSeparator = 190,
    TimeSeparator = 191,

    // Steering-wheel keys
    PresetUp = 196,
    PresetDown = 197,
    Reset = 224,
    Camera = 381,
    VolumeUp = 712,
    Mode = 716,
    VolumeDown = 717,
    Mute = 720,
    PlayPause = 721,
    Band = 722,
    Navigation = 723,
    Answer = 724,
    HangUp = 725,
    WheelLearningTitle = 742,
    WheelLearningNote = 744,
    Confirm = 747,

    // Factory reset, boot logo and licence
    Yes = 143,
    FactoryResetQuestion = 419,
    LogoNotFound = 974,
    Change = 975,
    Changing = 976,
    Back = 977,
    NextPage = 1223,
    PreviousPage = 1224,
    NotWhileDriving = 1225,

    // Audio page and audio levels
    Balance = 232,
    SubwooferOutput = 384,
    SubwooferFilter = 385,
    AudioLevels = 421,
    Volume = 435,
    SourceLevel = 441,
    Loudness = 444,
    InternalAmp = 446,
    Subwoofer = 450,

    // Default volumes
    MainVolume = 436,
    RingVolume = 437,
    CallVolume = 438,
    NavigationVolume = 439,

    // Audio sources
    BluetoothAudio = 12,
    AndroidAuto = 17,
    Usb = 18,
    Radio = 366,
    Aux = 442,
    CarPlay = 443,
    SdCard = 692,

    // Equaliser types
    EqPop = 237,
    EqJazz = 238,
    EqRock = 239,
    EqDance = 240,
    // Breaks the run of 237 to 240, so an id cannot be computed from a type number: EqPop + 4
    // would be 241, not 246.
    EqClassical = 246,
    EqCustom = 691,

    // Display page
    Wallpaper = 286,
    DayBrightness = 388,
    LedColor = 389,
    AutoDimming = 428,
    GammaDay = 447,
    GammaNight = 448,
    LedDayColor = 640,
    LedNightColor = 641,
    LedDayBrightness = 642,
    NightBrightness = 643,
    LedAnimation = 644,
    BackgroundBrightness = 645,
    Screen = 649,
    UiSettings = 650,

    // Wallpaper list
    WallpaperOk = 5,
    RootFolder = 139,
    // A different host text from Cancel (206). The two may be worded differently in some
    // languages, so they are not interchangeable.
    WallpaperCancel = 144,

    // Camera
    RearCamera = 10,
    CameraNormal = 193,
    CameraMirrored = 194,
    GuideLinesReset = 215,
    RearCameraMirror = 398,
    ParkingGuide = 399,
    ParkingGuideAdjust = 400,
    RearViewDelay = 662,
    FrontCamera = 665,
    RearCameraPower = 666,
    FrontCameraPower = 667,
    FrontCameraMirror = 668,

    // Bluetooth
    BluetoothReset = 161,
    BluetoothConnect = 163,
    PairingResetQuestion = 214,
    PairingResetTitle = 216,
    AutoAnswer = 300,
    AutoConnect = 301,
    DeviceName = 396,
    PairingResetYes = 424,
    PairingResetBusy = 429,
    DisconnectCarPlay = 664,

    // Wi-Fi
    WifiTurnOff = 816,
    WifiKeepOn = 817,
    DeviceList = 823,
    Password = 824,
    PasswordReset = 825,
    WifiUsedByCarPlay = 826,
    WifiUsedByAndroidAuto = 827,

    // Radio and DAB
    TrafficAnnouncements = 121,
    Region = 123,
    Europe = 651,
    SoftLink = 833,
    // These ids run from 836 to 846 with the financial report first, while the DAB standard starts
    // its types with the alarm. An offset from 836 is therefore not an announcement type.
    FinancialReport = 836,
    Alarm = 837,
    RoadTrafficFlash = 838,
    TransportFlash = 839,
    Warning = 840,
    NewsFlash = 841,
    AreaWeatherFlash = 842,
    EventAnnouncement = 843,
    SpecialEvent = 844,
    ProgrammeInformation = 845,
    SportReport = 846,

    // About
    SoftwareVersion = 684,
    HardwareVersion = 685,
    SoftwareUpdate = 686,
    SdkVersion = 896,

    // CAN-bus box
    HwdBoxes = 1047,
    RaiseBoxes = 1048,
    SimpleBoxes = 1049,
    CanBusInterface = 1219,
    NoBox = 1220,
    Connect = 1221,
    BoxVersion = 1222,

    // GPS
    GpsDate = 1260,
    GpsTime = 1261,
    NumberOfSatellites = 1262,
    SignalExcellent = 1263,
    SignalGood = 1264,
    SignalNormal = 1265,
    VehiclePosition = 1266,
    Speed = 1267,
    GpsInformation = 1268,
};
