#pragma once

#include "core/sound/AudioSourceExtensionsForAudioObserver.h"

// Puts a button's pressed sound under the global sound switches.
class Kit2dButtonExtensionsForAudioObserver {
public:
    // The pressed sound is the clip of the audio player on the button's node; one that is there already stays.
    static AudioObserver& RegisterAudioObserver(Component& button, const std::string& pressedSound = {}) {
        auto& source = Tarnwell::SceneObjectExt::GetOrCreateComponent<AudioPlayer>(button.Owner());
        if (source.ClipName().empty()) source.SetClip(pressedSound);
        return AudioSourceExtensionsForAudioObserver::RegisterAudioObserver(source);
    }
};
