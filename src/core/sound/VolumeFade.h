#pragma once

#include "engine/Vocabulary.h"

// A tween of a player's volume, from whatever it is when the tween begins.
inline Tween FadeVolume(AudioPlayer& player, float to, float seconds) {
    return Tween::Float(
        player, [&player] { return player.Volume(); }, [&player](float volume) { player.SetVolume(volume); }, to,
        seconds);
}
