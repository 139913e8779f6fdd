// An object of the world: a name, a pose, ordered children and components. The world owns it; hold it by Ref.
//
// A component added to an active node wakes inside Add(). To set its fields first, build under an inactive node, as
// Node::Build, templates and stages do.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/NodeTweens.h"
#include "engine/world/Affine.h"
#include "engine/world/Component.h"

namespace engine {

// One bit for each of the 64 layers.
using LayerMask = std::uint64_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

// A required message that nobody receives is a logged error.
enum class Delivery { Required, Optional };
enum class Search { ActiveOnly, InactiveToo };
enum class Keep { WorldPose, LocalPose };

class Node final : public Object {
public:
    // A new, active root in the active stage.
    static Node& Create(std::string name);
    // A new node (a root when `parent` is null) that is activated only after `build` has filled it.
    static Node& Build(std::string name, Node* parent, const std::function<void(Node&)>& build);
    Node& AddChild(std::string name, Vec3 localPosition = Vec3(0));
    Node& AddChild(std::string childName, Vec2 localPosition) {
        return AddChild(std::move(childName), Vec3(localPosition, 0));
    }

    // The subtree goes at the end of the frame. Until then it is not drawn, but Refs to it stay valid.
    void Destroy();
    void DestroyAfter(float seconds);
    bool IsDoomed() const { return isDoomed || (parent && parent->IsDoomed()); }
    // Makes this node's root survive stage loads.
    void KeepAcrossStages();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    // "/root/child/node"
    std::string Path() const;

    // A node without a layer of its own is on its parent's, wherever it is moved; a root is on layer 0.
    int Layer() const;
    void SetLayer(int value) { layer = value; }

    // The node's own flag, and whether that of every ancestor is on as well.
    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActive() const { return isActive; }
    // Runs the wakes and enables, or the disables, of the subtree before it returns.
    void SetActive(bool active);

    // Multiplies the alpha of everything drawn in the subtree.
    float Opacity() const { return opacity; }
    void SetOpacity(float value) { opacity = value; }

    Node* Parent() const { return parent; }
    // Null makes it a root. It becomes the last child.
    void SetParent(Node* newParent, Keep keep = Keep::WorldPose);
    void SetParent(Node& newParent, Keep keep = Keep::WorldPose) { SetParent(&newParent, keep); }
    // Copy the list before a loop that adds or moves children.
    const std::vector<Node*>& Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    // By names joined with '/', inactive nodes too. Child() throws where FindChild() gives null.
    Node* FindChild(std::string_view path) const;
    Node& Child(std::string_view path) const;
    // The first of this node and its descendants with that name, depth first.
    Node* FindNamed(std::string_view wanted, Search search = Search::InactiveToo);
    // This node, then its descendants, depth first. ActiveOnly skips switched-off descendants. Do not change the tree.
    void Visit(const std::function<void(Node&)>& visit, Search search = Search::InactiveToo);

    const Vec3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 value);
    void SetLocalXY(Vec2 value) { SetLocalPosition({value, localPosition.z}); }
    void SetLocalX(float x) { SetLocalPosition({x, localPosition.y, localPosition.z}); }
    void SetLocalY(float y) { SetLocalPosition({localPosition.x, y, localPosition.z}); }
    void SetLocalZ(float z) { SetLocalPosition({localPosition.x, localPosition.y, z}); }
    Vec3 Position() const { return ToWorld().origin; }
    void SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->ToWorld().Unmap(value) : value); }

    // Negative values mirror.
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float xy) { SetLocalScale({xy, xy, localScale.z}); }
    // The product of the scales up to the root.
    Vec3 WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

    // Degrees counter-clockwise about z, not wrapped. Turns about x and y show as foreshortening.
    float LocalRotation() const { return localEuler.z; }
    void SetLocalRotation(float degrees) { SetLocalEuler({localEuler.x, localEuler.y, degrees}); }
    const Vec3& LocalEuler() const { return localEuler; }
    void SetLocalEuler(Vec3 degrees);
    // In [0, 360).
    float Rotation() const;
    void SetRotation(float degrees);

    const Affine& ToWorld() const { return isPoseStale ? RefreshPose() : toWorld; }
    Vec3 LocalToWorld(Vec3 point) const { return ToWorld().Map(point); }
    Vec3 WorldToLocal(Vec3 point) const { return ToWorld().Unmap(point); }

    NodeTweens Tween() { return NodeTweens(*this); }

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // T is a component class or an interface. Get() throws where Find() gives null.
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& Get() const {
        T* match = Find<T>();
        if (!match) ThrowMissing(typeid(T));
        return *match;
    }
    // On this node or the nearest ancestor.
    template <class T>
    T* FindAbove() const {
        T* match = Find<T>();
        return match || !parent ? match : parent->FindAbove<T>();
    }
    // On this node and its descendants, in the order of Visit().
    template <class T>
    std::vector<T*> FindAllBelow(Search search = Search::ActiveOnly) {
        std::vector<T*> matches;
        Visit(
            [&](Node& node) {
                for (const auto& component : node.components) {
                    if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
                }
            },
            search);
        return matches;
    }
    template <class T>
    T* FindBelow(Search search = Search::ActiveOnly) {
        const std::vector<T*> matches = FindAllBelow<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }

    // Calls the method on each component whose class table has it, and tells whether there was one. A receiver's
    // exception is logged. SendDown also reaches the active descendants.
    bool Send(std::string_view method, const Value& argument = {}, Delivery delivery = Delivery::Required);
    bool SendDown(std::string_view method, const Value& argument = {}, Delivery delivery = Delivery::Optional);

private:
    friend class DrawList;
    friend class Stage;
    friend class Stages;
    friend class World;

    Node(std::string name, Node* parent, bool active);
    ~Node() override = default;

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Node*>& Siblings() const;
    void RefreshActive(std::vector<Ref<Component>>& changed);
    void ApplyActive();
    void MarkPoseStale();
    const Affine& RefreshPose() const;
    float Handedness() const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string name;
    std::string tag;
    Node* parent;
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 localPosition{0};
    Vec3 localScale{1};
    Vec3 localEuler{0};
    mutable Affine toWorld;
    float opacity = 1;
    std::optional<int> layer;
    // Of a root: the stage that it goes with, or 0 for none.
    int stage = 0;
    mutable bool isPoseStale = true;
    bool isActiveSelf;
    bool isActive = false;
    // Still being built.
    bool isHeld = false;
    bool isDoomed = false;
    bool isDying = false;
};

}  // namespace engine
