/*
 * Finds sounds by name and reads just enough of their WAV files to play them. Find resolves the
 * name to a file, lets ReadHeader walk its chunks, and keeps each usable clip in a map for the
 * rest of the run. The samples stay on disk until ReadSamples uses the offset and size noted
 * there.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <fstream>
#include <map>

#include "engine/storage/Resources.h"

namespace engine {
namespace {

struct ChunkHeader {
    char tag[4];
    std::uint32_t size;
};

struct FormatChunk {
    std::uint16_t encoding, channels;
    std::uint32_t sampleRate, byteRate;
    std::uint16_t frameSize, bitsPerSample;
};

template <class Record>
bool ReadRecord(std::istream& stream, Record& record) {
    return static_cast<bool>(stream.read(reinterpret_cast<char*>(&record), sizeof record));
}

bool ReadHeader(AudioClip& clip) {
    constexpr int kFirstChunk = 12;
    constexpr int kHighestRate = 192'000;
    std::ifstream stream(clip.file, std::ios::binary);
    stream.seekg(kFirstChunk);
    FormatChunk format{};
    // A file that can't be opened fails at the first read, so it ends as unusable like one without
    // a "data" chunk.
    for (ChunkHeader chunk{}; ReadRecord(stream, chunk);) {
        const std::string_view tag(chunk.tag, sizeof chunk.tag);
        const std::streamoff start = stream.tellg();
        if (tag == "fmt ") ReadRecord(stream, format);
        if (tag == "data") {
            clip.channels = format.channels;
            clip.sampleRate = static_cast<int>(format.sampleRate);
            clip.dataOffset = start;
            clip.dataSize = chunk.size;
            // If "data" comes before "fmt ", the format is still all zeros and the clip is
            // refused.
            return format.bitsPerSample == 16 && (clip.channels == 1 || clip.channels == 2) && clip.sampleRate > 0 &&
                   clip.sampleRate <= kHighestRate;
        }
        // Chunks are padded to an even length: one of 5 bytes is followed by 1 filler byte, so the
        // next header is 6 bytes on.
        stream.seekg(start + chunk.size + chunk.size % 2);
    }
    return false;
}

}  // namespace

AudioClip* AudioClip::Find(std::string_view name) {
    static std::map<std::string, AudioClip, std::less<>> clips;
    if (const auto known = clips.find(name); known != clips.end()) return &known->second;

    const auto file = Resources::PathOf(std::string(kSoundFolder).append(name));
    if (!file) return nullptr;
    AudioClip clip{.name = std::string(name), .file = *file};
    // Map entries keep their address when others are added, so the returned pointer stays valid;
    // AudioOutput also keys its buffers by it. Failures aren't stored, so an unknown name is
    // looked up again on every call.
    return ReadHeader(clip) ? &clips.emplace(name, std::move(clip)).first->second : nullptr;
}

std::string AudioClip::ReadSamples() const {
    std::string samples(dataSize, '\0');
    std::ifstream(file, std::ios::binary).seekg(dataOffset).read(samples.data(), dataSize);
    return samples;
}

}  // namespace engine
