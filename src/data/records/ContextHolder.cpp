/*
 * Reads a progress record from the JSON store under the holder's key and writes it back. A missing
 * or unreadable text yields a default record, so after LoadContext there is a record to use.
 * SaveContext then overwrites the same key.
 */
#include "data/records/ContextHolder.h"

#include <fmt/format.h>

#include "data/json/JsonFileSystem.h"
#include "data/json/JsonReader.h"
#include "data/json/JsonWriter.h"
#include "data/records/LevelRecord.h"
#include "data/records/PackageRecord.h"
#include "data/records/UserDataRecord.h"
#include "engine/base/Log.h"
#include "engine/base/LoggedText.h"
#include "engine/storage/Files.h"

using engine::Log;

template <class T>
bool ContextHolder<T>::LoadContext() {
    if (key.empty()) {
        Log::Warning(fmt::format("ContextHolder key is null for Type : {}", T::kTypeName));
        loadedRecord = T{};
        return true;
    }
    const std::string stored = JsonFileSystem::LoadContext(key);
    try {
        loadedRecord = stored.empty() ? T{} : JsonReader::Deserialize<T>(stored);
    } catch (const JsonDeserializationException& error) {
        Log::Error(
            fmt::format("The record \"{}\" is corrupt and starts afresh: {}", key, engine::LoggedText(error.what())));
        // Copied before the record is replaced, since the next SaveContext writes over the only
        // readable trace of the old progress.
        KeepAside(stored);
        loadedRecord = T{};
    }
    return !stored.empty();
}

// The text stays in the store under a key of its own, next to any earlier casualty, as an unreadable file does.
template <class T>
void ContextHolder<T>::KeepAside(const std::string& stored) const {
    // Finding the same text under a candidate key marks it as this casualty, so it can be told
    // from a different earlier one.
    const std::string aside = engine::CasualtyName(key, [&](const std::string& candidate) {
        const std::string earlier = JsonFileSystem::LoadContext(candidate);
        if (earlier.empty()) return engine::Occupant::Nothing;
        return earlier == stored ? engine::Occupant::ThisCasualty : engine::Occupant::Other;
    });
    JsonFileSystem::SaveContext(aside, stored);
}

template <class T>
void ContextHolder<T>::SaveContext() {
    // A record never read is not written, so stored progress is not replaced by defaults.
    if (loadedRecord) JsonFileSystem::SaveContext(key, JsonWriter::Serialize(*loadedRecord, {.prettyPrint = false}));
}

// The template bodies live here, so a new record type needs its own line or it fails to link.
template class ContextHolder<Data::LevelRecord>;
template class ContextHolder<Data::PackageRecord>;
template class ContextHolder<Data::UserDataRecord>;
