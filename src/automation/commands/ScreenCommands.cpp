// The commands that open and close popups and change scenes. Names are looked up among those that the scene graph
// lists, so an unknown one fails the command instead of reaching the screen manager, and nothing is asked of the
// screen manager before it has its screens. A change answered as done is not undone by the next command: from the
// moment a scene change or a stage load is accepted until its screen is up, the commands that change screens are
// refused.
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

// The routine that carries the change last accepted, from its acceptance until its screen is current. However the
// change ends, the routine ends with it: its screen entered, its popup shown or refused, a load that opened no scene,
// or the routine stopped.
RoutineHandle& ChangeUnderWay() {
    static auto* handle = new RoutineHandle;
    return *handle;
}

void RequireNoChange() {
    if (ChangeUnderWay().IsRunning()) {
        throw engine::Error("A screen change is under way; ask again once its screen is up.");
    }
}

void Carry(Routine change) {
    ChangeUnderWay() = TaskManager::StartRoutine(std::move(change));
}

bool IsChanging() {
    return Scene::IsChangingScene() || Scene::IsChangingEngineScene();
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

// Closes every popup, 0.3 s apart, and ends once the last close, and whatever a popup's answer set going, has ended.
Routine CoCloseEveryPopup() {
    while (true) {
        if (Node* popup = Scene::CurrentPopup()) {
            Scene::ClosePopup(popup->Name());
            co_await Seconds(kPopupCloseWait);
        } else if (Scene::IsPopupClosing() || Scene::IsPopupShowing() || IsChanging()) {
            co_await NextFrame();
        } else {
            co_return;
        }
    }
}

// The popups close first, so that the change is the last one made.
Routine CoChangeScene(std::string scene, std::string engineScene, Value param) {
    co_await CoCloseEveryPopup();
    if (!engineScene.empty()) {
        Scene::ChangeEngineScene(engineScene, scene, param, kLoadingStage);
    } else if (scene.ends_with("Popup")) {
        Scene::ShowPopup(scene, param);
        co_return;
    } else {
        Scene::ChangeTo(scene, param);
    }
    co_await Until([] { return !IsChanging(); });
}

// The popups close first here too: one left on the stack would outlive its stage there. A stage of its own opens its
// first screen as it wakes; the loading stage loads the game's, which opens it. The load is over once nothing more
// loads and the scene is entered, or when no scene came of it.
Routine CoLoadStage(std::string name) {
    co_await CoCloseEveryPopup();
    const auto load = Stages::Load(name);
    co_await Until([load] { return load->isDone; });
    // The woken stage starts its own loads in the frame after.
    co_await NextFrame();
    co_await Until([] { return !Stages::IsLoading() && !IsChanging(); });
}

}  // namespace

class ChangeScene : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override {
        RequireNoChange();
        const std::string scene = TextOr("scene");
        const std::string engineScene = TextOr("engineScene");
        if (!engineScene.empty()) Require(engineScene, Kind::Stage);
        Require(scene, engineScene.empty() && scene.ends_with("Popup") ? Kind::Popup : Kind::Scene, engineScene);
        RequireScreens();
        const auto param = Data().find("param");
        Carry(CoChangeScene(scene, engineScene, param == Data().end() ? Value() : ToValue(*param)));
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
        RequireNoChange();
        std::string name = TextOr("name");
        if (name.empty()) name = TextOr("index");
        Require(name, Kind::Stage);
        RequireScreens();
        Carry(CoLoadStage(name));
        return Responses::StringResponse();
    }
};

class OpenPopup : public JobRequest {
public:
    using JobRequest::JobRequest;
    std::optional<JobResponse> Process() override {
        RequireNoChange();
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
