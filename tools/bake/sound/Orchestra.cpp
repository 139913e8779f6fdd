/*
 * Renders the parts of a clip to stereo audio with FluidSynth, offline. The parts are seated on
 * synth channels, their notes are flattened into one sorted list of key events, and the synth then
 * renders up to the frame of each event before the event is applied. A part's channel is its index
 * in the clip, and seating and event listing must number the parts alike.
 */
#include "Orchestra.h"

#include <fluidsynth.h>

#include <compare>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

constexpr double kRingOutTime = 4;
constexpr int kPercussionBank = 128;
constexpr int kPanController = 10;
constexpr int kReverbController = 91;
// Notes between the beats are played this much softer, which keeps runs from sounding mechanical.
constexpr double kOffBeatVelocity = 0.88;

// In sorted order a key is released (velocity 0) before it is struck again.
struct KeyEvent {
    // The defaulted comparison follows the order of declaration, so frame must stay first and
    // velocity second for the sorting rule above to hold.
    size_t frame;
    int velocity;
    int channel;
    int key;

    auto operator<=>(const KeyEvent&) const = default;
};

size_t FrameOfBeat(const Clip& clip, double beat) {
    return FrameAt(beat * 60 / clip.tempo);
}

std::vector<KeyEvent> ListEvents(const Clip& clip) {
    std::vector<KeyEvent> events;
    for (int channel = 0; const Part& part : clip.parts) {
        for (const Note& note : part.notes) {
            const double accent = note.beat == std::floor(note.beat) ? 1 : kOffBeatVelocity;
            events.push_back(
                {FrameOfBeat(clip, note.beat), static_cast<int>(part.velocity * accent), channel, note.key});
            // hold stretches or shortens only the sounding time: a 2-beat note with hold 0.5 is
            // released after 1 beat, while the next note keeps its place.
            events.push_back({FrameOfBeat(clip, note.beat + note.beats * part.hold), 0, channel, note.key});
        }
        ++channel;
    }
    std::ranges::sort(events);
    return events;
}

void SeatParts(const Clip& clip, const std::filesystem::path& soundFont, fluid_synth_t* synth) {
    const int font = fluid_synth_sfload(synth, soundFont.c_str(), /*reset_presets=*/0);
    if (font == FLUID_FAILED) throw std::runtime_error("cannot load the sound font " + soundFont.string());
    for (int channel = 0; const Part& part : clip.parts) {
        const int bank = part.isPercussion ? kPercussionBank : 0;
        if (fluid_synth_program_select(synth, channel, font, bank, part.program) == FLUID_FAILED) {
            throw std::runtime_error("no instrument for part " + std::to_string(channel + 1));
        }
        // Maps pan from -1..1 to 1..127 with the centre at 64, and reverb below from 0..1 to
        // 0..127.
        fluid_synth_cc(synth, channel, kPanController, static_cast<int>(64 + 63 * part.pan));
        fluid_synth_cc(synth, channel, kReverbController, static_cast<int>(127 * clip.reverb));
        ++channel;
    }
}

}  // namespace

double ScoreLength(const Clip& clip) {
    double beats = 0;
    // The longest part sets the length; trailing rests count, since they advance a part's beats
    // too.
    for (const Part& part : clip.parts) beats = std::max(beats, part.beats);
    return beats * 60 / clip.tempo;
}

Audio PlayScore(const Clip& clip, const std::filesystem::path& soundFont) {
    // A clip without parts needs no synth, so its sound font is not even opened.
    if (clip.parts.empty()) return {};

    // The settings are declared before the synth so that they are destroyed after it; the synth
    // uses them while it lives.
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    // Decoding only the instruments in use takes a fraction of the time that the whole font needs.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.6);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                              delete_fluid_synth);
    SeatParts(clip, soundFont, synth.get());

    Audio audio(FrameAt(ScoreLength(clip) + kRingOutTime));
    size_t rendered = 0;
    const auto renderUntil = [&](size_t frame) {
        // Events on the same frame leave nothing to render between them. The test also keeps the
        // unsigned subtraction below from wrapping.
        if (std::min(frame, audio.size()) <= rendered) return;
        const auto count = static_cast<int>(std::min(frame, audio.size()) - rendered);
        Frame* out = &audio[rendered];
        // Left and right go to the same buffer at offsets 0 and 1 with a stride of 2, so a Frame
        // must be two adjacent floats.
        fluid_synth_write_float(synth.get(), count, out, 0, 2, out, 1, 2);
        rendered += count;
    };
    for (const KeyEvent& event : ListEvents(clip)) {
        renderUntil(event.frame);
        // FluidSynth treats a note-on with velocity 0 as a note-off, so releases need no call of
        // their own.
        fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
    }
    renderUntil(audio.size());
    return audio;
}

}  // namespace bake
