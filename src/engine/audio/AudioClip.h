// A baked sound: 16-bit PCM in a WAV file. Only its header is read until it is first heard.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct AudioClip {
    // Null when there is no such clip, or its file is unusable.
    static AudioClip* Find(std::string_view name);

    float Length() const { return static_cast<float>(dataSize) / static_cast<float>(2 * channels * sampleRate); }
    std::string ReadSamples() const;

    std::string name;
    std::filesystem::path file;
    int channels = 0;
    int sampleRate = 0;
    std::streamoff dataOffset = 0;
    std::streamsize dataSize = 0;
};

inline constexpr std::string_view kSoundFolder = "sound/";

}  // namespace engine
