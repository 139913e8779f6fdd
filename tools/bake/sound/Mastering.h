#pragma once

#include <filesystem>

#include "Audio.h"
#include "Clip.h"

namespace bake {

// The finished clip at its peak level: a seamless stereo loop, or a centred effect with no silence at either end.
Audio Master(const Clip& clip, const std::filesystem::path& soundFont);

// 16-bit PCM. A mono file takes the left channel.
void WriteWav(const Audio& audio, bool isStereo, const std::filesystem::path& file);

}  // namespace bake
