// Scene's choice of a transition, and the replacement of the whole stage.
#include "core/platform/Context.h"
#include "core/pool/TWPool.h"
#include "core/toolkit/TaskManager.h"
#include "services/ads/AdManager.h"
#include "services/diagnostics/Debugger.h"
#include "services/store/Coffrel.h"
#include "ui/scene/SceneState.h"
#include "ui/transition/Transitions.h"

namespace {

// A stage's load stops here until it may activate.
constexpr float kHeldProgress = 0.9f;
constexpr float kProgressScale = 1.11111f;
// Given as the loading scene, this name skips the stage in between.
constexpr std::string_view kNoLoadingScene = "PASS";

// Owns one instance of each transition for the whole run. The standard one points at a sibling
// field, so it needs no ownership of its own.
struct TransitionRegistry {
    static TransitionRegistry& Get() {
        static TransitionRegistry registry;
        return registry;
    }

    Transition* Find(std::string_view name) {
        for (Transition* transition :
             std::initializer_list<Transition*>{&fade, &delay, &spotlight, &star, &hexagon, &custom, &interstitial}) {
            if (transition->Name() == name) return transition;
        }
        return nullptr;
    }

    FadeTransition fade;
    DelayTransition delay;
    SpotlightTransition spotlight;
    StarSpotlightTransition star;
    HexagonSpotlightTransition hexagon;
    CustomTransition custom;
    InterstitialTransition interstitial;
    Transition* standard = &fade;
};

// Takes its arguments by value, because the routine outlives the call that started it.
Routine CoChangeEngineScene(std::string uSceneName, std::string sceneName, Value param, std::string loadingScene) {
    const RunningChange running;
    SceneState& state = SceneState::Get();
    ++state.engineSceneChanges;
    if (state.currentScene) co_await Scene::CreateTransition({}, false).CoTransitionOut(0);
    state.loadingProgress = 0;
    // The loading stage gets no minimum time, so it neither holds nor reports progress. Its load
    // already takes the old scene out, and the second load then finds none to fade.
    if (loadingScene != kNoLoadingScene) co_await Scene::LoadAdditiveScene(loadingScene, 0);
    co_await Scene::LoadAdditiveScene(uSceneName, 2 * state.sceneChangeTime);
    // Counted down before the scene is entered, so IsChangingEngineScene is already false while
    // ChangeTo runs; `running` still counts until the routine ends.
    --state.engineSceneChanges;

    Debugger::Assert(!state.currentScene);
    Scene::ChangeTo(sceneName, param);
    if (state.currentScene) co_await Scene::CreateTransition(sceneName, true).CoTransitionOut(0);
}

// Needs leastSeconds above zero. With 2 seconds the load is held for at least 1.8, since both the
// time share and the real progress must reach 0.9.
Routine CoHoldLoad(std::shared_ptr<engine::StageLoad> load, float leastSeconds) {
    load->mayActivate = false;
    for (float loadingTime = 0; !load->isDone; loadingTime += Time::Delta()) {
        const float progress = std::min(loadingTime / leastSeconds, load->progress);
        if (progress >= kHeldProgress) break;
        Scene::SetLoadingProgress(Clamp01(progress * kProgressScale));
        co_await NextFrame();
    }
    // Without this the load would stay held and the wait in LoadAdditiveScene would not end.
    load->mayActivate = true;
    Scene::SetLoadingProgress(1);
}

}  // namespace

std::string Scene::TransitionName() {
    return TransitionRegistry::Get().standard->Name();
}

void Scene::SetTransitionName(const std::string& name) {
    if (name == TransitionName()) return;
    Transition* transition = TransitionRegistry::Get().Find(name);
    Debugger::Assert(transition != nullptr);
    // An unknown name leaves the standard transition as it was.
    if (!transition) return;
    TransitionRegistry::Get().standard = transition;
    Debugger::Log("New transition name - " + transition->Name());
}

// Returns a shared instance, not a new one: a later call may overwrite the condition set on the
// interstitial. An entry that does not qualify still falls through to the check for leaving the
// current scene.
Transition& Scene::CreateTransition(const std::string& sceneName, bool isEnter) {
    TransitionRegistry& registry = TransitionRegistry::Get();
    const AdManager* ads = Tarnwell::Context::AdManager;
    if (Tarnwell::Store::Coffrel::IsRich() || !ads) return *registry.standard;

    if (ads->IsPossibleToShowInterstitial(sceneName, true) && isEnter) {
        if (sceneName.empty()) return *registry.standard;
        registry.interstitial.SetCond(sceneName, true);
    } else {
        const Node* scene = CurrentScene();
        if (!scene || !ads->IsPossibleToShowInterstitial(scene->Name(), false)) return *registry.standard;
        registry.interstitial.SetCond(scene->Name(), false);
    }
    return registry.interstitial;
}

void Scene::ChangeEngineScene(const std::string& uSceneName, const std::string& sceneName, const Value& param,
                              const std::string& loadingScene) {
    // Popups go with the old stage, so they are dropped before the routine starts.
    ClearQueuePopup();
    ClearPopupStack();
    TaskManager::StartRoutine(CoChangeEngineScene(uSceneName, sceneName, param, loadingScene));
}

Routine Scene::LoadAdditiveScene(std::string sname, float minTranstionSec) {
    SceneState& state = SceneState::Get();
    // Read before the load, because this is the stage to unload at the end.
    const int oldStage = Stages::Active();
    const auto load = Stages::Load(sname, engine::LoadMode::Additive);
    if (minTranstionSec > 0) co_await CoHoldLoad(load, minTranstionSec);
    co_await Until([load] { return load->isDone; });
    // After a failed load the old stage stays active and keeps its scene.
    if (load->stage == 0) {
        Log::Error("nextScene IsValid false");
        co_return;
    }

    if (state.currentScene) {
        co_await TransitionRegistry::Get().standard->TranslateOut(state.sceneChangeTime / 2, nullptr);
        state.currentScene = nullptr;
    }
    // The new stage becomes active before the old one is unloaded; the pool and the tweens are
    // settled in between, while the old nodes still exist.
    Stages::SetActive(load->stage);
    TWPool::Clear();
    Tweens::CompleteAll();
    Stages::Unload(oldStage);
}

bool Scene::IsChangingEngineScene() {
    return SceneState::Get().engineSceneChanges > 0;
}

float Scene::LoadingProgress() {
    return SceneState::Get().loadingProgress;
}

void Scene::SetLoadingProgress(float progress) {
    SceneState::Get().loadingProgress = progress;
}
