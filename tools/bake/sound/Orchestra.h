#pragma once

#include <filesystem>

#include "Audio.h"
#include "Clip.h"

namespace bake {

// The written length of a clip's score, in seconds.
double ScoreLength(const Clip& clip);

// Plays a clip's score on the sound font's instruments and lets the last notes ring out.
Audio PlayScore(const Clip& clip, const std::filesystem::path& soundFont);

}  // namespace bake
