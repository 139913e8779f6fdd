#include "engine/Probe.h"
#include "engine/audio/AudioOutput.h"
#include "engine/storage/Files.h"

namespace {

using engine::AudioOutput;

// A 441 Hz square wave, half a second long by default, which may turn to 882 Hz after that many samples.
std::string ToneFile(int samples = 22050, int higherFrom = 1 << 30) {
    std::string bytes;
    const auto put = [&](auto number) { bytes.append(reinterpret_cast<const char*>(&number), sizeof number); };
    bytes = std::string("RIFF\0\0\0\0WAVEfmt ", 16);
    for (const int field : {16, 1 | 1 << 16, 44100, 88200, 2 | 16 << 16}) put(field);
    bytes += "data";
    put(2 * samples);
    for (int i = 0; i < samples; ++i) {
        const int period = i < higherFrom ? 100 : 50;
        put(static_cast<short>(i % period < period / 2 ? 200 : -200));
    }
    return bytes;
}

struct Heard {
    int hertz = 0;
    int peak = 0;
};

// The next tenth of a second of the left channel.
Heard Listen(AudioOutput& output) {
    constexpr int kAboveDither = 20;
    const auto samples = output.Render(AudioOutput::kLoopbackRate / 10);
    Heard heard;
    bool isHigh = false;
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
    Listen(*output);
    EXPECT_EQ(Listen(*output).hertz, 0);
    game.Wait(0.2f);
    EXPECT_TRUE(player.IsPlaying());
    game.Wait(0.1f);
    EXPECT_FALSE(player.IsPlaying()) << "half a second at double pitch";

    for (int i = 0; i < 64; ++i) play().SetVolume(0.5f);
    Listen(*output);
    EXPECT_NEAR(Listen(*output).peak, 32 * plain.peak, 2 * plain.peak);
}

// A long clip, as the music is, reaches the device in parts; the last must sound as the first.
TEST(Audio, ALongClipIsHeardToItsEnd) {
    constexpr int kSamples = 3 * 44100;
    const TempDir resources;
    ASSERT_TRUE(engine::WriteFile(resources / "sound/long.wav", ToneFile(kSamples, 2 * 44100)));
    const auto output = AudioOutput::OpenLoopback();
    ASSERT_TRUE(output);
    Game game({.boot = Boot::EngineOnly, .resourcesDir = resources.Path()});
    auto& player = Node::Create("player").Add<AudioPlayer>();
    player.SetClip("long");
    player.Play();
    EXPECT_NEAR(Listen(*output).hertz, 441, 15);
    for (int tenth = 0; tenth < 20; ++tenth) Listen(*output);
    EXPECT_NEAR(Listen(*output).hertz, 882, 25);
}

}  // namespace
