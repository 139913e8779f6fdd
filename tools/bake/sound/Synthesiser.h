#pragma once

#include "Audio.h"
#include "Clip.h"

namespace bake {

// Mixes the voices of a clip's recipe into the audio, which grows to hold them. The result is the same on every run.
void AddVoices(const Clip& clip, Audio& audio);

}  // namespace bake
