/*
 * Plays sounds by clip name, with one ClipInfo for each known clip and a list that maps a music
 * channel to the clip assigned to it. The constructor loads the names, and Initialize must run
 * before a clip can be found. Music uses player 0 of its clip, so a change of piece usually passes
 * from one player to another. Tweens named by channel carry the fades, and isFadingOut marks a
 * clip that is already on its way to being stopped.
 */
#include "core/sound/TWSound.h"

#include <algorithm>

#include "core/native/NativeInterface.h"
#include "core/sound/MusicFade.h"
#include "data/json/SettingsAsset.h"
#include "services/diagnostics/Debugger.h"

namespace {

constexpr const char* kAssetName = "TWSoundSettings";

struct SoundSettings {
    std::vector<std::string> audioClips;
    bool warnOnSkip = true;

    static auto JsonFields() {
        return std::tuple{JsonField("audioClips", &SoundSettings::audioClips),
                          JsonField("warnOnSkip", &SoundSettings::warnOnSkip)};
    }
};

std::string FadeId(int channel) {
    return "BGM_Fade_" + std::to_string(channel);
}

}  // namespace

TWSound::TWSound() {
    auto settings = LoadSettingsAsset<SoundSettings>(kAssetName);
    audioClips = std::move(settings.audioClips);
    warnOnSkip = settings.warnOnSkip;
}

TWSound& TWSound::Instance() {
    static TWSound instance;
    return instance;
}

void TWSound::Initialize() {
    for (const std::string& name : audioClips) {
        // Names without a clip are left out, and a name listed twice keeps its first entry.
        if (AudioPlayer::ClipExists(name)) clipDic.try_emplace(name, name);
    }
}

// Null after a failed assertion, so callers test the result before using it.
TWSound::ClipInfo* TWSound::FindClipInfoByName(const std::string& clipName) {
    const auto found = clipDic.find(clipName);
    if (found != clipDic.end()) return &found->second;
    Debugger::Assert(false, "Can't found audio clip - " + clipName);
    return nullptr;
}

void TWSound::Play(const std::string& clipName, float volume, bool loop, float pitch) {
    if (ClipInfo* info = FindClipInfoByName(clipName)) info->Play(volume, loop, pitch);
}

void TWSound::Stop(const std::string& clipName) {
    if (ClipInfo* info = FindClipInfoByName(clipName)) info->Stop();
}

void TWSound::StopAll() {
    for (auto& [name, info] : clipDic) info.Stop();
}

bool TWSound::IsPlaying(const std::string& clipName) {
    const ClipInfo* info = FindClipInfoByName(clipName);
    return info && info->IsPlaying();
}

void TWSound::SetMaxChannelForClip(const std::string& clipName, int maxChn) {
    if (ClipInfo* info = FindClipInfoByName(clipName)) info->SetMaxChannel(maxChn);
}

void TWSound::SetPitch(const std::string& clipName, float amount, bool useFade) {
    ClipInfo* info = FindClipInfoByName(clipName);
    if (!info) return;
    const std::string id = "SetPitch_" + clipName;
    // The id contains the clip's name, so a second change ends the first one on this clip and
    // leaves other clips alone.
    Tweens::Complete(id);
    if (!useFade) return info->SetPitch(amount);

    AudioPlayer& player = info->GetPlayer(0);
    Tween::Float(player, player.Pitch(), amount, kFadeTime, [&player](float pitch) { player.SetPitch(pitch); }).Id(id);
}

void TWSound::SetVolumeSFX(float volume) {
    for (auto& [name, info] : clipDic) {
        // Compares addresses: a clip counts as music while a channel points to it, whether it is
        // sounding or not.
        if (std::ranges::count(clipsForBGM, &info) == 0) info.SetVolume(volume);
    }
}

// Null both for a channel out of range and for one that has no clip yet.
TWSound::ClipInfo* TWSound::ClipOn(int channel) const {
    return channel >= 0 && channel < std::ssize(clipsForBGM) ? clipsForBGM[channel] : nullptr;
}

void TWSound::PlayBGM(const std::string& clipName, float volume, int channel, bool loop, bool useFade) {
    if (channel < 0 || Tarnwell::NativeInterface::IsMusicPlaying()) return;
    // Asking for channel 2 on an empty list makes three entries, with 0 and 1 null; hence the null
    // checks wherever the list is walked.
    if (channel >= std::ssize(clipsForBGM)) clipsForBGM.resize(channel + 1);
    ClipInfo* previous = clipsForBGM[channel];
    ClipInfo* next = FindClipInfoByName(clipName);
    // Leaves before the channel is reassigned, so an unknown name lets the current music go on.
    if (!next) return Debugger::LogError("TWSound.PlayBGM fail : clip not found " + clipName);

    clipsForBGM[channel] = next;
    // Comes before wasSounding is worked out, so that the decision rests on the state after the
    // older fade has ended.
    Tweens::Complete(FadeId(channel));
    AudioPlayer& player = next->GetPlayer(0);
    if (!useFade) {
        if (previous) previous->Stop();
        return next->PlayClip(player, volume, loop, 1);
    }

    const Sequence fade(player);
    const bool wasSounding = previous && previous->IsPlaying();
    const auto begin = [next, &player, loop] { next->PlayClip(player, 0, loop, 1); };
    if (wasSounding) {
        // The old piece takes 0.5 s to fade and the pause 0.3 s, so the new one begins at 0.8 s
        // and is at full volume at 1.3 s.
        fade.Append(MusicFade::To(previous->GetPlayer(0), 0)).Wait(MusicFade::kPause).Call(begin);
    } else {
        // At once, or whoever asks later in this frame would find the music silent and start it all over again.
        begin();
    }
    fade.Append(MusicFade::FromSilence(player, volume));
    // When the same clip is asked for again, it fades out and restarts on the same player, and a
    // stop at the end would silence the new start. A different clip runs on at volume 0 until the
    // sequence stops it.
    if (wasSounding && previous != next) {
        previous->isFadingOut = true;
        fade.Call([previous] { previous->Stop(); });
    }
    fade.Id(FadeId(channel));
}

void TWSound::StopBGM(int channel, bool useFade, float fadeTime) {
    if (channel < 0 || channel >= std::ssize(clipsForBGM)) return;
    ClipInfo* info = clipsForBGM[channel];
    Debugger::Assert(info != nullptr);
    if (!info || info->isFadingOut) return;

    // Music that is still waiting for its turn in a fade would otherwise begin after the stop.
    const bool wasAudible = info->IsPlaying() && info->GetPlayer(0).Volume() > 0;
    // Audibility is measured before this, because completing a fade changes the volume it depends
    // on.
    Tweens::Complete(FadeId(channel));
    // A new piece still waiting out the 0.8 s before its start is not audible, so it is stopped at
    // once.
    if (!useFade || !wasAudible) return info->Stop();

    // Makes a repeated StopBGM return early instead of completing this fade and cutting the music
    // short.
    info->isFadingOut = true;
    AudioPlayer& player = info->GetPlayer(0);
    Sequence(player).Append(MusicFade::To(player, 0, fadeTime)).Call([info] { info->Stop(); }).Id(FadeId(channel));
}

void TWSound::StopBGMAll(bool useFade) {
    for (int channel = 0; channel < std::ssize(clipsForBGM); ++channel) StopBGM(channel, useFade, kFadeTime);
}

bool TWSound::IsPlayingBGM(int channel) const {
    const ClipInfo* info = ClipOn(channel);
    return info && info->IsPlaying();
}

void TWSound::SetVolumeBGM(float volume) {
    for (ClipInfo* info : clipsForBGM) {
        if (info) info->GetPlayer(0).SetVolume(volume);
    }
}

float TWSound::VolumeOfBGM() const {
    // Channel 0 speaks for all music here; without a clip on it the answer is 0.
    ClipInfo* info = ClipOn(0);
    return info ? info->GetPlayer(0).Volume() : 0;
}
