/*
 * Static setters store the global values and raise events, on which each woken observer works out
 * its player's volume and mute again.
 */
#include "core/sound/AudioObserver.h"

#include <utility>

void AudioObserver::SetVolume(float rate) {
    if (std::exchange(_volumeRate, rate) != rate) onChangeVolumeRate();
}

void AudioObserver::SetSFX(bool on) {
    _sfx = on;
    onChangeSFX();
}

void AudioObserver::SetBGM(bool on) {
    _bgm = on;
    onChangeBGM();
}

void AudioObserver::OnWake() {
    for (Event<>* event : {&onChangeVolumeRate, &onChangeSFX, &onChangeBGM})
        event->Subscribe(*this, &AudioObserver::Apply);
    // Taken before Apply overwrites it. An own volume of 0.8 at a rate of 0.5 gives 0.4.
    _volume = Owner().Get<AudioPlayer>().Volume();
    Apply();
}

void AudioObserver::Apply() {
    const bool isOn = sfx ? _sfx : _bgm;
    auto& player = Owner().Get<AudioPlayer>();
    player.SetVolume(isOn ? _volume * _volumeRate : 0);
    player.SetMuted(!isOn);
}
