/*
 * Draws repeatable pseudo-random numbers from one 64-bit state. Each Next takes exactly one step
 * through RandomTable and then fits the draw to its range, so equal seeds and equal calls give
 * equal results.
 */
#include "core/toolkit/MSRandom.h"

#include "engine/Vocabulary.h"
#include "services/diagnostics/Debugger.h"

namespace Tarnwell {

MSRandom::MSRandom() : seed(static_cast<std::int64_t>((Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds())) {}

std::int64_t MSRandom::RandomTable() {
    // Unsigned arithmetic wraps on overflow, where signed would be undefined. From seed 0 the
    // state becomes 2531011 and the draw is 38.
    seed = static_cast<std::int64_t>(static_cast<std::uint64_t>(seed) * 214013 + 2531011);
    return (seed >> 16) & 0x7FFF;
}

int MSRandom::Next() {
    return static_cast<int>(RandomTable());
}

int MSRandom::Next(int max) {
    return max == 0 ? Next() : Next() % max;
}

int MSRandom::Next(int min, int max) {
    Debugger::Assert(max >= min, "Tarnwell.MSRandom - Min can not be larget than the Max.");
    const std::int64_t value = RandomTable();
    // The range is taken in 64 bits, as max - min can overflow an int. Equal bounds are caught
    // first, since they would divide by zero.
    return min == max ? min : static_cast<int>(min + value % (std::int64_t{max} - min));
}

}  // namespace Tarnwell
