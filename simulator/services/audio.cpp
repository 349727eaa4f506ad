/*
 * Answers audio calls by recording the setters and commands and keeping some of their values; no
 * sound is made. Values live in two places: beep and loudness in the settings store, equalizer,
 * balance, fader and volume in the unit's state. The getters read from the same place that their
 * setters write to, while the remaining calls leave nothing but their record.
 */
#include "platform/audio.h"
#include "platform/settingsstore.h"

#include "simulator/services/service.h"

using sim::state;

namespace kmaudio {
namespace {

constexpr char BeepKey[] = "Setup_BEEP";
constexpr char LoudnessKey[] = "customloudnes";

// Guards the array index: for a band out of range the setter records the call but changes nothing,
// and the getter answers 0.
bool isBand(int band) { return band >= 0 && band < int(state().customEqualizer.size()); }

} // namespace

AudioService *AudioService::instance() { return sim::single<AudioService>(); }

void AudioService::doBeep(int tone) { RECORD_CALL(tone); }

void AudioService::setBeepState(bool on)
{
    RECORD_CALL(on);
    mem::SettingsFunc::instance()->setValue(BeepKey, false, on, true);
}

bool AudioService::getBeepState()
{
    return mem::SettingsFunc::instance()->getValue(BeepKey, false);
}

void AudioService::setEQType(AudioEQType type, bool save)
{
    RECORD_CALL(type, save);
    // The save flag is only recorded; the state takes the type either way.
    state().equalizerType = type;
}

AudioEQType AudioService::getCurrEQType() { return state().equalizerType; }

void AudioService::setCustomEq(int gain, int band, bool save)
{
    RECORD_CALL(gain, band, save);
    if (isBand(band))
        state().customEqualizer[band] = gain;
}

int AudioService::getCustomEq(int band) { return isBand(band) ? state().customEqualizer[band] : 0; }

void AudioService::setBalanceFader(int balance, int fader, bool save)
{
    RECORD_CALL(balance, fader, save);
    state().balance = balance;
    state().fader = fader;
}

void AudioService::getBalanceFader(int &balance, int &fader)
{
    balance = state().balance;
    fader = state().fader;
}

void AudioService::setSubFilter(int filter, int level, int slope)
{
    RECORD_CALL(filter, level, slope);
}

void AudioService::setCustomLoudness(bool on, bool notify)
{
    RECORD_CALL(on, notify);
    // Only a changed value is written, so repeating a call causes no second write and no second
    // notification.
    if (mem::SettingsFunc::instance()->getValue(LoudnessKey, false) != on)
        mem::SettingsFunc::instance()->setValue(LoudnessKey, false, on, notify);
}

void AudioService::setMicGain(float gain) { RECORD_CALL(gain); }

void AudioService::setSourceOffsetGain(KMAudio_source_id_e source, int step)
{
    RECORD_CALL(source, step);
}

void AudioService::setMainAudioSource(KMAudio_source_id_e source, bool save)
{
    RECORD_CALL(source, save);
}

void AudioService::setVolumeLevel(int level, int type)
{
    RECORD_CALL(level, type);
    state().volume = level;
}

// One volume serves all types: after setVolumeLevel(12, 3) this returns 12 whatever type is asked
// for.
int AudioService::getSourceVolByType(int) { return state().volume; }

void AudioService::triggerAtt(int type) { RECORD_CALL(type); }

} // namespace kmaudio
