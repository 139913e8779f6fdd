#include "core/toolkit/SceneGraph.h"

#include <fmt/format.h>

#include "data/json/JsonDeserializationException.h"
#include "data/json/JsonReader.h"
#include "data/json/JsonWriter.h"
#include "engine/Vocabulary.h"

namespace TWCommon {

std::optional<SceneGraph> SceneGraph::Get() {
    const std::optional<std::string> json = Resources::TryRead("SceneGraph");
    if (!json) {
        Log::Error("SceneGraph.txt is not exist");
        return std::nullopt;
    }
    try {
        return JsonReader::Deserialize<SceneGraph>(*json);
    } catch (const JsonDeserializationException& error) {
        Log::Error(fmt::format("SceneGraph JsonDeserializationException : {} on Line:{}  Col:{}", error.what(),
                               error.line, error.column));
        return std::nullopt;
    }
}

std::string SceneGraph::ToJson() const {
    return JsonWriter::Serialize(*this, {.prettyPrint = false});
}

}  // namespace TWCommon
