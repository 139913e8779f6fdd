#pragma once

#include "engine/Vocabulary.h"

// Makes the audio player on its node follow a global volume rate and the global switch of its kind.
class AudioObserver : public Component {
public:
    static inline Event<> onChangeVolumeRate;
    static inline Event<> onChangeSFX;
    static inline Event<> onChangeBGM;

    // Only a change of the rate is announced; a switch always is.
    static void SetVolume(float rate);
    static void SetSFX(bool on);
    static void SetBGM(bool on);

    // The player is an effect, not music.
    bool sfx = true;

protected:
    void OnWake() override;

private:
    void Apply();

    static inline float _volumeRate = 1;
    static inline bool _sfx = true;
    static inline bool _bgm = true;

    // The player's own volume, as it was at the wake.
    float _volume = 1;
};
