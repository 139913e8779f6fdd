#pragma once

#include "core/extensions/SceneObjectExt.h"
#include "core/sound/AudioObserver.h"

// Puts an audio player under the global sound switches.
class AudioSourceExtensionsForAudioObserver {
public:
    static AudioObserver& RegisterAudioObserver(AudioPlayer& source) {
        return Tarnwell::SceneObjectExt::GetOrCreateComponent<AudioObserver>(source.Owner());
    }
};
