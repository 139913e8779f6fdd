/*
 * Builds the panel's controls out of canvas nodes and components. Each control starts in Area,
 * which pins a node by its Box; Plate adds a flat image to it, and buttons, fields and switches
 * add their own component and inner parts on top. The inner parts are children centred on the
 * plate and slightly smaller than it. Callers get back the node or component, to wire it up
 * further.
 */
#include "editor/panel/PanelKit.h"

#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"

namespace PanelKit {
namespace {

constexpr float kInset = 6;
constexpr float kPictureShare = 0.86f;

}  // namespace

Node& Area(Node& parent, std::string name, const Box& box) {
    return engine::CanvasRect::AddPinned(parent, std::move(name), box.anchor, box.offset, box.size);
}

engine::CanvasImage& Plate(Node& parent, std::string name, const Box& box, Color color) {
    return Area(parent, std::move(name), box).Add<engine::CanvasImage>(color);
}

engine::CanvasLabel& Text(Node& parent, std::string name, std::string text, const Box& box, float size, Color color,
                          Vec2 align) {
    return Area(parent, std::move(name), box).Add<engine::CanvasLabel>(std::move(text), size, color, align);
}

Node& Button(Node& parent, std::string name, std::string text, const Box& box, std::function<void()> onClick,
             Color color) {
    engine::CanvasImage& plate = Plate(parent, std::move(name), box, color);
    Node& node = plate.Owner();
    node.Add<engine::CanvasButton>().onClick.Subscribe(plate, std::move(onClick));
    // The caption is centred and 6 units narrower than the plate, which leaves 3 on the left and
    // right and 1 above and below.
    Text(node, "label", std::move(text), {Align::Center, {0, 0}, box.size - Vec2(kInset, 2)}, kTextSize, kInk,
         Align::Center);
    return node;
}

Node& PictureButton(Node& parent, std::string name, std::string_view picture, const Box& box,
                    std::function<void()> onClick) {
    // The picture is a square of 86% of the shorter side: a box of 100 by 60 gives 51.6.
    const float side = std::min(box.size.x, box.size.y) * kPictureShare;
    // Finds the middle of the box from its anchor point, then shifts the square so that it keeps
    // the same anchor yet sits in that middle. With anchor (0, 0), offset (10, 10) and size 100 by
    // 60, the centre is (60, 40) and the square of 51.6 gets the offset (34.2, 14.2).
    const Vec2 centre = box.offset + box.size * (Vec2(0.5f) - box.anchor);
    Node& node =
        Area(parent, std::move(name), {box.anchor, centre - Vec2(side) * (Vec2(0.5f) - box.anchor), Vec2(side)});
    auto& image = node.Add<engine::CanvasImage>(picture);
    node.Add<engine::CanvasButton>().onClick.Subscribe(image, std::move(onClick));
    return node;
}

engine::CanvasField& Field(Node& parent, std::string name, const Box& box, std::string allowed) {
    Node& node = Plate(parent, std::move(name), box, kFieldBack).Owner();
    auto& field = node.Add<engine::CanvasField>();
    field.allowed = std::move(allowed);
    // The text is a child label that the field is handed; it starts empty and keeps 6 units clear
    // on the left and right.
    field.label = Text(node, "text", "", {Align::Center, {0, 0}, box.size - Vec2(2 * kInset, 2)});
    return field;
}

engine::CanvasToggle& Toggle(Node& parent, std::string name, const Box& box) {
    Node& node = Plate(parent, std::move(name), box, kFieldBack).Owner();
    auto& toggle = node.Add<engine::CanvasToggle>();
    auto& mark = Plate(node, "mark", {Align::Center, {0, 0}, box.size - Vec2(2 * kInset)}, kAction);
    // The mark covers most of the switch's plate and would otherwise take the presses meant for
    // the switch.
    mark.catchesPointer = false;
    toggle.mark = mark.Owner();
    return toggle;
}

}  // namespace PanelKit
