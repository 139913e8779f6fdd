/*
 * Plays clips as OpenAL sources, called voices. Claim prepares a voice, the first Adjust starts
 * it, and Release or ReleaseWhenDone ends it. A short clip gets one shared buffer, kept per clip;
 * a long one gets a Stream whose few buffers circulate between the voice's queue and the idle
 * list. Pump must keep running while a stream sounds, since it refills the heard buffers. The same
 * code serves a real device and a loopback one, which Render reads out.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <fstream>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr int kVoices = 256;
// Clips longer than this are streamed, in a few short bands queued one after another: together they cover a stall of
// a whole second between two frames.
constexpr float kStreamedFrom = 10;
constexpr float kBandSeconds = 0.25f;
constexpr int kBands = 4;

// Does not own the output: the constructor sets it and the destructor clears it.
AudioOutput* current = nullptr;

ALint StateOf(ALuint voice) {
    // A failed query leaves this value untouched, so a voice that OpenAL doesn't know counts as
    // finished.
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

struct AudioOutput::Handles {
    ALCdevice* device;
    ALCcontext* context = nullptr;
};

struct AudioOutput::Stream {
    const AudioClip* clip = nullptr;
    std::ifstream file;
    std::streamsize next = 0;  // Bytes into the clip's samples.
    bool isLooping = false;
    bool isStarted = false;
    bool isExhausted = false;
    std::array<ALuint, kBands> buffers{};
    std::vector<ALuint> idle;  // Of the buffers, those that wait to be filled.
};

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    return Open({alcOpenDevice(nullptr)}, {});
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    return Open({alcLoopbackOpenDeviceSOFT(nullptr)}, {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                       ALC_SHORT_SOFT, ALC_FREQUENCY, kLoopbackRate});
}

// Takes over the device: it is closed here if no context can be made, and by the destructor
// otherwise.
std::unique_ptr<AudioOutput> AudioOutput::Open(Handles handles, std::vector<int> attributes) {
    auto& [device, context] = handles;
    // The attribute list must end with the 0, so the caller's pairs come first and these are
    // appended.
    if (!device) return nullptr;
    // The limiter keeps a big combo's many pops from clipping.
    attributes.insert(attributes.end(),
                      {ALC_MONO_SOURCES, kVoices, ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<AudioOutput>(new AudioOutput(handles));
}

AudioOutput* AudioOutput::Current() {
    return current;
}

AudioOutput::AudioOutput(const Handles& opened) : handles(std::make_unique<Handles>(opened)) {
    alcMakeContextCurrent(handles->context);
    current = this;
}

AudioOutput::~AudioOutput() {
    current = nullptr;
    // Releasing an ending voice also removes its stream, so the loop below doesn't release it
    // twice. Shared buffers go after these voices, because OpenAL refuses to delete a buffer that
    // a source still uses.
    for (const unsigned voice : endingVoices) Release(voice);
    while (!streams.empty()) Release(streams.begin()->first);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(handles->context);
    alcCloseDevice(handles->device);
}

unsigned AudioOutput::BufferOf(const AudioClip& clip) {
    // A new entry starts as 0, which is never a valid generated buffer, so 0 means the samples are
    // not loaded yet.
    ALuint& buffer = buffers[&clip];
    if (buffer == 0) {
        const std::string samples = clip.ReadSamples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size()), clip.sampleRate);
    }
    return buffer;
}

bool AudioOutput::FillBand(Stream& stream, unsigned buffer) {
    const AudioClip& clip = *stream.clip;
    const std::streamsize frameBytes = 2 * clip.channels;
    // Rounds to whole frames first: at 44100 Hz in stereo, 0.25 s is 11025 frames of 4 bytes, so
    // 44100 bytes.
    const auto bandBytes =
        static_cast<std::streamsize>(kBandSeconds * static_cast<float>(clip.sampleRate)) * frameBytes;
    std::string band(static_cast<std::size_t>(bandBytes), '\0');
    std::streamsize filled = 0;
    // Looping may be switched on after the clip ran out; clearing the flag lets the reads wrap to
    // the start again.
    if (stream.isLooping) stream.isExhausted = false;
    while (filled < bandBytes && !stream.isExhausted) {
        if (stream.next >= clip.dataSize) {
            // A loop wraps inside the band, so that its seam is as seamless as the file.
            if (!stream.isLooping || clip.dataSize < frameBytes) {
                stream.isExhausted = true;
                break;
            }
            stream.next = 0;
        }
        const std::streamsize part = std::min(bandBytes - filled, clip.dataSize - stream.next);
        stream.file.seekg(clip.dataOffset + stream.next).read(band.data() + filled, part);
        if (stream.file.gcount() != part) {
            // The failed state would make every later seek and read on this file fail too.
            stream.file.clear();
            stream.isExhausted = true;
            break;
        }
        filled += part;
        stream.next += part;
    }
    // Cuts off a partial frame at the end of the data: 10 bytes of 16-bit stereo become 8.
    filled -= filled % frameBytes;
    if (filled == 0) return false;
    alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, band.data(),
                 static_cast<ALsizei>(filled), clip.sampleRate);
    return true;
}

unsigned AudioOutput::Claim(const AudioClip& clip, float fromSeconds) {
    // Pumping first restarts an ending stream that merely starved; otherwise the sweep below would
    // take it for finished and release it in the middle of its clip.
    Pump();
    std::erase_if(endingVoices, [this](unsigned voice) {
        const bool isDone = StateOf(voice) != AL_PLAYING;
        if (isDone) Release(voice);
        return isDone;
    });
    ALuint voice = 0;
    alGenSources(1, &voice);
    if (voice == 0) return 0;
    if (clip.Length() <= kStreamedFrom) {
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        alSourcef(voice, AL_SEC_OFFSET, fromSeconds);
        return voice;
    }
    Stream& stream = streams[voice];
    stream.clip = &clip;
    stream.file.open(clip.file, std::ios::binary);
    const std::streamsize frameBytes = 2 * clip.channels;
    // Counts in whole frames, so that left and right can't swap: 2.5 s at 44100 Hz in stereo is
    // 110250 frames, or byte 441000. A position past the end is held at the end.
    stream.next = std::clamp(static_cast<std::streamsize>(std::max(fromSeconds, 0.0f) * clip.sampleRate) * frameBytes,
                             std::streamsize{0}, clip.dataSize);
    alGenBuffers(kBands, stream.buffers.data());
    stream.idle.assign(stream.buffers.begin(), stream.buffers.end());
    return voice;
}

void AudioOutput::Adjust(unsigned voice, float gain, float pitch, bool loop) {
    alSourcef(voice, AL_GAIN, gain);
    alSourcef(voice, AL_PITCH, pitch);
    if (const auto stream = streams.find(voice); stream != streams.end()) {
        // The stream loops by wrapping its reads; a looping queue would repeat only the bands queued.
        stream->second.isLooping = loop;
        stream->second.isStarted = true;
        // The queue is filled before the voice is played, as a source with nothing queued would
        // stop at once.
        TopUp(voice, stream->second);
    } else {
        alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
    // Only a voice that has never played is started, so later changes of volume or pitch don't
    // restart one that has ended.
    if (StateOf(voice) == AL_INITIAL) alSourcePlay(voice);
}

void AudioOutput::TopUp(unsigned voice, Stream& stream) {
    ALint processed = 0;
    alGetSourcei(voice, AL_BUFFERS_PROCESSED, &processed);
    // Only processed buffers can be unqueued while the voice plays, and only unqueued ones can be
    // given new data.
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(voice, 1, &buffer);
        stream.idle.push_back(buffer);
    }
    // A buffer leaves the idle list only once it is filled and queued; when the clip has run out,
    // it stays there for a later call.
    while (!stream.idle.empty() && FillBand(stream, stream.idle.back())) {
        alSourceQueueBuffers(voice, 1, &stream.idle.back());
        stream.idle.pop_back();
    }
}

void AudioOutput::Pump() {
    for (auto& [voice, stream] : streams) {
        // A claimed voice waits for its first Adjust, which decides whether its reads wrap.
        if (!stream.isStarted) continue;
        TopUp(voice, stream);
        // A stall longer than the queue starves the voice, which then stops; it goes on with what has come since.
        ALint queued = 0;
        alGetSourcei(voice, AL_BUFFERS_QUEUED, &queued);
        // A stream that has truly ended has no buffers queued after TopUp, so it stays stopped.
        if (queued > 0 && StateOf(voice) == AL_STOPPED) alSourcePlay(voice);
    }
}

void AudioOutput::Release(unsigned voice) {
    // The source goes first, because buffers still queued on it can't be deleted. The shared
    // buffer of a short clip is kept for its next use.
    alDeleteSources(1, &voice);
    if (const auto stream = streams.find(voice); stream != streams.end()) {
        alDeleteBuffers(kBands, stream->second.buffers.data());
        streams.erase(stream);
    }
}
void AudioOutput::ReleaseWhenDone(unsigned voice) {
    endingVoices.push_back(voice);
}

void AudioOutput::SetMasterGain(float gain) {
    alListenerf(AL_GAIN, gain);
}

void AudioOutput::SetSuspended(bool suspended) {
    if (suspended) {
        alcDevicePauseSOFT(handles->device);
    } else {
        alcDeviceResumeSOFT(handles->device);
    }
}

std::vector<std::int16_t> AudioOutput::Render(int frames) {
    // In slices no longer than a band, topping the streams up between them as the frames would.
    const int slice = static_cast<int>(kBandSeconds * kLoopbackRate);
    std::vector<std::int16_t> samples(2 * static_cast<std::size_t>(frames));
    for (int done = 0; done < frames; done += slice) {
        Pump();
        alcRenderSamplesSOFT(handles->device, samples.data() + 2 * static_cast<std::size_t>(done),
                             std::min(slice, frames - done));
    }
    return samples;
}

}  // namespace engine
