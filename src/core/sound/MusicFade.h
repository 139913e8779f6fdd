#pragma once

#include "engine/Vocabulary.h"

// The volume tweens of a change of music.
namespace MusicFade {

constexpr float kSeconds = 0.5f;
// The silence between one piece and the next.
constexpr float kPause = 0.3f;

// From whatever the volume is when the tween begins.
inline Tween To(AudioPlayer& player, float volume, float seconds = kSeconds) {
    return Tween::Float(
        player, [&player] { return player.Volume(); }, [&player](float value) { player.SetVolume(value); }, volume,
        seconds);
}

inline Tween FromSilence(AudioPlayer& player, float volume) {
    return Tween::Float(player, 0, volume, kSeconds, [&player](float value) { player.SetVolume(value); });
}

}  // namespace MusicFade
