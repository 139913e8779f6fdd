#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Vocabulary.h"

// The sound engine behind TWSoundHelper: a few players for each clip, and music channels that cross-fade. It is set up
// from the "TWSoundSettings" asset, whose `audioClips` lists the baked clips that may be played.
// An operation on a clip that is not listed fails an assertion and does nothing.
class TWSound {
public:
    static constexpr float kFadeTime = 0.5f;

    // One clip and its players, which are made on demand and last for the run.
    class ClipInfo {
    public:
        explicit ClipInfo(std::string clip) : clip(std::move(clip)) {}

        // On the first idle player. False when all that the cap allows are busy.
        bool Play(float volume, bool loop, float pitch);
        void PlayClip(AudioPlayer& player, float volume, bool loop, float pitch);
        void Stop();
        // Some player is playing, and the clip is not on its way out.
        bool IsPlaying() const;
        void SetVolume(float volume);
        void SetPitch(float amount);
        void SetMaxChannel(int max);
        AudioPlayer& GetPlayer(int index);

        // Set while a fade that ends in Stop() is running.
        bool isFadingOut = false;

    private:
        AudioPlayer& CreateAudioSource(const std::string& name);

        // 0 or less for no cap.
        int maxCnt = 0;
        std::vector<Ref<AudioPlayer>> sources;
        std::string clip;
    };

    static TWSound& Instance();
    void Initialize();

    void Play(const std::string& clipName, float volume = 1, bool loop = false, float pitch = 1);
    void Stop(const std::string& clipName);
    void StopAll();
    bool IsPlaying(const std::string& clipName);
    void SetMaxChannelForClip(const std::string& clipName, int maxChn);
    void SetPitch(const std::string& clipName, float amount, bool useFade = true);
    // For every clip that is not on a music channel.
    void SetVolumeSFX(float volume);

    // With a fade, what was sounding fades out, and after a pause the new clip rises from silence.
    void PlayBGM(const std::string& clipName, float volume = 1, int channel = 0, bool loop = true, bool useFade = true);
    // The channel keeps its clip.
    void StopBGM(int channel = 0, bool useFade = true, float fadeTime = kFadeTime);
    void StopBGMAll(bool useFade = true);
    bool IsPlayingBGM(int channel = 0) const;
    void SetVolumeBGM(float volume);
    // Of channel 0; silence while it has no clip.
    float VolumeOfBGM() const;
    void SetVolumeOfBGM(float volume) { SetVolumeBGM(volume); }

    ClipInfo* FindClipInfoByName(const std::string& clipName);

    std::vector<std::string> audioClips;
    // Whether a play that a full cap skips is worth a warning.
    bool warnOnSkip = true;

private:
    TWSound();
    ClipInfo* ClipOn(int channel) const;

    std::map<std::string, ClipInfo> clipDic;
    // By channel; null for one that has not been used.
    std::vector<ClipInfo*> clipsForBGM;
};
