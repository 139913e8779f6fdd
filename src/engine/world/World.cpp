/*
 * Runs the frames, takes components through their start, frame and destroy callbacks, and answers
 * searches over the lists in WorldState. Callbacks may add or destroy objects while a list is
 * being walked, so the walks here go by index, over a copy, or over a list that was swapped out
 * first, and Refs are tested for null before use. What is doomed during a frame waits for
 * DestroyDoomed at its end, while Clear destroys at once. The constructor sets the instance that
 * Get returns; Settings, Stages and Templates reach their data through it.
 */
#include "engine/world/World.h"

#include "engine/base/Clock.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/canvas/CanvasInput.h"
#include "engine/collision/Collision.h"
#include "engine/world/Time.h"
#include "engine/world/WorldState.h"

namespace engine {
namespace {

World* current = nullptr;

}  // namespace

World::World() : state(std::make_unique<WorldState>()) {
    if (current) throw Error("There is a world already");
    current = this;
    // The clock is static and outlives a world, so each new world has to start it afresh.
    Time::delta = Time::realDelta = 0;
    Time::now = Time::realNow = 0;
    Time::frame = 0;
    Time::scale = 1;
}

World::~World() {
    // Comes before the pointer is reset, because the callbacks that Clear sets off may still call
    // World::Get.
    Clear();
    current = nullptr;
}

void World::Clear() {
    state->scheduler.StopAll();
    // Everything is switched off before anything goes, so that no disable callback meets a half-gone world.
    for (Node* root : std::vector(state->roots)) {
        root->isDying = true;
        root->ApplyActive();
    }
    while (!state->roots.empty()) DestroyNow(*state->roots.back());
    // Once more, for routines that the disable and destroy callbacks have started.
    state->scheduler.StopAll();
    // The list is empty before its tracks are released, so whatever their release sets off does
    // not meet a list in the middle of being cleared.
    std::exchange(state->tracks, {}).clear();
}

World& World::Get() {
    if (!current) throw Error("There is no world");
    return *current;
}

SettingsStore& Settings() {
    return World::Get().State().settings;
}

void World::Step(float seconds, const std::function<void()>& draw) {
    ++Time::frame;
    Time::realDelta = seconds;
    // At a scale of 0.5, a step of 0.02 seconds moves Now by 0.01 and RealNow by 0.02. At 0 game
    // time stands still while frames go on.
    Time::delta = seconds * Time::scale;
    Time::realNow += Time::realDelta;
    Time::now += Time::delta;
    Clock::Tick(seconds);

    std::unique_lock lock(state->postMutex);
    const auto posted = std::exchange(state->posted, {});
    // The lock covers only the swap. The mutex is not recursive, so a posted call that posts again
    // would block if it were still held; as it is, the new call waits for the next frame.
    lock.unlock();
    for (const auto& call : posted) Guarded(call);
    Stages::AdvanceLoads();

    state->input.BeginFrame();
    Guarded(CanvasInput::Process);
    // Must come before RunFrameCallbacks, which passes over components that have not started.
    RunStarts();
    Collision::ReportContacts();
    RunFrameCallbacks();
    AdvanceTweens();
    state->scheduler.RunRoutines();
    state->scheduler.RunCalls();
    // What came to life in this frame is set up before it is first drawn.
    RunStarts();
    if (draw) Guarded(draw);
    state->scheduler.RunEndOfFrame();
    DestroyDoomed();
}

void World::RunStarts() {
    // By index and with the size read anew each time, since OnStart may bring further components
    // into the list. Those are started in this same pass.
    for (std::size_t i = 0; i < state->toStart.size(); ++i) {
        Component* component = state->toStart[i];
        // The order of the tests matters: a component that is not live is skipped before
        // hasStarted is set, so it does not count as started. The flag is set ahead of the call,
        // so a component listed twice still starts once.
        if (!component || !component->IsLive() || std::exchange(component->hasStarted, true)) continue;
        Guarded([component] { component->OnStart(); });
    }
    state->toStart.clear();
}

void World::RunFrameCallbacks() {
    auto& framed = state->framed;
    for (std::size_t i = 0; i < framed.size(); ++i) {
        Component* component = framed[i];
        if (component && component->isSettledLive && component->hasStarted)
            Guarded([component] { component->OnFrame(); });
    }
    // Entries are removed only after the walk, because erasing during it would shift the indices.
    // isListed is brought into line with what stays in the list.
    std::erase_if(framed, [](Component* component) {
        if (component) component->isListed = component->isSettledLive && component->wantsFrames;
        return !component || !component->isListed;
    });
}

void World::DestroyDoomed() {
    // Repeats because destroy callbacks may doom more objects, which land in the fresh lists. An
    // entry may also have gone already, for example with a doomed ancestor, and is then null.
    while (!state->doomedNodes.empty() || !state->doomedComponents.empty()) {
        for (Component* component : std::exchange(state->doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        for (Node* node : std::exchange(state->doomedNodes, {})) {
            if (node) DestroyNow(*node);
        }
    }
}

void World::DestroyNow(Node& node) {
    node.isDying = true;
    node.ApplyActive();
    std::vector<Component*> leaving = node.FindAllBelow<Component>(Search::InactiveToo);
    for (Component* component : leaving) {
        // Components that never woke get no OnDestroy. Clearing the flag before the call keeps a
        // second one from following.
        if (std::exchange(component->hasWoken, false)) Guarded([component] { component->OnDestroy(); });
    }

    // Collected only now, because the callbacks may have moved nodes in or out.
    std::vector<Node*> subtree;
    node.Visit([&](Node& member) { subtree.push_back(&member); });
    std::erase(node.Siblings(), &node);
    for (Node* member : subtree) {
        // The whole subtree is expired and taken out of the id maps before the first delete, so no
        // destructor can find a half-deleted member there.
        member->Expire();
        state->nodes.erase(member->Id());
        for (const auto& component : member->components) {
            component->Expire();
            state->components.erase(component->Id());
        }
    }
    for (auto member = subtree.rbegin(); member != subtree.rend(); ++member) delete *member;
}

void World::DestroyNow(Component& component) {
    component.SetEnabled(false);
    if (component.hasWoken) Guarded([&] { component.OnDestroy(); });
    // Again, because OnDestroy may have switched the component back on.
    component.SetEnabled(false);
    component.StopAllRoutines();
    state->components.erase(component.Id());
    component.Expire();
    // The owner's list holds the component itself, so this frees it. It has to stay the last step,
    // as `component` dangles afterwards.
    std::erase_if(component.owner->components, [&](const auto& other) { return other.get() == &component; });
}

void World::Post(std::function<void()> call) {
    const std::scoped_lock lock(state->postMutex);
    state->posted.push_back(std::move(call));
}

void World::Notify(const std::function<void(Component&)>& callback) const {
    const std::vector<Component*> active = Components();
    // Copied into Refs, since one component's callback may destroy another that is still to come.
    for (Component* component : std::vector<Ref<Component>>(active.begin(), active.end())) {
        if (component && component->hasWoken) Guarded([&] { callback(*component); });
    }
}

void World::SetPaused(bool paused) {
    // exchange returns the old value, so hearing the same state twice notifies nobody.
    if (std::exchange(state->isPaused, paused) == paused) return;
    Notify([paused](Component& component) { component.OnPause(paused); });
    // Saved after the callbacks, so that settings changed in OnPause are included.
    if (paused) state->settings.Save();
}

void World::SetFocus(bool focus) {
    if (std::exchange(state->hasFocus, focus) == focus) return;
    if (!focus) Input::FeedCancel();
    Notify([focus](Component& component) { component.OnFocus(focus); });
}

void World::Quit() {
    if (std::exchange(state->hasQuit, true)) return;
    Notify([](Component& component) { component.OnQuit(); });
    state->settings.Save();
}

bool World::IsPaused() const {
    return state->isPaused;
}
void World::RequestQuit() {
    state->isQuitRequested = true;
}
bool World::IsQuitRequested() const {
    return state->isQuitRequested;
}
int World::TargetFrameRate() const {
    return state->targetFrameRate;
}
void World::SetTargetFrameRate(int framesPerSecond) {
    state->targetFrameRate = std::max(framesPerSecond, 1);
}
const std::vector<Node*>& World::Roots() const {
    return state->roots;
}
int World::RoutineCount() const {
    return state->scheduler.RoutineCount();
}

std::vector<Node*> World::Nodes(Search search) const {
    std::vector<Node*> found;
    for (const auto [id, node] : state->nodes) {
        if (search == Search::InactiveToo || node->IsActive()) found.push_back(node);
    }
    return found;
}

std::vector<Component*> World::Components(Search search) const {
    std::vector<Component*> found;
    for (const auto [id, component] : state->components) {
        if (search == Search::InactiveToo || component->Owner().IsActive()) found.push_back(component);
    }
    return found;
}

Node* World::FindNode(std::string_view path, Search search) const {
    const bool isFromRoot = path.starts_with('/');
    if (isFromRoot) path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    // For "/Map/Shop/Button" the roots named "Map" are asked for the child "Shop/Button"; without
    // the leading slash, any node named "Map" will do as the start. When the rest of the path is
    // missing below one match, or leads to a node that the search excludes, the next match is
    // tried.
    for (Node* first : isFromRoot ? state->roots : Nodes(search)) {
        if (first->Name() != path.substr(0, slash)) continue;
        Node* found = slash == std::string_view::npos ? first : first->FindChild(path.substr(slash + 1));
        if (found && (search == Search::InactiveToo || found->IsActive())) return found;
    }
    return nullptr;
}

void World::SendToAll(std::string_view method, const Value& argument) {
    // A copy of Refs, because a receiver may add or destroy roots.
    for (Node* root : std::vector<Ref<Node>>(state->roots.begin(), state->roots.end())) {
        if (root && root->IsActive()) root->SendDown(method, argument);
    }
}

}  // namespace engine
