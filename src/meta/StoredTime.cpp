/*
 * Caps a stored time at a limit after now.
 */
#include "meta/StoredTime.h"

#include "engine/Vocabulary.h"

namespace StoredTime {

engine::DateTime ClampAndSave(std::string_view key, engine::TimeSpan mostAhead) {
    const engine::DateTime latest = Clock::Now() + mostAhead;
    if (const engine::DateTime stored = Parse(Settings().GetString(key)); stored <= latest) return stored;
    Settings().SetString(key, Format(latest));
    Settings().Save();
    // Parsed from the stored text, so that this result equals what later readings get.
    return Parse(Settings().GetString(key));
}

}  // namespace StoredTime
