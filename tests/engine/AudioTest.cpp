/*
 * Plays generated square waves through the game's players and measures what a loopback output
 * renders, so no sound device is needed. Two clocks run apart: `Listen` moves the sound on by a
 * tenth of a second, `game.Wait` moves the game's time, and `IsPlaying` follows the latter.
 */
#include "engine/Probe.h"
#include "engine/audio/AudioOutput.h"
#include "engine/storage/Files.h"

namespace {

using engine::AudioOutput;

// A 441 Hz square wave, half a second long unless said otherwise.
std::string ToneFile(int frames = 22050) {
    std::string bytes;
    const auto put = [&](auto number) { bytes.append(reinterpret_cast<const char*>(&number), sizeof number); };
    // The length is given because the zero bytes would otherwise end the string after "RIFF".
    bytes = std::string("RIFF\0\0\0\0WAVEfmt ", 16);
    // Two of these fields pack a pair of 16-bit values, low half first: format 1 with one channel,
    // and 2 bytes per frame with 16 bits per sample. 88200 is 44100 frames of 2 bytes.
    for (const int field : {16, 1 | 1 << 16, 44100, 88200, 2 | 16 << 16}) put(field);
    bytes += "data";
    put(2 * frames);
    // A period of 100 frames at 44100 per second gives 441 Hz.
    for (int i = 0; i < frames; ++i) put(static_cast<short>(i % 100 < 50 ? 200 : -200));
    return bytes;
}

struct Heard {
    // Comes in steps of 10, since a tenth of a second is measured: 44 rises read as 440. The tests
    // therefore allow some distance from 441.
    int hertz = 0;
    int peak = 0;
};

// The next tenth of a second of the left channel.
Heard Listen(AudioOutput& output) {
    constexpr int kAboveDither = 20;
    const auto samples = output.Render(AudioOutput::kLoopbackRate / 10);
    Heard heard;
    bool isHigh = false;
    // Samples of the two channels alternate, so a step of 2 stays on the left one.
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        heard.peak = std::max<int>(heard.peak, samples[i]);
        if (std::abs(samples[i]) > kAboveDither && std::exchange(isHigh, samples[i] > 0) < isHigh) heard.hertz += 10;
    }
    return heard;
}

TEST(Audio, ClipsAreHeardAtTheirPitchAndVolume) {
    const TempDir resources;
    ASSERT_TRUE(engine::WriteFile(resources / "sound/tone.wav", ToneFile()));
    const auto output = AudioOutput::OpenLoopback();
    ASSERT_TRUE(output);
    Game game({.boot = Boot::EngineOnly, .resourcesDir = resources.Path()});
    const auto play = []() -> AudioPlayer& {
        auto& player = Node::Create("player").Add<AudioPlayer>();
        player.SetClip("tone");
        player.Play();
        return player;
    };

    AudioPlayer& player = play();
    const Heard plain = Listen(*output);
    EXPECT_NEAR(plain.hertz, 441, 15);
    player.SetPitch(2);
    EXPECT_NEAR(Listen(*output).hertz, 882, 25);
    player.SetMuted(true);
    // This tenth is dropped, as it may still hold sound from before the change.
    Listen(*output);
    EXPECT_EQ(Listen(*output).hertz, 0);
    // At double pitch the clip lasts 0.25 seconds of game time: it still plays after 0.2 and has
    // ended after 0.3.
    game.Wait(0.2f);
    EXPECT_TRUE(player.IsPlaying());
    game.Wait(0.1f);
    EXPECT_FALSE(player.IsPlaying()) << "half a second at double pitch";

    // 64 equal waves started together add up: at half volume they reach 32 times the single peak,
    // about 6400, which a 16-bit sample holds without clipping.
    for (int i = 0; i < 64; ++i) play().SetVolume(0.5f);
    Listen(*output);
    EXPECT_NEAR(Listen(*output).peak, 32 * plain.peak, 2 * plain.peak);
}

TEST(Audio, ALongClipIsHeardThroughItsLoopAndToItsEnd) {
    constexpr int kSeconds = 12;  // Long enough to be read from its file as it sounds.
    const TempDir resources;
    ASSERT_TRUE(engine::WriteFile(resources / "sound/music.wav", ToneFile(kSeconds * 44100)));
    const auto output = AudioOutput::OpenLoopback();
    ASSERT_TRUE(output);
    Game game({.boot = Boot::EngineOnly, .resourcesDir = resources.Path()});
    auto& player = Node::Create("player").Add<AudioPlayer>();
    player.SetClip("music");
    player.SetLooping(true);
    player.Play();

    // Two seconds outlast the bands queued at the start.
    for (int tenth = 0; tenth < 20; ++tenth) ASSERT_NEAR(Listen(*output).hertz, 441, 15) << "at " << tenth;

    // Across the loop's seam, which lies within a band, and on.
    game.Wait(kSeconds - 0.5f);
    // Pausing and playing again takes the sound to the game's time, 11.5 seconds in. The seam then
    // comes after five of the twelve tenths.
    player.Pause();
    player.Play();
    for (int tenth = 0; tenth < 12; ++tenth) ASSERT_NEAR(Listen(*output).hertz, 441, 15) << "at " << tenth;

    player.SetLooping(false);
    // Stopping first makes the clip start from its beginning, so the wait below ends 0.3 seconds
    // before its end.
    player.StopPlaying();
    player.Play();
    game.Wait(kSeconds - 0.3f);
    player.Pause();
    player.Play();
    for (int tenth = 0; tenth < 3; ++tenth) EXPECT_NEAR(Listen(*output).hertz, 441, 15) << "at " << tenth;
    Listen(*output);
    EXPECT_EQ(Listen(*output).hertz, 0) << "a clip that does not loop ends";
}

}  // namespace
