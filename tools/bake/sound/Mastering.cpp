/*
 * Turns a clip into finished sound and writes it as a 16-bit WAV file. Master mixes the score with
 * the voices and removes any offset. A loop then has its tail folded back over its start and stays
 * stereo, while an effect becomes mono and is trimmed and faded. Setting the final level comes
 * last, because the earlier steps change the peak.
 */
#include "Mastering.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

#include "Orchestra.h"
#include "Synthesiser.h"

namespace bake {
namespace {

// Relative to the peak: where an effect counts as begun, and as over.
constexpr float kOnsetLevel = 0.01f;
constexpr float kTailLevel = 0.002f;
constexpr double kFadeInTime = 0.0005;
constexpr double kFadeOutShare = 0.3;

// A high-pass at about 20 Hz: short sweeps and filtered noise leave an offset that would thump.
void RemoveOffset(Audio& audio) {
    // The corner frequency is about 0.003 * 44100 / (2 * pi) = 21 Hz. `offset` slowly follows the
    // signal's mean, which is subtracted from each frame.
    constexpr float kRate = 0.003f;
    Frame offset;
    for (Frame& frame : audio) {
        frame += offset * -1;
        offset += frame * kRate;
    }
}

// What rings on past the end of the score is heard over its start, exactly as if it were being played again.
void WrapAround(Audio& audio, size_t length) {
    // Besides being meaningless, a length of 0 would divide by zero in the modulo below.
    if (length == 0) throw std::runtime_error("a loop needs a score");
    // The modulo lets a tail longer than the loop wrap round several times.
    for (size_t i = length; i < audio.size(); ++i) audio[i % length] += audio[i];
    audio.resize(length);
}

void MixToCentre(Audio& audio) {
    for (Frame& frame : audio) frame.left = frame.right = (frame.left + frame.right) / 2;
}

// Expects sound that is not silent, since the thresholds are shares of its peak.
void Trim(Audio& audio, double cut) {
    const float peak = PeakOf(audio);
    while (audio.back().Peak() < peak * kTailLevel) audio.pop_back();
    audio.erase(audio.begin(),
                std::ranges::find_if(audio, [&](const Frame& frame) { return frame.Peak() >= peak * kOnsetLevel; }));
    // The cut counts from the onset, because the quiet lead has already been removed. It can
    // shorten the sound but not lengthen it.
    if (cut > 0) audio.resize(std::min(audio.size(), FrameAt(cut)));

    const auto size = static_cast<double>(audio.size());
    for (size_t i = 0; i < audio.size(); ++i) {
        const double fadeIn = i / (kFadeInTime * kSampleRate);
        // The last 30% fades out. Of 1000 frames, number 699 still has 300 / 300 = 1 and number
        // 999 has 0.
        const double fadeOut = (size - 1 - i) / (size * kFadeOutShare);
        audio[i] = audio[i] * static_cast<float>(std::min({1.0, fadeIn, fadeOut}));
    }
}

// Writes the lowest byte first: 44100, or 0xAC44, in four bytes becomes 44 AC 00 00.
void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Audio Master(const Clip& clip, const std::filesystem::path& soundFont) {
    Audio audio = PlayScore(clip, soundFont);
    // The score is levelled before the voices join, so that scoreGain compares directly with a
    // voice's gain.
    Normalise(audio, clip.scoreGain);
    AddVoices(clip, audio);
    if (PeakOf(audio) == 0) throw std::runtime_error("the clip " + clip.name + " is silent");
    RemoveOffset(audio);
    if (clip.isLoop) {
        WrapAround(audio, FrameAt(ScoreLength(clip)));
    } else {
        MixToCentre(audio);
        Trim(audio, clip.cut);
    }
    // A peak of -6 dBFS becomes about 0.501. Capping at 0 dBFS keeps samples within full scale,
    // which the 16-bit conversion in WriteWav needs.
    Normalise(audio, std::pow(10, std::min(clip.peak, 0.0) / 20));
    return audio;
}

void WriteWav(const Audio& audio, bool isStereo, const std::filesystem::path& file) {
    // kHeaderSize is what follows the RIFF size field besides the samples: 4 for "WAVE", 8 + 16
    // for the format chunk and 8 for the data chunk's header.
    constexpr std::uint32_t kFormatSize = 16, kHeaderSize = 36, kPcm = 1, kSampleSize = 2;
    const std::uint32_t channels = isStereo ? 2 : 1;
    const auto dataSize = static_cast<std::uint32_t>(audio.size() * channels * kSampleSize);

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderSize + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatSize, 4);
    AppendLittleEndian(bytes, kPcm, 2);
    AppendLittleEndian(bytes, channels, 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * channels * kSampleSize, 4);
    AppendLittleEndian(bytes, channels * kSampleSize, 2);
    AppendLittleEndian(bytes, 8 * kSampleSize, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);

    const auto appendSample = [&](float sample) {
        // The cast keeps the two's complement bits, so -1 becomes -32767 and is stored as 01 80.
        AppendLittleEndian(bytes, static_cast<std::uint32_t>(std::lround(sample * INT16_MAX)), kSampleSize);
    };
    for (const Frame& frame : audio) {
        appendSample(frame.left);
        // Mono output takes the left side alone, which equals the right after MixToCentre.
        if (isStereo) appendSample(frame.right);
    }

    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace bake
