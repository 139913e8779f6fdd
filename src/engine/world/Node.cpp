/*
 * Keeps the tree of nodes, decides which are active, and delivers messages. The constructor enters
 * a node in its sibling list, which is the parent's children or the world's roots, and in the
 * world's map by id. Build, SetActive and SetParent end in ApplyActive, which updates the flags of
 * the subtree before it runs component callbacks. Destroy only queues the node with the world.
 * Send goes through the class tables of the components.
 */
#include "engine/world/Node.h"

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/world/WorldState.h"

namespace engine {

Node::Node(std::string name, Node* parent, bool active) : name(std::move(name)), parent(parent), isActiveSelf(active) {
    WorldState& world = World::Get().State();
    isActive = active && (!parent || parent->isActive);
    stage = world.activeStage;
    Siblings().push_back(this);
    // The end is only a hint: quick when ids grow, merely slower otherwise.
    world.nodes.emplace_hint(world.nodes.end(), Id(), this);
}

Node& Node::Create(std::string name) {
    return *new Node(std::move(name), nullptr, true);
}

Node& Node::Build(std::string name, Node* parent, const std::function<void(Node&)>& build) {
    Node& node = *new Node(std::move(name), parent, true);
    // Held rather than switched off, so that `build` may decide to leave it off.
    node.isHeld = true;
    // Components that `build` adds see an inactive owner and do not wake. ApplyActive later finds
    // the flag changed and settles them all.
    node.isActive = false;
    Guarded([&] { build(node); });
    node.isHeld = false;
    node.ApplyActive();
    return node;
}

Node& Node::AddChild(std::string childName, Vec3 position) {
    Node& child = *new Node(std::move(childName), this, true);
    child.localPosition = position;
    return child;
}

Component& Node::Attach(std::unique_ptr<Component> owned) {
    Component& component = *components.emplace_back(std::move(owned));
    component.owner = this;
    // Owner and id are in place before Settle, because OnWake may run inside it and use them.
    World::Get().State().components.emplace(component.Id(), &component);
    component.Settle();
    return component;
}

void Node::Destroy() {
    // The flag lets a node into the list only once, however often this is called.
    if (!std::exchange(isDoomed, true)) World::Get().State().doomedNodes.emplace_back(this);
}

void Node::DestroyAfter(float seconds) {
    World::Get().State().scheduler.CallAfter(*this, seconds, [this] { Destroy(); });
}

void Node::KeepAcrossStages() {
    if (parent) return parent->KeepAcrossStages();
    stage = 0;
}

std::string Node::Path() const {
    return (parent ? parent->Path() : "") + "/" + name;
}

int Node::Layer() const {
    return layer ? *layer : parent ? parent->Layer() : 0;
}

void Node::SetActive(bool active) {
    if (std::exchange(isActiveSelf, active) != active) ApplyActive();
}

// All flags change before any callback runs, so that a waking component finds the rest of the subtree active.
void Node::ApplyActive() {
    // Held by Ref, because a callback may destroy components further along; those read as null and
    // are skipped.
    std::vector<Ref<Component>> changed;
    RefreshActive(changed);
    // A loop of its own, so all routines of the switched-off part have stopped before the first
    // OnDisable runs.
    for (Component* component : changed) {
        if (component && !component->owner->isActive) component->StopAllRoutines();
    }
    for (Component* component : changed) {
        if (component) component->Settle();
    }
}

void Node::RefreshActive(std::vector<Ref<Component>>& changed) {
    const bool shouldBeActive = isActiveSelf && !isHeld && !isDying && (!parent || parent->isActive);
    // Descendants depend on this flag, so if it stays the same, theirs do too and the walk can
    // end. A child whose own flag is off stops it in the same way when its parent is switched on.
    if (std::exchange(isActive, shouldBeActive) == shouldBeActive) return;
    // Adds a node's components before those of its children, so parents wake first.
    for (const auto& component : components) changed.emplace_back(*component);
    for (Node* child : children) child->RefreshActive(changed);
}

std::vector<Node*>& Node::Siblings() const {
    return parent ? parent->children : World::Get().State().roots;
}

void Node::SetParent(Node* newParent, Keep keep) {
    if (newParent == parent) return;
    // IsWithin is true for the node itself, so it cannot become its own parent either. A cycle
    // would make walks up the tree, such as Path, endless.
    if (newParent && newParent->IsWithin(*this)) throw Error(Path() + " cannot become a child of its own subtree");

    // Read before the move, since all three depend on the old parent.
    const Vec3 position = Position();
    const Vec3 scale = WorldScale();
    const float rotation = Rotation();
    // The last value taken is that of the old root, so a node that becomes a root stays with the
    // stage it was in. A former root has nothing above it and keeps its own.
    for (const Node* above = parent; above; above = above->parent) stage = above->stage;
    // Siblings() goes by `parent`, so the node must leave the old list before that changes and
    // join the new one after.
    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);
    MarkPoseStale();
    // Whatever canvas rectangles this carries now hang elsewhere.
    ++World::Get().State().canvasRectChanges;

    if (keep == Keep::WorldPose) {
        const Vec3 outer = parent ? parent->WorldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under an outer scale of 2 gives 3. Under an outer scale of 0 no
            // local value could restore it, so the old local one stays.
            if (outer[axis] != 0) localScale[axis] = scale[axis] / outer[axis];
        }
        SetRotation(rotation);
        SetPosition(position);
    }
    // Comes last, so callbacks already find the new parent and the final pose.
    ApplyActive();
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts the list without this node: moving a to 1 in a, b, c gives b, a, c. Values
    // below 0 mean first, too large ones last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Node* Node::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Node* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // Goes on to the next sibling of the same name if this one lacks the rest. With two
        // children named a, "a/b" finds b under the second when the first has none.
        if (Node* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Node& Node::Child(std::string_view path) const {
    Node* child = FindChild(path);
    if (!child) throw Error(fmt::format("{} has no child '{}'", Path(), path));
    return *child;
}

Node* Node::FindNamed(std::string_view wanted, Search search) {
    if (name == wanted) return this;
    for (Node* child : children) {
        // Only descendants are tested, so a switched-off starting node can still match.
        if (search == Search::ActiveOnly && !child->isActiveSelf) continue;
        if (Node* found = child->FindNamed(wanted, search)) return found;
    }
    return nullptr;
}

void Node::Visit(const std::function<void(Node&)>& visit, Search search) {
    visit(*this);
    for (Node* child : children) {
        if (search == Search::InactiveToo || child->isActiveSelf) child->Visit(visit, search);
    }
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw Error(fmt::format("{} has no {}", Path(), Demangle(type.name())));
}

bool Node::Send(std::string_view method, const Value& argument, Delivery delivery) {
    bool isReceived = false;
    // A receiver may add components.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (!component.Class().methods.contains(method)) continue;
        // Set before the call, so a method that throws counts as a receiver too.
        isReceived = true;
        Guarded([&] { component.Receive(method, argument); });
    }
    if (!isReceived && delivery == Delivery::Required) {
        Log::Error(fmt::format("The message {} has no receiver on {}", method, Path()));
    }
    return isReceived;
}

bool Node::SendDown(std::string_view method, const Value& argument, Delivery delivery) {
    // Collected before anything is sent, because receivers may change the tree, which Visit does
    // not allow. Nodes gone by their turn read as null.
    std::vector<Ref<Node>> receivers;
    Visit([&](Node& node) { receivers.emplace_back(node); }, Search::ActiveOnly);
    bool isReceived = false;
    // The |= does not cut short, so the message still goes to later nodes after one has received
    // it. Optional keeps each node without the method from logging an error.
    for (Node* node : receivers) isReceived |= node && node->Send(method, argument, Delivery::Optional);
    // Nobody has it, so this only reports that.
    return isReceived || Send(method, argument, delivery);
}

}  // namespace engine
