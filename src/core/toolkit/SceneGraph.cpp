/*
 * Converts the scene graph to and from JSON. The two stored types add the JSON field names to the
 * plain data, which keeps the JSON code out of the header. Get parses into them and copies the
 * result to the public type; ToJson goes the opposite way.
 */
#include "core/toolkit/SceneGraph.h"

#include <fmt/format.h>

#include "data/json/JsonDeserializationException.h"
#include "data/json/JsonReader.h"
#include "data/json/JsonWriter.h"
#include "engine/Vocabulary.h"

namespace TWCommon {
namespace {

// Adds no data of its own, so copying one into a plain EngineScene loses nothing.
struct StoredStage : SceneGraph::EngineScene {
    static auto JsonFields() {
        return std::tuple{JsonField("name", &StoredStage::name), JsonField("scenes", &StoredStage::scenes),
                          JsonField("popups", &StoredStage::popups)};
    }
};

struct StoredGraph {
    std::vector<StoredStage> uScenes;

    static auto JsonFields() { return std::tuple{JsonField("uScenes", &StoredGraph::uScenes)}; }
};

}  // namespace

std::optional<SceneGraph> SceneGraph::Get() {
    const std::optional<std::string> json = Resources::TryRead("SceneGraph");
    if (!json) {
        Log::Error("SceneGraph.txt is not exist");
        return std::nullopt;
    }
    try {
        const auto stored = JsonReader::Deserialize<StoredGraph>(*json);
        // The iterator range builds each EngineScene from the base part of a stored stage. Only
        // JSON errors are caught below; other exceptions reach the caller.
        return SceneGraph{{stored.uScenes.begin(), stored.uScenes.end()}};
    } catch (const JsonDeserializationException& error) {
        Log::Error(fmt::format("SceneGraph JsonDeserializationException : {} on Line:{}  Col:{}", error.what(),
                               error.line, error.column));
        return std::nullopt;
    }
}

std::string SceneGraph::ToJson() const {
    StoredGraph stored;
    // The inner braces fill the base part of a StoredStage with a copy of the stage.
    for (const EngineScene& stage : uScenes) stored.uScenes.push_back({stage});
    return JsonWriter::Serialize(stored, {.prettyPrint = false});
}

}  // namespace TWCommon
