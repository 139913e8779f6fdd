#pragma once

#include <string_view>

#include "Clip.h"

// The words of a sound source. Each function throws std::runtime_error for a word that it cannot read.
namespace bake {

double ParseNumber(std::string_view text);
// "C4", "F#5" or "Bb3" as a MIDI key.
int ParseKey(std::string_view text);
// "300", "C5", or "300>C5".
Sweep ParseSweep(std::string_view text);
// A part for a named instrument, with no notes yet.
Part ParseInstrument(std::string_view name);

}  // namespace bake
