/*
 * Plays one clip through a pool of players that grows on demand. Play looks for the first player
 * that is not busy and hands it to PlayClip, which sets clip, looping, volume and pitch anew, so
 * nothing is left from the player's last use. The volume, pitch and stop calls act on the pool as
 * a whole. The players hang under one shared node that is kept across stages.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/sound/TWSound.h"

namespace {

Node& PlayerParent() {
    static Ref<Node> parent;
    if (!parent) {
        parent = Node::Create("+TWSound");
        parent->KeepAcrossStages();
    }
    return *parent;
}

bool IsBusy(const Ref<AudioPlayer>& player) {
    return player->IsPlaying();
}

}  // namespace

bool TWSound::ClipInfo::Play(float volume, bool loop, float pitch) {
    const auto idle = std::ranges::find_if_not(sources, IsBusy);
    // SetMaxChannel has already made at least as many players as the cap allows, so no idle one
    // means that the cap is full.
    if (idle == sources.end() && maxCnt > 0) {
        if (Instance().warnOnSkip) {
            Log::Warning(
                fmt::format("TWSoundHelper : ChannelCount({}) for clip[{}] exceeded. skipping..", maxCnt, clip));
        }
        return false;
    }
    // With two busy players and no cap, the index is 2, one past the end, and GetPlayer makes the
    // third.
    PlayClip(GetPlayer(static_cast<int>(idle - sources.begin())), volume, loop, pitch);
    return true;
}

void TWSound::ClipInfo::PlayClip(AudioPlayer& player, float volume, bool loop, float pitch) {
    player.SetClip(clip);
    player.SetLooping(loop);
    player.SetVolume(volume);
    player.SetPitch(pitch);
    player.Play();
}

void TWSound::ClipInfo::Stop() {
    // Has to be cleared here, or IsPlaying would stay false for the next play.
    isFadingOut = false;
    for (const Ref<AudioPlayer>& player : sources) {
        if (!player->IsPlaying()) continue;
        player->SetVolume(0);
        player->StopPlaying();
    }
}

bool TWSound::ClipInfo::IsPlaying() const {
    return !isFadingOut && std::ranges::any_of(sources, IsBusy);
}

void TWSound::ClipInfo::SetVolume(float volume) {
    for (const Ref<AudioPlayer>& player : sources) player->SetVolume(volume);
}

void TWSound::ClipInfo::SetPitch(float amount) {
    for (const Ref<AudioPlayer>& player : sources) player->SetPitch(amount);
}

void TWSound::ClipInfo::SetMaxChannel(int max) {
    maxCnt = max;
    // Making the last allowed player makes those before it too. Play needs this, because it makes
    // none itself under a cap.
    if (max > 0) GetPlayer(max - 1);
}

AudioPlayer& TWSound::ClipInfo::GetPlayer(int index) {
    // Fills the pool up to the index: 2 on an empty pool makes the players numbered 0, 1 and 2.
    while (std::ssize(sources) <= index)
        sources.emplace_back(CreateAudioSource(fmt::format("{}_{}", clip, sources.size())));
    return *sources.at(index);
}

AudioPlayer& TWSound::ClipInfo::CreateAudioSource(const std::string& name) {
    auto& player = PlayerParent().AddChild(name).Add<AudioPlayer>();
    player.SetVolume(0);
    return player;
}
