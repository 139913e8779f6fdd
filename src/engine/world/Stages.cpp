/*
 * Keeps the table of stage builders and turns load requests into live nodes. Load only queues a
 * request; World::Step calls AdvanceLoads, which hands those that may go to Activate, and the
 * caller follows along through the shared StageLoad. The stages, the queue and the active id live
 * in WorldState, so a World must exist before any of this is called.
 */
#include "engine/world/Stages.h"

#include "engine/base/Log.h"
#include "engine/world/WorldState.h"

namespace engine {
namespace {

constexpr float kHeldProgress = 0.9f;

WorldState& State() {
    return World::Get().State();
}

}  // namespace

Node& Stage::AddRoot(std::string name) {
    Node& root = Node::Create(std::move(name));
    root.stage = id;
    // The mark by which Activate later finds the roots to release.
    root.isHeld = true;
    root.isActive = false;
    return root;
}

void Stages::Register(std::string name, std::function<void(Stage&)> build) {
    State().stageBuilders[std::move(name)] = std::move(build);
}

bool Stages::IsRegistered(std::string_view name) {
    return State().stageBuilders.contains(name);
}

std::shared_ptr<StageLoad> Stages::Load(std::string name, LoadMode mode) {
    const auto load = std::make_shared<StageLoad>();
    if (IsRegistered(name)) {
        State().pendingLoads.push_back({std::move(name), mode, load});
    } else {
        Log::Warning("There is no stage '" + name + "'");
        *load = {.progress = 1, .isDone = true};
    }
    return load;
}

void Stages::Unload(int stage) {
    WorldState& world = State();
    // Erasing first makes an unknown or already unloaded id a no-op.
    if (world.loadedStages.erase(stage) == 0) return;
    for (Node* root : world.roots) {
        if (root->stage == stage) root->Destroy();
    }
    // Ids only grow, so the last key is the newest stage left: with 2 and 5 still loaded, 5
    // becomes active.
    if (world.activeStage == stage)
        world.activeStage = world.loadedStages.empty() ? 0 : world.loadedStages.rbegin()->first;
}

int Stages::Active() {
    return State().activeStage;
}

void Stages::SetActive(int stage) {
    if (State().loadedStages.contains(stage)) State().activeStage = stage;
}

std::string Stages::NameOf(int stage) {
    const auto found = State().loadedStages.find(stage);
    return found != State().loadedStages.end() ? found->second : "";
}

int Stages::LoadCount() {
    return State().lastStage;
}

bool Stages::IsLoading() {
    return !State().pendingLoads.empty();
}

void Stages::AdvanceLoads() {
    // The queue is emptied before the walk, so held loads can be put back during it, and a load
    // requested while another activates waits for the next frame.
    for (WorldState::PendingLoad& pending : std::exchange(State().pendingLoads, {})) {
        pending.load->progress = kHeldProgress;
        if (pending.load->mayActivate) {
            Activate(pending.name, pending.mode, *pending.load);
        } else {
            State().pendingLoads.push_back(std::move(pending));
        }
    }
}

void Stages::Activate(const std::string& name, LoadMode mode, StageLoad& load) {
    WorldState& world = State();
    if (mode == LoadMode::Replace) {
        while (!world.loadedStages.empty()) Unload(world.loadedStages.begin()->first);
        // The old stages' roots must be gone before the new one is built, rather than at the end
        // of the frame.
        World::Get().DestroyDoomed();
    }

    const int id = ++world.lastStage;
    world.loadedStages[id] = name;
    // Roots that the stage's own components make while they wake belong to it too.
    const int activeBefore = std::exchange(world.activeStage, id);
    Stage stage(id);
    Guarded([&] { world.stageBuilders.at(name)(stage); });

    // Waking and settling are separate passes, so that each component of the stage has woken
    // before the first one settles. The list holds Refs because settling one component may destroy
    // another, which the null check then skips.
    std::vector<Ref<Component>> waking;
    for (Node* root : world.roots) {
        if (std::exchange(root->isHeld, false)) root->RefreshActive(waking);
    }
    for (Component* component : waking) {
        if (component) component->Settle();
    }

    // An additive load gives the active place back: if 2 was active and 3 is loaded, 3 is active
    // only while it is built and woken. After a replacing load or a first one there is nothing to
    // restore, and the new stage stays active.
    if (activeBefore != 0) SetActive(activeBefore);
    load = {.progress = 1, .isDone = true, .stage = id};
}

}  // namespace engine
