/*
 * Builds clips from a line-based text, where the first word of a line decides what the rest means.
 * One Reader takes the lines in order and keeps state between them: parts and voices join the
 * latest clip, notes join its latest part, and phrases last for the whole file. A clip must
 * therefore be opened before its parts, a part before its notes, and a phrase defined before its
 * use. Errors from any depth pass through ReadSource, which adds the place.
 */
#include "SourceReader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "Notation.h"

namespace bake {
namespace {

using Words = std::vector<std::string>;

constexpr double kBeatsInBar = 4;

const std::map<std::string, Wave> kWaves{
    {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw}, {"noise", Wave::Noise}};
const std::map<std::string, Filter> kFilters{
    {"lowpass", Filter::LowPass}, {"bandpass", Filter::BandPass}, {"highpass", Filter::HighPass}};
// Option names map to pointers to members, so a new numeric option needs only an entry here.
// Values read through this table cannot be negative.
const std::map<std::string, double Voice::*> kVoiceNumbers{
    {"at", &Voice::at},
    {"length", &Voice::length},
    {"gain", &Voice::gain},
    {"attack", &Voice::attack},
    {"decay", &Voice::decay},
    {"wobble", &Voice::wobbleRate},
    {"depth", &Voice::wobbleDepth},
    {"flutter", &Voice::flutterRate},
    {"q", &Voice::resonance},
    {"fade", &Voice::fade},
    {"scatter", &Voice::scatter},
};
const std::map<std::string, double Clip::*> kClipNumbers{
    {"peak", &Clip::peak},     {"cut", &Clip::cut},         {"tempo", &Clip::tempo},
    {"reverb", &Clip::reverb}, {"score", &Clip::scoreGain},
};

// The text before and after the first separator; the second is empty without one.
std::pair<std::string, std::string> SplitAt(const std::string& text, char separator) {
    const size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string::npos ? "" : text.substr(at + 1)};
}

[[noreturn]] void FailUnknown(const std::string& word) {
    throw std::runtime_error("unknown word \"" + word + "\"");
}

double ParseAmount(const std::string& text) {
    const double value = ParseNumber(text);
    if (value < 0) throw std::runtime_error(text + " cannot be negative");
    return value;
}

// ReadOptions picks among the SetOption overloads by the type of its target, so each kind of line
// accepts its own option names.
void SetOption(Voice& voice, const std::string& name, const std::string& value) {
    if (kVoiceNumbers.contains(name)) {
        voice.*kVoiceNumbers.at(name) = ParseAmount(value);
    } else if (kFilters.contains(name)) {
        // One option sets both the kind and the cutoff, as in "lowpass=800>200"; a second filter
        // option replaces the first.
        voice.filter = kFilters.at(name);
        voice.cutoff = ParseSweep(value);
    } else if (name == "pitch") {
        voice.pitch = ParseSweep(value);
    } else if (name == "gap") {
        voice.gap = ParseSweep(value);
    } else if (name == "repeat") {
        voice.repeats = static_cast<int>(ParseAmount(value));
    } else {
        FailUnknown(name);
    }
}

void SetOption(Part& part, const std::string& name, const std::string& value) {
    if (name == "velocity") {
        part.velocity = static_cast<int>(ParseAmount(value));
    } else if (name == "transpose") {
        // Transpose and pan go both ways from zero, so they skip the check for negative values.
        part.transpose = static_cast<int>(ParseNumber(value));
    } else if (name == "pan") {
        part.pan = ParseNumber(value);
    } else if (name == "hold") {
        part.hold = ParseAmount(value);
    } else {
        FailUnknown(name);
    }
}

void SetOption(Clip& clip, const std::string& name, const std::string& value) {
    if (name == "loop") {
        clip.isLoop = true;
    } else if (kClipNumbers.contains(name)) {
        clip.*kClipNumbers.at(name) = name == "peak" ? ParseNumber(value) : ParseAmount(value);
    } else {
        FailUnknown(name);
    }
}

template <class Target>
void ReadOptions(Target& target, std::istream& line) {
    // Options are split at white space, so none may have spaces around its "=".
    for (std::string option; line >> option;) {
        const auto [name, value] = SplitAt(option, '=');
        SetOption(target, name, value);
    }
}

class Reader {
public:
    void ReadLine(std::istream& line) {
        std::string first;
        if (!(line >> first) || first.starts_with('#')) return;
        if (first == "clip") {
            // Quotes let a clip's name contain spaces; without them the name ends at the first
            // space.
            line >> std::quoted(clips.emplace_back().name);
            ReadOptions(clips.back(), line);
        } else if (first == "phrase") {
            std::string name;
            line >> name;
            // A repeated phrase name appends to the phrase, so a long one can span several lines.
            // Phrases used inside it are expanded now, and later additions to them do not reach
            // it.
            std::ranges::copy(Expand(line), std::back_inserter(phrases[name]));
        } else if (first == "part") {
            std::string instrument;
            line >> instrument;
            ReadOptions(CurrentClip().parts.emplace_back(ParseInstrument(instrument)), line);
            // The note length carries over from one play line to the next, but not into a new
            // part.
            noteBeats = 1;
        } else if (kWaves.contains(first)) {
            Voice& voice = CurrentClip().voices.emplace_back();
            voice.wave = kWaves.at(first);
            // With no part in the clip yet, "play" falls through to the unknown-word error.
            ReadOptions(voice, line);
        } else if (first == "play" && !CurrentClip().parts.empty()) {
            for (const std::string& word : Expand(line)) Play(CurrentClip().parts.back(), word);
        } else {
            FailUnknown(first);
        }
    }

    std::vector<Clip> clips;

private:
    Clip& CurrentClip() {
        if (clips.empty()) throw std::runtime_error("no clip has been opened");
        return clips.back();
    }

    // The rest of the line, with each "$name" replaced by that phrase.
    Words Expand(std::istream& line) const {
        Words words;
        for (std::string word; line >> word;) {
            if (!word.starts_with('$')) {
                words.push_back(word);
            } else if (const auto phrase = phrases.find(word.substr(1)); phrase != phrases.end()) {
                std::ranges::copy(phrase->second, std::back_inserter(words));
            } else {
                FailUnknown(word);
            }
        }
        return words;
    }

    // Takes a bar line, a rest "-", a note or a chord such as "C4+E4", the last three with an
    // optional ":beats". From beat 0, "C4:0.5 E4 -:1 G4:2 |" puts C4 at 0 and E4 at 0.5, both half
    // a beat long, rests until 2, puts G4 there and passes the bar line at 4.
    void Play(Part& part, const std::string& word) {
        if (word == "|") {
            // remainder measures the distance to the nearest bar on either side, so a sum of
            // fractions that ends just below 4 passes as well as one just above.
            if (std::abs(std::remainder(part.beats, kBeatsInBar)) < 1e-6) return;
            throw std::runtime_error("a bar line falls on beat " + std::to_string(part.beats));
        }
        auto [chord, beats] = SplitAt(word, ':');
        // A length stays in force for the following words until another one is given.
        if (!beats.empty()) noteBeats = ParseAmount(beats);
        while (chord != "-" && !chord.empty()) {
            const auto [key, others] = SplitAt(chord, '+');
            // part.beats moves only after the loop, so all notes of a chord start together.
            part.notes.push_back({part.beats, noteBeats, ParseKey(key) + part.transpose});
            chord = others;
        }
        part.beats += noteBeats;
    }

    std::map<std::string, Words> phrases;
    double noteBeats = 1;
};

}  // namespace

std::vector<Clip> ReadSource(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    Reader reader;
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        ++number;
        try {
            // A stream per line keeps reads for a missing word from running into the next line.
            std::istringstream line(text);
            reader.ReadLine(line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    // A member is not moved implicitly on return; without std::move the whole list would be
    // copied.
    return std::move(reader.clips);
}

}  // namespace bake
