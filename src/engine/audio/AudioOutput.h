// The sound device. While one exists, audio players are heard through it; without one the game is silent. A short clip
// is held whole on the device once it has been heard; a long one (music) is read from its file a little at a time while
// it sounds, so that it is never held whole.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {

struct AudioClip;

class AudioOutput {
public:
    static constexpr int kLoopbackRate = 44100;

    // Null when the machine has no sound device.
    static std::unique_ptr<AudioOutput> OpenDevice();
    // An output that is heard only through Render().
    static std::unique_ptr<AudioOutput> OpenLoopback();
    static AudioOutput* Current();
    ~AudioOutput();

    // A voice that starts sounding at its first Adjust(); 0 when all are taken.
    unsigned Claim(const AudioClip& clip, float fromSeconds);
    void Adjust(unsigned voice, float gain, float pitch, bool loop);
    void Release(unsigned voice);
    // Lets a voice sound to the end of its clip, and releases it then.
    void ReleaseWhenDone(unsigned voice);

    void SetMasterGain(float gain);
    void SetSuspended(bool suspended);
    // Of a loopback output: the next frames of the mix, left and right in turn.
    std::vector<std::int16_t> Render(int frames);
    // Tops up the long clips that are sounding; called every frame. Cheap when nothing is due.
    void Pump();

private:
    struct Handles;
    struct Stream;

    explicit AudioOutput(const Handles& handles);
    static std::unique_ptr<AudioOutput> Open(Handles handles, std::vector<int> attributes);
    unsigned BufferOf(const AudioClip& clip);
    // Fills the device buffer with the stream's next band; false when the clip has nothing more to give.
    static bool FillBand(Stream& stream, unsigned buffer);
    // Takes back the bands that have been heard and fills what it can.
    static void TopUp(unsigned voice, Stream& stream);

    std::unique_ptr<Handles> handles;
    std::map<const AudioClip*, unsigned> buffers;
    std::map<unsigned, Stream> streams;  // By voice.
    std::vector<unsigned> endingVoices;
};

}  // namespace engine
