/*
 * Reads single words of a sound source into numbers, MIDI keys, sweeps and parts. A sweep is cut
 * at its arrow, and the first letter of each end decides whether it is read as a key or as a plain
 * number.
 */
#include "Notation.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace bake {
namespace {

[[noreturn]] void Fail(std::string_view text, std::string_view expected) {
    throw std::runtime_error("\"" + std::string(text) + "\" is not " + std::string(expected));
}

double ParseSweepEnd(std::string_view text) {
    constexpr int kConcertA = 69;
    if (!text.empty() && std::isupper(static_cast<unsigned char>(text.front()))) {
        // Key 69 is A4 at 440 Hz and twelve keys double the frequency, so "C5", key 72, gives 440
        // * 2^(3/12), about 523.25.
        return 440 * std::exp2((ParseKey(text) - kConcertA) / 12.0);
    }
    const double value = ParseNumber(text);
    // Sweeps are interpolated by the ratio of their ends, which zero would break.
    if (value <= 0) Fail(text, "above zero");
    return value;
}

}  // namespace

double ParseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" parses as 12 and only the
    // end check refuses it.
    if (error != std::errc() || end != text.data() + text.size()) Fail(text, "a number");
    return value;
}

int ParseKey(std::string_view text) {
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    const bool hasAccidental = text.size() == 3 && (text[1] == '#' || text[1] == 'b');
    if (text.size() != (hasAccidental ? 3u : 2u) || text[0] < 'A' || text[0] > 'G' || text.back() < '0' ||
        text.back() > '8') {
        Fail(text, "a note");
    }
    const int accidental = !hasAccidental ? 0 : text[1] == '#' ? 1 : -1;
    // A letter's index in kOctave is its semitone above C: "C4" gives 12 * 5 + 0 = 60, "Bb3" gives
    // 12 * 4 + 11 - 1 = 58.
    return 12 * (text.back() - '0' + 1) + static_cast<int>(kOctave.find(text[0])) + accidental;
}

Sweep ParseSweep(std::string_view text) {
    const size_t arrow = text.find('>');
    const double start = ParseSweepEnd(text.substr(0, arrow));
    return {start, arrow == std::string_view::npos ? start : ParseSweepEnd(text.substr(arrow + 1))};
}

Part ParseInstrument(std::string_view name) {
    static const std::map<std::string_view, int> kPrograms{
        {"celesta", 8},  {"glockenspiel", 9}, {"vibraphone", 11}, {"marimba", 12}, {"xylophone", 13},
        {"bass", 32},    {"pizzicato", 45},   {"harp", 46},       {"timpani", 47}, {"strings", 49},
        {"bassoon", 70}, {"clarinet", 71},    {"flute", 73},
    };
    Part part;
    if (name == "percussion") {
        part.isPercussion = true;
    } else if (const auto found = kPrograms.find(name); found != kPrograms.end()) {
        part.program = found->second;
    } else {
        Fail(name, "an instrument");
    }
    return part;
}

}  // namespace bake
