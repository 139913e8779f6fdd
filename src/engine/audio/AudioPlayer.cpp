/*
 * Keeps the playing state and position of one clip and mirrors them to a voice of the current
 * AudioOutput, if there is one. Play claims the voice and UpdateVoice makes it sound; every setter
 * passes its change on the same way. OnFrame advances the position by itself and decides when the
 * clip wraps or ends, without asking the device.
 */
#include "engine/audio/AudioPlayer.h"

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/storage/Resources.h"
#include "engine/world/Time.h"

namespace engine {
namespace {

float masterVolume = 1;

}  // namespace

float AudioPlayer::MasterVolume() {
    return masterVolume;
}

void AudioPlayer::SetMasterVolume(float value) {
    masterVolume = Clamp01(value);
    if (AudioOutput* output = AudioOutput::Current()) output->SetMasterGain(masterVolume);
}

bool AudioPlayer::ClipExists(std::string_view name) {
    return AudioClip::Find(name) != nullptr;
}

float AudioPlayer::ClipLength(std::string_view name) {
    const AudioClip* found = AudioClip::Find(name);
    return found ? found->Length() : 0;
}

std::vector<std::string> AudioPlayer::ClipNames() {
    std::vector<std::string> names = Resources::NamesStartingWith(kSoundFolder);
    for (std::string& name : names) name.erase(0, kSoundFolder.size());
    return names;
}

Event<AudioPlayer&>& AudioPlayer::OnAnyPlay() {
    static Event<AudioPlayer&> event;
    return event;
}

void AudioPlayer::SetClip(std::string_view name) {
    // Must come before the clip changes: it gives back the old clip's voice and rewinds. An
    // unknown name therefore still leaves the player stopped and without a clip.
    StopPlaying();
    clip = name.empty() ? nullptr : AudioClip::Find(name);
    if (!clip && !name.empty()) Log::Error(fmt::format("There is no clip '{}'", name));
}

std::string AudioPlayer::ClipName() const {
    return clip ? clip->name : "";
}

void AudioPlayer::Play() {
    // A second Play starts over, while one after Pause finds the position kept and goes on from
    // there.
    if (isPlaying) StopPlaying();
    if (!clip || !IsLive()) return;
    isPlaying = true;
    // Claim may give 0 when no voice is free; the player then runs on silently and still ends on
    // time.
    if (AudioOutput* output = AudioOutput::Current()) voice = output->Claim(*clip, position);
    UpdateVoice();
    OnAnyPlay()(*this);
}

void AudioPlayer::Pause() {
    isPlaying = false;
    ReleaseVoice();
}

void AudioPlayer::StopPlaying() {
    Pause();
    position = 0;
}

void AudioPlayer::SetVolume(float value) {
    volume = Clamp01(value);
    UpdateVoice();
}

void AudioPlayer::SetPitch(float value) {
    constexpr float kLowestPitch = 0.01f;
    // OpenAL accepts only a pitch above zero, and the position must keep moving forward for the
    // clip to end.
    pitch = std::max(value, kLowestPitch);
    UpdateVoice();
}

void AudioPlayer::SetLooping(bool value) {
    isLooping = value;
    UpdateVoice();
}

void AudioPlayer::SetMuted(bool value) {
    isMuted = value;
    UpdateVoice();
}

void AudioPlayer::Describe(ClassTable& table) const {
    table.Property("Clip", &AudioPlayer::ClipName)
        .Property("IsPlaying", &AudioPlayer::IsPlaying)
        .Property("Volume", &AudioPlayer::Volume);
}

void AudioPlayer::OnFrame() {
    if (!isPlaying) return;
    if (voice != 0 && AudioOutput::Current()) AudioOutput::Current()->Pump();
    // At pitch 2, half a second of real time moves a whole second through the clip.
    position += Time::RealDelta() * pitch;
    if (position < clip->Length()) return;
    if (isLooping && clip->Length() > 0) {
        // Keeps the overshoot, so the loop doesn't drift: 3.02 s into a 3 s clip becomes 0.02 s. A
        // clip of no length would divide by zero, so it stops instead.
        position = std::fmod(position, clip->Length());
        return;
    }
    // The device lags a little behind the frames; cutting it off here would click.
    if (voice != 0 && AudioOutput::Current()) AudioOutput::Current()->ReleaseWhenDone(std::exchange(voice, 0));
    StopPlaying();
}

void AudioPlayer::UpdateVoice() const {
    if (voice != 0 && AudioOutput::Current())
        AudioOutput::Current()->Adjust(voice, isMuted ? 0 : volume, pitch, isLooping);
}

void AudioPlayer::ReleaseVoice() {
    if (voice != 0 && AudioOutput::Current()) AudioOutput::Current()->Release(voice);
    voice = 0;
}

}  // namespace engine
