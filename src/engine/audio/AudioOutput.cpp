#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr int kVoices = 256;

AudioOutput* current = nullptr;

ALint StateOf(ALuint voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

struct AudioOutput::Handles {
    ALCdevice* device;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    return Open({alcOpenDevice(nullptr)}, {});
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    return Open({alcLoopbackOpenDeviceSOFT(nullptr)}, {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                       ALC_SHORT_SOFT, ALC_FREQUENCY, kLoopbackRate});
}

std::unique_ptr<AudioOutput> AudioOutput::Open(Handles handles, std::vector<int> attributes) {
    auto& [device, context] = handles;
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
    for (const unsigned voice : endingVoices) Release(voice);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(handles->context);
    alcCloseDevice(handles->device);
}

unsigned AudioOutput::BufferOf(const AudioClip& clip) {
    ALuint& buffer = buffers[&clip];
    if (buffer == 0) {
        const std::string samples = clip.ReadSamples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size()), clip.sampleRate);
    }
    return buffer;
}

unsigned AudioOutput::Claim(const AudioClip& clip, float fromSeconds) {
    std::erase_if(endingVoices, [this](unsigned voice) {
        const bool isDone = StateOf(voice) != AL_PLAYING;
        if (isDone) Release(voice);
        return isDone;
    });
    ALuint voice = 0;
    alGenSources(1, &voice);
    if (voice == 0) return 0;
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcef(voice, AL_SEC_OFFSET, fromSeconds);
    return voice;
}

void AudioOutput::Adjust(unsigned voice, float gain, float pitch, bool loop) {
    alSourcef(voice, AL_GAIN, gain);
    alSourcef(voice, AL_PITCH, pitch);
    alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    if (StateOf(voice) == AL_INITIAL) alSourcePlay(voice);
}

void AudioOutput::Release(unsigned voice) {
    alDeleteSources(1, &voice);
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
    std::vector<std::int16_t> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(handles->device, samples.data(), frames);
    return samples;
}

}  // namespace engine
