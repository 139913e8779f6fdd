/*
 * Plays clips by name on a growing list of players that are child nodes of one sound node. OnWake
 * has to run first, since it collects the clips that exist and creates the music channels. An
 * effect takes an idle player or a new one, while music addresses its player by channel number.
 * Fades are tweens named by channel, and a new request for a channel completes the old fade before
 * it starts another.
 */
#include "core/sound/SoundManager.h"

#include <algorithm>

#include "core/native/NativeInterface.h"
#include "core/sound/MusicFade.h"
#include "services/diagnostics/Debugger.h"

namespace {

// The players before this one are kept for music.
constexpr std::size_t kFirstEffectPlayer = 2;

// One id per channel lets a fade be completed without touching the others. Channel 0 gives
// "BGM_Fade0", which differs from the "BGM_Fade_0" of TWSound, so the two services do not end each
// other's tweens.
std::string FadeId(int channel) {
    return "BGM_Fade" + std::to_string(channel);
}

bool IsPlayingClip(const AudioPlayer& player, const std::string& clip) {
    return player.IsPlaying() && player.ClipName() == clip;
}

void StartClip(AudioPlayer& player, const std::string& clip, bool loop) {
    player.SetClip(clip);
    player.SetLooping(loop);
    player.Play();
}

}  // namespace

void SoundManager::OnWake() {
    SingletonComponent::OnWake();
    if (!IsValid()) return;

    sounds = Node::Create("+SoundManager");
    // No channels are made in this case, and CheckClip then turns down every name.
    if (clips.empty()) return Debugger::LogWarning("SoundManager : it has no clips");
    for (const std::string& clip : clips) {
        if (AudioPlayer::ClipExists(clip)) audioClips.insert(clip);
    }
    // A channel number is also an index into soundPlayers, so these players must be created before
    // any effect adds one.
    for (int channel = 0; channel < BGMChannelCount; ++channel) {
        CreateAudioSource();
        bgmChannels.insert(channel);
    }
}

AudioPlayer& SoundManager::CreateAudioSource() {
    Debugger::Assert(sounds != nullptr);
    return *soundPlayers.emplace_back(sounds->AddChild("SoundPlayer").Add<AudioPlayer>());
}

AudioPlayer& SoundManager::GetSoundPlayer() {
    for (std::size_t i = kFirstEffectPlayer; i < soundPlayers.size(); ++i) {
        // A looping effect keeps its player busy until it is stopped by name.
        if (!soundPlayers[i]->IsPlaying()) return *soundPlayers[i];
    }
    return CreateAudioSource();
}

bool SoundManager::CheckClip(const std::string& soundName) const {
    if (!IsExistSound(soundName)) Debugger::LogWarning("Can't found audio clip - " + soundName);
    return IsExistSound(soundName);
}

void SoundManager::Play(const std::string& soundName, float volume, float pitch, bool loop) {
    if (!CheckClip(soundName)) return;
    AudioPlayer& player = GetSoundPlayer();
    player.SetVolume(volume);
    player.SetPitch(pitch);
    StartClip(player, soundName, loop);
}

void SoundManager::PlayBGM(const std::string& soundName, float volume, int channel, bool loop, bool useFade) {
    Debugger::Log("SoundManager.PlayBGM : " + soundName + " ch:" + std::to_string(channel));
    if (Tarnwell::NativeInterface::IsMusicPlaying() || !CheckClip(soundName)) return;

    // Done before the player is examined, so that an older fade cannot go on driving the volume
    // against the new one.
    Tweens::Complete(FadeId(channel));
    if (channel < 0 || channel >= std::ssize(soundPlayers))
        return Debugger::Assert(false, "SoundManager : PlayBGM - bgm is null");
    AudioPlayer& player = *soundPlayers[channel];
    // A channel beyond BGMChannelCount is remembered too, so that StopBGM and SetBGMVolume reach
    // it.
    bgmChannels.insert(channel);

    if (!player.IsPlaying()) {
        // The tween starts from the volume it finds, so the player has to be silent first.
        player.SetVolume(useFade ? 0 : volume);
        if (useFade) MusicFade::To(player, volume).Id(FadeId(channel));
        return StartClip(player, soundName, loop);
    }
    if (player.ClipName() == soundName) return;
    if (!useFade) return StartClip(player, soundName, loop);
    // With the default times the old piece fades for 0.5 s and silence lasts 0.3 s, so the new
    // clip starts at 0.8 s and reaches full volume at 1.3 s. The name is captured by value because
    // the call runs after this method has returned.
    Sequence(player)
        .Append(MusicFade::To(player, 0))
        .Wait(MusicFade::kPause)
        .Call([&player, soundName, loop] { StartClip(player, soundName, loop); })
        .Append(MusicFade::FromSilence(player, volume))
        .Id(FadeId(channel));
}

void SoundManager::StopBGM() {
    for (const int channel : bgmChannels) {
        AudioPlayer* player = soundPlayers[channel];
        Debugger::Assert(player != nullptr, "SoundManager : StopBGM - bgm is null");
        if (!player || !player->IsPlaying()) continue;
        Tweens::Complete(FadeId(channel));
        // The player keeps running until the fade is over, so IsPlaySound still reports the clip
        // during that time.
        MusicFade::To(*player, 0).OnComplete([player] { player->StopPlaying(); }).Id(FadeId(channel));
    }
}

void SoundManager::Stop(const std::string& soundName) {
    for (const Ref<AudioPlayer>& player : soundPlayers) {
        // Stops every player that has the clip, music channels included, at once and without a
        // fade.
        if (IsPlayingClip(*player, soundName)) player->StopPlaying();
    }
}

bool SoundManager::IsPlaySound(const std::string& soundName) const {
    return std::ranges::any_of(soundPlayers,
                               [&](const Ref<AudioPlayer>& player) { return IsPlayingClip(*player, soundName); });
}

void SoundManager::SetBGMVolume(float volume) {
    for (const int channel : bgmChannels) {
        AudioPlayer* player = soundPlayers[channel];
        Debugger::Assert(player != nullptr, "SoundManager : SetBGMVolume - bgmChannel is null");
        if (player) player->SetVolume(volume);
    }
}
