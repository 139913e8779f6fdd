#include "meta/StoredTime.h"

#include "engine/Vocabulary.h"

namespace StoredTime {

engine::DateTime ClampAndSave(std::string_view key, engine::TimeSpan mostAhead) {
    const engine::DateTime stored = Parse(Settings().GetString(key));
    const engine::DateTime now = Clock::Now();
    if (stored <= now + mostAhead) return stored;
    Settings().SetString(key, Format(now));
    Settings().Save();
    return Parse(Settings().GetString(key));
}

}  // namespace StoredTime
