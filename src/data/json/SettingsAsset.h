#pragma once

#include <fmt/format.h>

#include "data/json/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

// Reads one of the designers' JSON resources. A missing one gives a blank T; so does a broken one, after logging where
// it is broken.
template <class T>
T LoadSettingsAsset(std::string_view name) {
    const std::optional<std::string> json = engine::Resources::TryRead(name);
    if (!json) return {};
    try {
        return JsonReader::Deserialize<T>(*json);
    } catch (const JsonDeserializationException& error) {
        engine::Log::Error(fmt::format("{}.json:{}:{}: {}", name, error.line, error.column, error.what()));
        return {};
    }
}
