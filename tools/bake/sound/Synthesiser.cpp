/*
 * Synthesises the voices of a clip and adds them to audio that may already hold other sound. Each
 * repeat of a voice is one stroke, computed sample by sample: oscillator or noise, then the
 * optional filter, then gain and envelope. A single random engine with a fixed seed runs through
 * all strokes in order, so adding or reordering voices changes the noise and detuning of those
 * that follow.
 */
#include "Synthesiser.h"

#include <numbers>
#include <random>

namespace bake {
namespace {

constexpr double kPi = std::numbers::pi;
// Every voice fades out over this share of its length, so that none ends in a click.
constexpr double kReleaseShare = 0.3;

// Moves by equal ratios, which the ear hears as an even glide: 200 to 800 is at 400 halfway. Both
// ends must be above zero.
double ValueAt(const Sweep& sweep, double progress) {
    return sweep.start * std::pow(sweep.end / sweep.start, progress);
}

// From -1 to 1. The standard distributions may differ between libraries; the engine does not.
double RandomSigned(std::minstd_rand& random) {
    return 2.0 * random() / std::minstd_rand::max() - 1;
}

// A state-variable filter in its trapezoidal form, which stays stable while the cutoff sweeps.
class SweptFilter {
public:
    double Step(double input, Filter kind, double cutoff, double resonance) {
        // tan grows without bound towards half the sample rate, so the cutoff is held below that
        // point.
        const double g = std::tan(kPi * std::min(cutoff, 0.45 * kSampleRate) / kSampleRate);
        const double damping = 1 / resonance;
        const double band = (bandState + g * (input - lowState)) / (1 + g * (g + damping));
        const double low = lowState + g * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        switch (kind) {
            case Filter::LowPass: return low;
            case Filter::BandPass: return band;
            case Filter::HighPass: return input - damping * band - low;
            case Filter::None: break;
        }
        return input;
    }

private:
    double bandState = 0;
    double lowState = 0;
};

// `phase` is in cycles. Harmonics are summed only while they can be represented, so sweeps do not alias.
double Oscillate(Wave wave, double phase, double frequency) {
    const auto partial = [&](int harmonic) { return std::sin(2 * kPi * harmonic * phase); };
    if (wave == Wave::Sine) return partial(1);
    double sum = 0;
    for (int n = 1; n * frequency < kSampleRate / 2.0; ++n) {
        if (wave == Wave::Saw) {
            sum += partial(n) / n;
        } else if (n % 2 == 1) {
            // A triangle has only odd harmonics, with alternating signs: 1, -1/9, 1/25 and so on.
            // The factor in the return scales the full series to a peak of 1.
            sum += (n % 4 == 1 ? 1 : -1) * partial(n) / (n * n);
        }
    }
    return sum * (wave == Wave::Saw ? 2 / kPi : 8 / (kPi * kPi));
}

double Envelope(const Voice& voice, double time) {
    const auto ramp = [](double x) { return x >= 1 ? 1 : 0.5 - 0.5 * std::cos(kPi * x); };
    // The release is counted back from the end: a 1-second voice is at full level until 0.7 and at
    // half by 0.85.
    double level = ramp((voice.length - time) / (voice.length * kReleaseShare));
    // With no attack this branch is never taken, so nothing divides by zero. A decay of 0 means
    // that the level holds.
    if (time < voice.attack) {
        level *= ramp(time / voice.attack);
    } else if (voice.decay > 0) {
        level *= std::exp((voice.attack - time) / voice.decay);
    }
    // A flutter rate of 0 leaves the level alone; otherwise it swings between 1 and 0.2.
    return level * (0.6 + 0.4 * std::cos(2 * kPi * voice.flutterRate * time));
}

void AddStroke(const Voice& voice, double start, double gain, std::minstd_rand& random, Audio& audio) {
    const size_t first = FrameAt(start);
    const size_t count = FrameAt(voice.length);
    audio.resize(std::max(audio.size(), first + count));

    // Scatter is in semitones and drawn once per stroke. The draw happens even for a scatter of 0,
    // so changing scatter does not shift later random values.
    const double detune = std::exp2(voice.scatter * RandomSigned(random) / 12);
    SweptFilter filter;
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double progress = time / voice.length;
        const double wobble = std::exp2(voice.wobbleDepth * std::sin(2 * kPi * voice.wobbleRate * time) / 12);
        const double frequency = ValueAt(voice.pitch, progress) * detune * wobble;
        double sample = voice.wave == Wave::Noise ? RandomSigned(random) : Oscillate(voice.wave, phase, frequency);
        // Adding up the phase keeps the wave continuous while the frequency changes; frequency *
        // time would jump.
        phase += frequency / kSampleRate;
        if (voice.filter != Filter::None) {
            sample = filter.Step(sample, voice.filter, ValueAt(voice.cutoff, progress) * detune, voice.resonance);
        }
        const auto value = static_cast<float>(sample * gain * Envelope(voice, time));
        audio[first + i] += {value, value};
    }
}

}  // namespace

void AddVoices(const Clip& clip, Audio& audio) {
    std::minstd_rand random(20'011);
    for (const Voice& voice : clip.voices) {
        double start = voice.at;
        double gain = voice.gain;
        for (int repeat = 0; repeat < voice.repeats; ++repeat) {
            AddStroke(voice, start, gain, random, audio);
            // With 4 repeats and a gap of 0.4>0.1, progress is 0, 0.5 and 1, so the gaps are 0.4,
            // 0.2 and 0.1 and strokes start at 0, 0.4, 0.6 and 0.7 after the first. The lower
            // bound of 1 avoids dividing by zero with 2 repeats.
            start += ValueAt(voice.gap, repeat / std::max(voice.repeats - 2.0, 1.0));
            gain *= voice.fade;
        }
    }
}

}  // namespace bake
