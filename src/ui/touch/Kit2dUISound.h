// Plays a sound effect on each of a touch item's four events.
#pragma once

#include <array>
#include <string>

#include "ui/touch/Kit2dUIItemControl.h"

class Kit2dUISound : public Kit2dUIItemControl {
public:
    enum Moment { Down, Up, Click, Release };

    // Clip names by Moment; an empty one plays nothing.
    std::array<std::string, 4> buttonSounds;

    void PlayDownSound() { PlaySound(buttonSounds[Down]); }
    void PlayUpSound() { PlaySound(buttonSounds[Up]); }
    void PlayClickSound() { PlaySound(buttonSounds[Click]); }
    void PlayReleaseSound() { PlaySound(buttonSounds[Release]); }
    static void PlaySound(const std::string& clipName);

protected:
    void OnEnable() override;
};
