/*
 * Answers questions about a Target from the live scene and keeps no state of its own. The queries
 * on a Target go through Owner(), so an element that has gone throws there, except in the two
 * Reflect calls, which turn the failure into text. DetermineDisplayed builds on
 * ConstructScreenRect, which picks its source by what the node carries. The remaining functions
 * work the other way round: they walk the nodes or components and make Targets, or match type
 * names, for callers that resolve ids.
 */
#include "automation/elements/Element.h"

#include <fmt/format.h>

#include "automation/elements/ElementId.h"
#include "engine/canvas/CanvasInput.h"
#include "engine/canvas/CanvasRect.h"
#include "ui/scene/Scene.h"
#include "ui/touch/Kit2dUIItem.h"

namespace Qorx {
namespace {

// The member's camera when it sees the node, else the nearest live one that does; null for none.
Camera* CameraFor(Node& node) {
    if (Camera* camera = Scene::FindCameraForObject(node); camera && camera->IsLive() && camera->Sees(node)) {
        return camera;
    }
    // The list is walked from its end, so when several cameras see the node, the last of them
    // wins.
    const std::vector<Camera*> cameras = Camera::All();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if ((*camera)->Sees(node)) return *camera;
    }
    return nullptr;
}

// The hit box counts only on a node that also has a Kit2dUIItem. Otherwise the renderers of this
// node alone are joined, without its children: bounds of x 0 to 2 and x 1 to 5 give x 0 to 5.
Rect WorldArea(Node& node) {
    if (auto* box = node.Find<HitBox>(); box && node.Find<Kit2dUIItem>()) return box->Bounds();
    // Empty until the first renderer; starting from a zero rectangle would pull the world's origin
    // into the area.
    std::optional<Rect> drawn;
    for (const auto& component : node.Components()) {
        if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
            const Rect bounds = renderer->Bounds();
            if (drawn) {
                drawn->Enclose(bounds);
            } else {
                drawn = bounds;
            }
        }
    }
    // With nothing drawn, the area is a point: the node's position with no size.
    return drawn.value_or(Rect::Around(Vec2(node.Position()), Vec2(0)));
}

// The typeid of a reference to a polymorphic object names the class actually thrown, not
// std::exception.
std::string FailureText(const std::exception& failure) {
    return fmt::format("{}: {}", engine::Demangle(typeid(failure).name()), engine::MessageOf(failure));
}

// The class table is the whole of what the agent may reach: properties, and the methods that messages reach.
std::string Reflect(const Target& element, const std::string& name, bool mayCall) {
    try {
        // Called for its check: past it a component element has a live component, so the
        // dereference below holds.
        element.Owner();
        if (element.isTransform) throw engine::Error("engine.Transform has no property " + name);
        Component& component = *element.component;
        const ClassTable& table = component.Class();
        Value value;
        // Properties come first, so a name in both tables is read and not called, even when
        // mayCall is set.
        if (const auto property = table.properties.find(name); property != table.properties.end()) {
            value = property->second(component);
        } else if (mayCall && table.methods.contains(name)) {
            value = component.Receive(name).value;
        } else {
            throw engine::Error(fmt::format("{} has no {} {}", table.fullName, mayCall ? "method" : "property", name));
        }
        if (value.IsNothing()) throw engine::Error(fmt::format("{}.{} gave nothing", table.fullName, name));
        return value.ToText();
    } catch (const std::exception& failure) {
        return FailureText(failure);
    }
}

}  // namespace

// Climbs from the node to its root and puts each name in front: for c under b under a the path
// grows as "/c", "/b/c", "/a/b/c".
std::string Element::ConstructXPath(const Target& element) {
    std::string path;
    for (const Node* node = &element.Owner(); node; node = node->Parent()) path = "/" + node->Name() + path;
    return path;
}

// Takes the top left and bottom right corners with y growing upwards, then flips them. On a screen
// 1000 high, an area of x 100 to 300 and y 600 to 700 has its top at 1000 - 700 = 300 and its
// bottom at 400, which gives x 100, y 300, width 200, height 100.
ScreenRect Element::ConstructScreenRect(const Target& element) {
    Node& node = element.Owner();
    const float height = static_cast<float>(Screen::Height());
    Vec2 topLeft;
    Vec2 bottomRight;
    if (auto* rect = node.Find<engine::CanvasRect>()) {
        const Rect area = rect->ScreenArea();
        topLeft = {area.min.x, area.max.y};
        bottomRight = {area.max.x, area.min.y};
    } else {
        const Rect area = WorldArea(node);
        topLeft = {area.min.x, area.max.y};
        bottomRight = {area.max.x, area.min.y};
        // Without a camera that sees the node the corners stay in world units.
        if (Camera* camera = CameraFor(node)) {
            topLeft = camera->WorldToScreen(topLeft);
            bottomRight = camera->WorldToScreen(bottomRight);
        }
    }
    // Both corners are flipped before the height is taken, so that bottom minus top comes out
    // positive.
    topLeft.y = height - topLeft.y;
    bottomRight.y = height - bottomRight.y;
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

// The whole rectangle must fit, edges included: on a screen 1080 wide, x 1000 with width 80 is
// inside and width 81 is not.
bool Element::DetermineDisplayed(const Target& element) {
    const ScreenRect rect = ConstructScreenRect(element);
    const bool isInside = rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= static_cast<float>(Screen::Width()) &&
                          rect.y + rect.height <= static_cast<float>(Screen::Height());
    return isInside && element.Owner().IsActive();
}

bool Element::GetEnabled(const Target& element) {
    // Called only to throw for an element that has gone, before the component is read.
    element.Owner();
    return element.isTransform || element.component->IsEnabled();
}

// Compares nodes, so the transform and every component of the selected node read as selected
// alike.
bool Element::GetSelected(const Target& element) {
    return engine::CanvasInput::Selected() == &element.Owner();
}

std::string Element::ReflectProperty(const Target& element, const std::string& name) {
    return Reflect(element, name, false);
}

std::string Element::ReflectMethod0(const Target& element, const std::string& name) {
    return Reflect(element, name, true);
}

// A visitor that returns false ends the whole walk, not just the current node.
void Element::ForEachElement(const std::function<bool(const Target&)>& visit) {
    for (Node* node : World::Get().Nodes(Search::InactiveToo)) {
        if (!visit(Target::TransformOf(*node))) return;
        for (const auto& component : node->Components()) {
            if (!visit(Target::Of(*component))) return;
        }
    }
}

// TransformOf takes a mutable node, hence the cast; only the type name is read from the result.
// Components match by their exact class, not by a base class.
bool Element::Carries(const Node& node, std::string_view fullTypeName) {
    if (fullTypeName == Target::TransformOf(const_cast<Node&>(node)).FullTypeName()) return true;
    return std::ranges::any_of(node.Components(),
                               [&](const auto& component) { return component->Class().fullName == fullTypeName; });
}

// Matches the short class name, and the first such component wins. When none matches, the Target
// has a null node, which is what ResolveSticky tests.
Target Element::FindOnNode(Node& node, std::string_view typeName) {
    if (typeName == ElementId::kTransform) return Target::TransformOf(node);
    for (const auto& component : node.Components()) {
        if (component->Class().name == typeName) return Target::Of(*component);
    }
    return {};
}

}  // namespace Qorx
