#pragma once

#include "engine/Vocabulary.h"

// One of the player's two sound switches in the settings store: 1 or absent is on. Both sound services share them.
struct SoundSwitch {
    const char* key;

    bool Read() const { return Settings().GetInt(key, 1) == 1; }
    void Save(bool isOn) const {
        Settings().SetInt(key, isOn ? 1 : 0);
        Settings().Save();
    }
};

inline constexpr SoundSwitch kEffectsSwitch{"Sound.enableSFX"};
inline constexpr SoundSwitch kMusicSwitch{"Sound.enableBGM"};
