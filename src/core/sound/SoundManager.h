#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/toolkit/SingletonComponent.h"

// A simpler sound service that lives in a stage: one flat list of players, the first of which are the music channels.
// The game's own sound goes through TWSoundHelper. A clip that is not in `clips` is a warning.
class SoundManager : public SingletonComponent<SoundManager> {
public:
    std::vector<std::string> clips;
    int BGMChannelCount = 1;

    void Play(const std::string& soundName, float volume, float pitch, bool loop);
    // Asking for the clip that the channel is playing changes nothing.
    void PlayBGM(const std::string& soundName, float volume, int channel, bool loop, bool useFade);
    // Fades every channel out.
    void StopBGM();
    void Stop(const std::string& soundName);
    bool IsPlaySound(const std::string& soundName) const;
    bool IsExistSound(const std::string& soundName) const { return audioClips.contains(soundName); }
    void SetBGMVolume(float volume);

    AudioPlayer& CreateAudioSource();
    // An idle effect player, or a new one.
    AudioPlayer& GetSoundPlayer();

protected:
    void OnWake() override;

private:
    bool CheckClip(const std::string& soundName) const;

    std::set<std::string> audioClips;
    std::vector<Ref<AudioPlayer>> soundPlayers;
    Ref<Node> sounds;
    std::set<int> bgmChannels;
};
