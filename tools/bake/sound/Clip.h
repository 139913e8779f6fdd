#pragma once

#include <string>
#include <vector>

// What a sound source describes; docs/sound.md gives the text form. Times are in seconds, frequencies in hertz.
namespace bake {

// A value that moves exponentially from start to end, as pitch is heard.
struct Sweep {
    double start = 0;
    double end = 0;
};

enum class Wave { Sine, Triangle, Saw, Noise };
enum class Filter { None, LowPass, BandPass, HighPass };

// One synthesised layer of a recipe.
struct Voice {
    Wave wave = Wave::Sine;
    double at = 0;
    double length = 0.1;
    double gain = 1;
    double attack = 0.002;
    double decay = 0;  // Time to fall to about a third; 0 holds the level.
    Sweep pitch{440, 440};
    double wobbleRate = 0;
    double wobbleDepth = 0;  // Semitones.
    double flutterRate = 0;  // Of the loudness.
    Filter filter = Filter::None;
    Sweep cutoff;
    double resonance = 0.7;

    int repeats = 1;
    Sweep gap{0.1, 0.1};
    double fade = 1;     // Each repeat's gain relative to the one before.
    double scatter = 0;  // Each repeat is detuned at random by up to this many semitones.
};

struct Note {
    double beat = 0;
    double beats = 0;
    int key = 0;  // 60 is middle C.
};

// One instrument of a score.
struct Part {
    int program = 0;  // General MIDI, from 0.
    bool isPercussion = false;
    int velocity = 96;
    int transpose = 0;
    double pan = 0;   // -1 is left, 1 is right.
    double hold = 1;  // How long a note is held, relative to its written length.
    std::vector<Note> notes;
    double beats = 0;  // Written so far.
};

struct Clip {
    std::string name;
    double peak = -6;  // dBFS.
    bool isLoop = false;
    double cut = 0;  // Where an effect has faded out; 0 lets it ring.

    std::vector<Voice> voices;

    std::vector<Part> parts;
    double tempo = 120;
    double reverb = 0.3;
    double scoreGain = 1;  // The score's peak, against a voice of gain 1.
};

}  // namespace bake
