#pragma once

#include <string>

// The facade of SoundManager, with the player's two switches. They share their settings keys with TWSoundHelper.
class Sound {
public:
    // Every write is saved. Switching music off fades it out.
    static bool EnableSFX();
    static void SetEnableSFX(bool enable);
    static bool EnableBGM();
    static void SetEnableBGM(bool enable);

    static void Play(const std::string& soundName, float volume = 1, float pitch = 1, bool loop = false);
    static void PlayBGM(const std::string& soundName, float volume = 1, int channel = 0, bool loop = true,
                        bool useFade = true);
    static void StopBGM();
    static void StopByName(const std::string& soundName);
    static void Stop(const std::string& soundName);
    static bool IsPlaySound(const std::string& soundName);
    // The master volume.
    static void SetVolume(float vol);
    static void SetBGMVolume(float volume);
};
