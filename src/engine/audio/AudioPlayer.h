// Plays one baked clip at a time, by name. It keeps time by the frames' real time, so it behaves the same with and
// without a sound device. It stops when it is disabled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/world/Component.h"

namespace engine {

struct AudioClip;

class AudioPlayer : public Component {
public:
    static bool ClipExists(std::string_view name);
    // In seconds; 0 for an unknown clip.
    static float ClipLength(std::string_view name);
    static std::vector<std::string> ClipNames();
    // Multiplies the volume of everything that sounds.
    static float MasterVolume();
    static void SetMasterVolume(float value);
    // Raised by every Play() that has a clip.
    static Event<AudioPlayer&>& OnAnyPlay();

    // Stops what is playing. The empty name is no clip; an unknown one is a logged error.
    void SetClip(std::string_view name);
    std::string ClipName() const;

    // From the beginning, or from where it was paused.
    void Play();
    void Pause();
    void StopPlaying();
    bool IsPlaying() const { return isPlaying; }
    // Seconds into the clip.
    float Position() const { return position; }

    float Volume() const { return volume; }
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool IsLooping() const { return isLooping; }
    void SetLooping(bool value);
    bool IsMuted() const { return isMuted; }
    void SetMuted(bool value);

protected:
    void Describe(ClassTable& table) const override;
    void OnDisable() override { StopPlaying(); }

private:
    void OnFrame() override;
    void UpdateVoice() const;
    void ReleaseVoice();

    AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    float position = 0;
    bool isLooping = false;
    bool isMuted = false;
    bool isPlaying = false;
    // The output's voice while it sounds, else 0.
    unsigned voice = 0;
};

}  // namespace engine
