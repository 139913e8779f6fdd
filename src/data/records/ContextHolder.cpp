#include "data/records/ContextHolder.h"

#include <fmt/format.h>

#include "data/json/JsonFileSystem.h"
#include "data/json/JsonReader.h"
#include "data/json/JsonWriter.h"
#include "data/records/LevelRecord.h"
#include "data/records/PackageRecord.h"
#include "data/records/UserDataRecord.h"
#include "engine/base/Log.h"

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
        Log::Error(fmt::format("The record \"{}\" is corrupt and starts afresh: {}", key, error.what()));
        loadedRecord = T{};
    }
    return !stored.empty();
}

template <class T>
void ContextHolder<T>::SaveContext() {
    if (loadedRecord) JsonFileSystem::SaveContext(key, JsonWriter::Serialize(*loadedRecord, {.prettyPrint = false}));
}

template class ContextHolder<Data::LevelRecord>;
template class ContextHolder<Data::PackageRecord>;
template class ContextHolder<Data::UserDataRecord>;
