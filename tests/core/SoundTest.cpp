/*
 * Plays effects and music in simulated time and checks channels, volumes and switches. Each clip
 * sounds on nodes named after it with a running number, so a node ending in _1 shows that a second
 * channel was opened. Music changes take time to fade, which is why most checks come after a wait.
 */
#include <gmock/gmock.h>

#include "core/sound/AudioSourceExtensionsForAudioObserver.h"
#include "core/sound/Sound.h"
#include "core/sound/SoundManager.h"
#include "core/sound/TWSound.h"
#include "core/sound/TWSoundHelper.h"
#include "support/Game.h"

namespace {

const std::string kMusic = "bg_maintheme";
const std::string kEffect = "bubble_pop1";

class SoundService : public testing::Test {
protected:
    AudioPlayer& Player(const std::string& clip) { return game.Get(clip + "_0").Get<AudioPlayer>(); }

    Game game{{.boot = Boot::EngineOnly}};
};

TEST_F(SoundService, TheAssetListsExactlyTheBakedClips) {
    EXPECT_THAT(TWSound::Instance().audioClips, testing::UnorderedElementsAreArray(AudioPlayer::ClipNames()));
    game.ExpectLog("Can't_found_audio_clip_-_kazoo");
    // An unknown clip is only logged; the call must not throw.
    TWSoundHelper::Play("kazoo");
}

TEST_F(SoundService, EffectsOverlapUpToTheirCap) {
    for (int i = 0; i < 2; ++i) TWSoundHelper::Play(kEffect);
    EXPECT_TRUE(game.Shows("+TWSound/bubble_pop1_1"));

    TWSoundHelper::SetMaxChannelForClip(kEffect, 3);
    // Two channels are still sounding, so the first of these calls fills the cap of 3 and the
    // second is refused with a log line.
    for (int i = 0; i < 2; ++i) TWSoundHelper::Play(kEffect);
    EXPECT_EQ(game.Played(kEffect), 3);
    EXPECT_EQ(game.Logged("ChannelCount(3) for clip[bubble_pop1] exceeded"), 1);

    game.Wait(AudioPlayer::ClipLength(kEffect) + 0.1f);
    EXPECT_FALSE(TWSoundHelper::IsPlaying(kEffect));
    TWSoundHelper::SetEnableSFX(false);
    TWSoundHelper::Play(kEffect);
    EXPECT_EQ(game.Played(kEffect), 3);
}

TEST_F(SoundService, MusicFadesOutPausesAndRisesFromSilence) {
    TWSoundHelper::SetVolumeBGM(0.8f);
    TWSoundHelper::PlayBGM(kMusic, 0, true, false);
    // The old music is silent by 0.7 s, the new clip starts only after that, by 0.85 s, and
    // reaches the set 0.8 by 1.45 s.
    TWSoundHelper::PlayBGM(kEffect);
    game.Wait(0.7f);
    EXPECT_EQ(Player(kMusic).Volume(), 0);
    EXPECT_EQ(game.Played(kEffect), 0);

    game.Wait(0.15f);
    EXPECT_EQ(game.Played(kEffect), 1);
    EXPECT_LT(Player(kEffect).Volume(), 0.3f);
    game.Wait(0.6f);
    EXPECT_FLOAT_EQ(Player(kEffect).Volume(), 0.8f);
    EXPECT_FALSE(Player(kMusic).IsPlaying());
}

TEST_F(SoundService, MusicSurvivesAQuickOffAndOnAndARepeatedRequest) {
    TWSoundHelper::PlayBGM(kMusic);
    game.Wait(1);
    TWSoundHelper::SetEnableBGM(false);
    // The music must count as stopped after 0.2 s, and switching it on again this soon must not
    // let the old fade silence the new request.
    game.Wait(0.2f);
    EXPECT_FALSE(TWSoundHelper::IsPlaying(kMusic));
    TWSoundHelper::SetEnableBGM(true);

    for (int request = 0; request < 2; ++request) {
        TWSoundHelper::PlayBGM(kMusic);
        game.Wait(2);
        EXPECT_TRUE(Player(kMusic).IsPlaying());
        EXPECT_EQ(Player(kMusic).Volume(), 1);
    }
    // The repeated request keeps the channel it has and opens no second one.
    EXPECT_FALSE(game.Shows(kMusic + "_1"));
}

TEST_F(SoundService, MusicSwitchedOffBeforeItBeganStaysOff) {
    TWSoundHelper::PlayBGM(kMusic);
    // The switch comes in the same frame as the request, before the music has begun.
    TWSoundHelper::SetEnableBGM(false);
    game.Wait(2);
    EXPECT_FALSE(Player(kMusic).IsPlaying());
}

TEST(SoundSettings, SurviveAKill) {
    const TempDir folder;
    RunApart([&] {
        Game game({.boot = Boot::EngineOnly, .dataDir = folder.Path()});
        TWSoundHelper::SetEnableSFX(true);
        TWSoundHelper::SetEnableBGM(false);
        TWSoundHelper::SetVolumeMaster(0.4f);
        // Ends the run without an orderly exit, so the settings have to be on disk already.
        Crash();
    });
    Game game({.boot = Boot::EngineOnly, .dataDir = folder.Path()});
    // Effects were on already, so switching them on stores nothing. The default of -1 below tells
    // a stored 0 from a missing entry.
    EXPECT_FALSE(Settings().Has("Sound.enableSFX"));
    EXPECT_EQ(Settings().GetInt("Sound.enableBGM", -1), 0);
    EXPECT_FALSE(TWSoundHelper::EnableBGM());
    EXPECT_FLOAT_EQ(AudioPlayer::MasterVolume(), 0.4f);
}

TEST_F(SoundService, AnObserverFollowsTheRateAndItsOwnSwitch) {
    auto& player = Node::Create("source").Add<AudioPlayer>();
    player.SetVolume(0.5f);
    AudioSourceExtensionsForAudioObserver::RegisterAudioObserver(player);
    AudioObserver::SetVolume(0.5f);
    AudioObserver::SetBGM(false);
    // The player's own 0.5 times the observer's 0.5. The music switch leaves this player alone;
    // the effects switch mutes it.
    EXPECT_EQ(player.Volume(), 0.25f);
    AudioObserver::SetSFX(false);
    EXPECT_TRUE(player.IsMuted());
}

TEST_F(SoundService, TheSceneManagerKeepsMusicAndEffectsApart) {
    Node::Build("manager", nullptr, [](Node& node) { node.Add<SoundManager>().clips = {kMusic, kEffect}; });
    Sound::PlayBGM(kMusic);
    Sound::Play(kEffect);
    Sound::Play("kazoo");
    // Asking for the music that is already playing must not start it again, so it counts as played
    // once.
    Sound::PlayBGM(kMusic);
    EXPECT_EQ(game.Played(kMusic), 1);
    EXPECT_EQ(game.Get("+SoundManager").Children().size(), 2u);
    EXPECT_EQ(game.Logged("Can't found audio clip - kazoo"), 1);

    Sound::SetEnableBGM(false);
    // Switching off starts a fade, so the music still counts as playing until that is over.
    EXPECT_TRUE(Sound::IsPlaySound(kMusic));
    game.Wait(0.6f);
    EXPECT_FALSE(Sound::IsPlaySound(kMusic));
}

}  // namespace
