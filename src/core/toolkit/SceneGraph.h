#pragma once

#include <optional>
#include <string>
#include <vector>

namespace TWCommon {

// Which screens and popups each stage holds, as the "SceneGraph" resource tells the test agent.
struct SceneGraph {
    struct EngineScene {
        std::string name;
        std::vector<std::string> scenes;
        std::vector<std::string> popups;
    };

    // Reads the resource anew. A missing or malformed one is a logged error and gives nothing.
    static std::optional<SceneGraph> Get();

    // Compact, in the form of the resource.
    std::string ToJson() const;

    std::vector<EngineScene> uScenes;
};

}  // namespace TWCommon
