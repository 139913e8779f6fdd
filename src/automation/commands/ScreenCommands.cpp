// The commands that open and close popups and change scenes. Names are looked up among those that the scene graph
// lists, so an unknown one fails the command instead of reaching the screen manager, and nothing is asked of the
// screen manager before it has its screens.
#include <algorithm>

#include "automation/requests/Commands.h"
#include "core/toolkit/SceneGraph.h"
#include "core/toolkit/TaskManager.h"
#include "ui/scene/Scene.h"

namespace Qorx::Requests {
namespace {

constexpr float kPopupCloseWait = 0.3f;
constexpr const char* kLoadingStage = "Loading";

enum class Kind { Stage, Scene, Popup };

// Whether the graph lists the name as a screen of that kind: in the named stage, or in any when none is named.
bool IsListed(const std::string& name, Kind kind, const std::string& inStage) {
    const auto graph = TWCommon::SceneGraph::Get();
    if (!graph) return false;
    return std::ranges::any_of(graph->uScenes, [&](const TWCommon::SceneGraph::EngineScene& stage) {
        if (!inStage.empty() && stage.name != inStage) return false;
        switch (kind) {
            case Kind::Stage: return stage.name == name;
            case Kind::Scene: return std::ranges::find(stage.scenes, name) != stage.scenes.end();
            case Kind::Popup: return std::ranges::find(stage.popups, name) != stage.popups.end();
        }
        return false;
    });
}

// A screen of a stage that is loaded in place of this one has to be one of that stage's: the screen manager finds no
// other once the stage has replaced this one, and the game would stay on the loading screen.
void Require(const std::string& name, Kind kind, const std::string& inStage = {}) {
    if (!IsListed(name, kind, inStage)) {
        constexpr const char* kWords[] = {"engine scene", "scene", "popup"};
        const std::string where = inStage.empty() ? "" : fmt::format(" in '{}'", inStage);
        throw engine::Error(fmt::format("'{}' {} not found{}.", name, kWords[static_cast<int>(kind)], where));
    }
}

// Until the first scene is up, or while the stage is replaced, the screen manager knows no screens yet, and the
// screen that the load then opens would undo whatever had been asked: such a request is refused, not answered as done.
void RequireScreens() {
    if (!Scene::CurrentScene() || Scene::IsChangingEngineScene()) {
        throw engine::Error("The screens are still loading; ask again once a scene is up.");
    }
}

// A JSON value as a screen's parameter: objects become dictionaries, arrays arrays, and scalars stay scalars.
Value ToValue(const nlohmann::ordered_json& json) {
    switch (json.type()) {
        case nlohmann::ordered_json::value_t::object: {
            Value::Dictionary dictionary;
            for (const auto& [key, member] : json.items()) dictionary[key] = ToValue(member);
            return dictionary;
        }
        case nlohmann::ordered_json::value_t::array: {
            Value::Array array;
            for (const auto& element : json) array.push_back(ToValue(element));
            return array;
        }
        case nlohmann::ordered_json::value_t::boolean: return json.get<bool>();
        case nlohmann::ordered_json::value_t::number_integer:
        case nlohmann::ordered_json::value_t::number_unsigned: return json.get<std::int64_t>();
        case nlohmann::ordered_json::value_t::number_float: {
            const double number = json.get<double>();
            return std::isfinite(number) ? number : 0.0;
        }
        case nlohmann::ordered_json::value_t::string: return json.get<std::string>();
        default: return {};
    }
}

std::string CurrentPopupName() {
    Node* popup = Scene::CurrentPopup();
    return popup ? popup->Name() : "";
}

Routine CoChangeScene(std::string scene, std::string engineScene, Value param) {
    for (Node* popup = Scene::CurrentPopup(); popup; popup = Scene::CurrentPopup()) {
        Scene::ClosePopup(popup->Name());
        co_await Seconds(kPopupCloseWait);
    }
    if (!engineScene.empty()) {
        Scene::ChangeEngineScene(engineScene, scene, param, kLoadingStage);
    } else if (scene.ends_with("Popup")) {
        Scene::ShowPopup(scene, param);
    } else {
        Scene::ChangeTo(scene, param);
    }
}

}  // namespace

class ChangeScene : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override {
        const std::string scene = TextOr("scene");
        const std::string engineScene = TextOr("engineScene");
        if (!engineScene.empty()) Require(engineScene, Kind::Stage);
        Require(scene, engineScene.empty() && scene.ends_with("Popup") ? Kind::Popup : Kind::Scene, engineScene);
        RequireScreens();
        const auto param = Data().find("param");
        TaskManager::StartRoutine(CoChangeScene(scene, engineScene, param == Data().end() ? Value() : ToValue(*param)));
        return Responses::StringResponse();
    }
};

class ClosePopup : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override {
        if (Node* popup = Scene::CurrentPopup()) Scene::ClosePopup(popup->Name());
        return Responses::StringResponse(CurrentPopupName());
    }
};

class LoadLevel : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override {
        std::string name = TextOr("name");
        if (name.empty()) name = TextOr("index");
        Require(name, Kind::Stage);
        Stages::Load(name);
        return Responses::StringResponse();
    }
};

class OpenPopup : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override {
        const std::string popup = TextOr("popup");
        Require(popup, Kind::Popup);
        RequireScreens();
        if (Scene::IsPopupOpen(popup)) throw engine::Error(fmt::format("'{}' popup is open already.", popup));
        if (!Scene::ShowPopup(popup)) return Responses::StringResponse("Popup Open failed");
        return Responses::StringResponse(CurrentPopupName());
    }
};

}  // namespace Qorx::Requests

void Qorx::AddScreenCommands(std::vector<CommandType>& types) {
    using namespace Requests;
    types.push_back(CommandOf<ChangeScene>("ChangeScene"));
    types.push_back(CommandOf<ClosePopup>("ClosePopup"));
    types.push_back(CommandOf<LoadLevel>("LoadLevel"));
    types.push_back(CommandOf<OpenPopup>("OpenPopup"));
}
