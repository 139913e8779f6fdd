#pragma once

#include <string>

// All sound of the game, by clip name, and the player's sound settings, which are saved the moment they change.
class TWSoundHelper {
public:
    static constexpr float kDefaultFadeTime = 0.5f;

    // These two do nothing while their kind of sound is switched off.
    static void Play(const std::string& clipName, bool loop = false, float pitch = 1.0f);
    static void PlayBGM(const std::string& clipName, int channel = 0, bool loop = true, bool useFade = true);

    static void StopBGM(int channel = 0, bool useFade = true, float fadeTime = kDefaultFadeTime);
    static void StopBGMAll(bool useFade = true);
    static void Stop(const std::string& clipName);
    static void StopAll();
    // False for music that is fading to a stop.
    static bool IsPlaying(const std::string& clipName);
    // Caps how many instances of the clip may sound at once; 0 or less lifts the cap.
    static void SetMaxChannelForClip(const std::string& clipName, int maxChn);

    // Switching effects off lets those that are sounding finish.
    static bool EnableSFX();
    static void SetEnableSFX(bool enable);
    // Switching music off fades it out; switching it on does not start any.
    static bool EnableBGM();
    static void SetEnableBGM(bool enable);

    static float VolumeMaster();
    static void SetVolumeMaster(float volume);
    static float VolumeSFX();
    static void SetVolumeSFX(float volume);
    static float VolumeBGM();
    static void SetVolumeBGM(float volume);
};
