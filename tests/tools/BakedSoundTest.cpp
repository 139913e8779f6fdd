/*
 * Measures the sound clips that the build has baked, and checks the complaints of the bake_sound
 * tool. ReadClip() loads a clip as 16-bit samples, and PeakDb() gives the loudest one of a whole
 * clip or of a slice at its edges, which is how silence, clicks and seams are found.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <span>

#include "app/BuildInfo.h"
#include "engine/storage/Files.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Samples = std::span<const std::int16_t>;

// Taken for granted: ReadClip() skips the header without comparing its rate. All lengths in time
// below rest on this number.
constexpr size_t kRate = 44100;
const std::string kMusic = "bg_maintheme";

std::vector<std::int16_t> ReadClip(const std::string& name) {
    constexpr size_t kHeaderSize = 44;
    const std::string bytes = engine::ReadFile(fs::path(BuildInfo::kBakedDir) / "sound" / (name + ".wav")).value();
    std::vector<std::int16_t> samples((bytes.size() - kHeaderSize) / 2);
    // Copied, as the bytes in the string need not be aligned for 16-bit access. The samples are
    // little-endian, like the machine this expects.
    std::memcpy(samples.data(), bytes.data() + kHeaderSize, samples.size() * 2);
    return samples;
}

double PeakDb(Samples samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    // The signs turn both values into int, so that -32768 can be negated without overflow. The 1
    // keeps silence finite, at about -90 dB; a peak of 16384 gives about -6 dB. The samples must
    // not be empty.
    return 20 * std::log10(std::max({-low, +high, 1}) / 32768.0);
}

TEST(BakedSound, EveryListedEffectIsLevelPromptAndFreeOfClicks) {
    const auto settings = engine::ReadFile(fs::path(BuildInfo::kAssetsDir) / "Settings/TWSoundSettings.json").value();
    const std::vector<std::string> names = nlohmann::json::parse(settings).at("audioClips");
    ASSERT_THAT(names, testing::Contains("bubble_pop1"));
    for (const std::string& name : names) {
        if (name == kMusic) continue;
        SCOPED_TRACE(name);
        const std::vector<std::int16_t> clip = ReadClip(name);
        EXPECT_THAT(PeakDb(clip), testing::AllOf(testing::Gt(-12.5), testing::Lt(-4.5)));
        // The first 441 samples, a hundredth of a second, must hold one louder than about 103 of
        // 32768.
        EXPECT_GT(PeakDb(Samples(clip).first(kRate / 100)), -50) << "it starts with silence";
        // Below -60 dB means a sample of at most 32, too small a jump from silence to be heard as
        // a click.
        EXPECT_LT(PeakDb(Samples(clip).first(1)), -60) << "it starts with a click";
        EXPECT_LT(PeakDb(Samples(clip).last(10)), -60) << "it ends with a click";
    }
}

TEST(BakedSound, TheMusicIsLongQuietAndSeamless) {
    const std::vector<std::int16_t> stereo = ReadClip(kMusic);
    // Left and right samples alternate, so half the count is the length in frames: more than 45
    // seconds.
    EXPECT_GT(stereo.size() / 2, 45 * kRate);
    EXPECT_NEAR(PeakDb(stereo), -17, 2);

    // Without a seam, the step from the end to the start is like the steps just before it, and both sides sound.
    const size_t size = stereo.size();
    int largestStep = 0;
    for (size_t i = size - kRate / 50; i < size; ++i) {
        // Two back is the previous sample of the same channel; the neighbour belongs to the other
        // one. The loop covers the last 882 samples, 441 for each channel.
        largestStep = std::max(largestStep, std::abs(stereo[i] - stereo[i - 2]));
    }
    // Both are of the first channel: the start of the clip and the last frame before it loops.
    EXPECT_LE(std::abs(stereo[0] - stereo[size - 2]), largestStep);
    EXPECT_GT(PeakDb(Samples(stereo).last(200)), -50);
    EXPECT_GT(PeakDb(Samples(stereo).first(100)), -50);
}

TEST(SoundBaker, NamesTheLineOfAMistake) {
    const TempDir dir;
    for (const auto& [line, complaint] : {std::pair{"play C4 D4 E4 |", "a bar line falls on beat 3"},
                                          {"play H4", "\"H4\" is not a note"},
                                          {"sine pich=440", "unknown word \"pich\""}}) {
        ASSERT_TRUE(engine::WriteFile(dir / "a.sound", std::string("clip a\npart harp\n") + line));
        const ShellResult result = RunShell(Argument(fs::path(BuildInfo::kBuildDir) / "tools/bake_sound") +
                                            Argument(dir / "a.sound") + " font" + Argument(dir.Path()) + " 2>&1");
        EXPECT_FALSE(result.succeeded);
        EXPECT_THAT(result.output, testing::HasSubstr(std::string("a.sound:3: ") + complaint));
    }
}

}  // namespace
