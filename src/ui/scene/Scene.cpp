/*
 * Sorts the members of the stage into three registries and runs a change of scene as a routine in
 * two halves. ChangeTo and Back set the direction and start the routine, which lets a transition
 * take the old scene out, switches the current scene, and lets the transition bring the new one
 * in. The leave and enter steps that transitions call act on whatever scene is current, so the
 * leaving ones belong before that switch and the entering ones after it. The direction flag
 * decides whether a left scene goes into the history.
 */
#include "ui/scene/Scene.h"

#include "core/toolkit/TaskManager.h"
#include "services/diagnostics/Debugger.h"
#include "services/diagnostics/StelvarHelper.h"
#include "ui/scene/SceneState.h"
#include "ui/transition/Transition.h"

namespace {

constexpr std::string_view kSceneNotFound = "scene not found.";

Node* FindMemberRoot(std::string_view fragment) {
    std::vector<Node*> roots = World::Get().Nodes();
    std::erase_if(roots,
                  [&](Node* node) { return node->IsDoomed() || node->Name().find(fragment) == std::string::npos; });
    Debugger::Assert(roots.size() == 1, "Root must be one : " + std::string(fragment));
    return roots.empty() ? nullptr : roots.front();
}

template <class Kind>
bool InitCache(std::string_view fragment, MemberRegistry& cache) {
    Node* root = FindMemberRoot(fragment);
    if (!root) return false;
    cache.Clear();
    for (Node* member : std::vector(root->Children())) {
        Debugger::Assert(Scene::HasHandlerTyped<Kind>(*member), "Cant found handler - " + member->Name());
        cache.Add(*member);
        member->SetActive(false);
        if (std::same_as<Kind, IPopupWnd>) continue;
        // Scenes and overlays raise the base, because popups must be drawn above them; a popup's
        // own depth is set when it shows.
        float& baseDepth = SceneState::Get().popupBaseDepth;
        if (const Camera* camera = Scene::GetCamera(member)) baseDepth = std::max(baseDepth, camera->depth);
    }
    return true;
}

Routine CoChangeTo(std::string sceneName, Value param) {
    const RunningChange running;
    SceneState& state = SceneState::Get();
    Debugger::Log("=============== [ " + sceneName + " ] ===============");
    const Ref<Node> next = state.sceneCache.Require(sceneName, kSceneNotFound);
    if (!next) co_return;

    Transition& transition = Scene::CreateTransition(sceneName, true);
    // With a change time of 0.5, each half gets 0.25 seconds; the first scene has nothing to take
    // out, so it runs the second half alone.
    if (state.currentScene) co_await transition.TranslateOut(state.sceneChangeTime / 2, next);
    state.currentScene = next;
    co_await transition.TranslateIn(state.sceneChangeTime / 2, param);
}

void RecordBootTime() {
    const auto seconds = static_cast<float>(Time::RealNow());
    StelvarHelper::logEvent("BootTime", text::FromFloat(seconds), "");
    Settings().SetFloat("boottime", seconds);
}

}  // namespace

bool Scene::Init() {
    SceneState& state = SceneState::Get();
    state.DropGonePopups();
    const bool isComplete = InitCache<IGameScene>(kGameSceneName, state.sceneCache) &&
                            InitCache<IPopupWnd>(kPopupWndName, state.popupCache) &&
                            InitCache<IUIOverlay>(kUIOverlayName, state.overlayCache);
    // Lifts the base clear of the deepest scene or overlay camera: 3.5 becomes 4, and 3 becomes 4
    // as well.
    if (isComplete) state.popupBaseDepth = std::trunc(state.popupBaseDepth) + 1;
    return isComplete;
}

void Scene::ChangeTo(const std::string& sceneName, const Value& param) {
    SceneState& state = SceneState::Get();
    if (!state.currentScene && !Init()) return;
    state.sceneCache.Require(sceneName, kSceneNotFound);
    // Set before the routine starts, because its first step runs at once and OnDidLeaveScene reads
    // the flag.
    state.moveBackward = false;
    TaskManager::StartRoutine(CoChangeTo(sceneName, param));
}

// Leaving A for B puts A in the history; Back takes it out and does not add B, so a second Back
// finds nothing and returns false.
bool Scene::Back(const Value& param) {
    SceneState& state = SceneState::Get();
    if (state.sceneHistory.Count() == 0) return false;
    state.moveBackward = true;
    TaskManager::StartRoutine(CoChangeTo(state.sceneHistory.Pop(), param));
    return true;
}

void Scene::ClearHistory() {
    SceneState::Get().sceneHistory.Clear();
}

void Scene::AddHistory(const std::string& name) {
    SceneState::Get().sceneHistory.Add(name);
}

bool Scene::IsChangingScene() {
    return SceneState::Get().sceneChanges > 0;
}

Node* Scene::CurrentScene() {
    return SceneState::Get().currentScene;
}

float Scene::SceneChangeTime() {
    return SceneState::Get().sceneChangeTime;
}

void Scene::SetSceneChangeTime(float seconds) {
    SceneState::Get().sceneChangeTime = std::max(seconds, 0.0f);
}

void Scene::OnWillLeaveScene() {
    Node* scene = CurrentScene();
    if (!scene) return;
    SetCurtain(scene, true);
    scene->Send("OnWillLeaveScene", {}, Delivery::Optional);
}

void Scene::OnDidLeaveScene(Node* /*nextScene*/) {
    Node* scene = CurrentScene();
    if (!scene) return;
    scene->Send("OnLeaveScene");
    scene->SetActive(false);
    if (!SceneState::Get().moveBackward) AddHistory(scene->Name());
    if (onSceneLeaved) onSceneLeaved();
}

void Scene::OnWillEnterScene(const Value& param) {
    Node* scene = CurrentScene();
    if (!scene) return;
    ActivateMember(*scene);
    scene->Send("OnEnterScene", ParamOrRoot(param, *scene));
    Settings().Save();
    if (onSceneEntered) onSceneEntered();
}

void Scene::OnDidEnterScene() {
    Node* scene = CurrentScene();
    if (!scene) return;
    scene->Send("OnDidEnterScene", {}, Delivery::Optional);
    // A popup opened during the entry, even by the message just sent, lies above the scene and
    // needs its curtain to stay up.
    if (!IsPopupOpen()) SetCurtain(scene, false);
    if (!std::exchange(SceneState::Get().hasEnteredFirstScene, true)) RecordBootTime();
}
