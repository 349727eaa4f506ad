#pragma once

/// The presets of the equaliser. The types between the last preset and the custom one have no name.
enum AudioEQType : int {
    EqFlat = 0,
    EqPop = 1,
    EqRock = 2,
    EqJazz = 3,
    EqDance = 4,
    EqClassical = 5,
    EqCustom = 8,
};

namespace kmaudio {

enum KMAudio_source_id_e {
    SourceCarPlay = 0,
    SourceAndroidAuto = 1,
    SourceBluetooth = 5,
    SourceUsb = 6,
    SourceAux = 7,
    SourceRadio = 18,
    SourceSxm = 25,
    SourceRearMicrophone = 26,
};

/// The audio processor. Each getter returns at once what its setter was last given.
class AudioService
{
public:
    static AudioService *instance();

    void doBeep(int tone);
    /// Kept in the key "Setup_BEEP".
    void setBeepState(bool on);
    bool getBeepState();

    void setEQType(AudioEQType type, bool save);
    AudioEQType getCurrEQType();
    /// The gain of band 0 to 12 of the custom equaliser.
    void setCustomEq(int gain, int band, bool save);
    int getCustomEq(int band);

    /// Both run from -15 to +15: balance to the right, fader to the front.
    void setBalanceFader(int balance, int fader, bool save);
    void getBalanceFader(int &balance, int &fader);
    /// Filter 0 silences the subwoofer.
    void setSubFilter(int filter, int level, int slope);
    /// Kept in the key "customloudnes".
    void setCustomLoudness(bool on, bool notify);
    void setMicGain(float gain);
    /// The step runs from 0 to 15.
    void setSourceOffsetGain(KMAudio_source_id_e source, int step);

    void setMainAudioSource(KMAudio_source_id_e source, bool save);
    void setVolumeLevel(int level, int type);
    int getSourceVolByType(int type);
    /// Mutes, or lifts the mute.
    void triggerAtt(int type);
};

} // namespace kmaudio
