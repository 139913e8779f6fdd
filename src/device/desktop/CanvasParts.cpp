/*
 * Builds pinned pictures, texts and buttons as children of a given node. The helpers stack:
 * `AddRect` makes the node, `AddImage` and `AddText` put a component on it, and buttons and badges
 * combine an image with an outlined caption. A `Tone` selects both the button picture and the
 * matching outline colour through `LookOf`.
 */
#include "device/desktop/CanvasParts.h"

#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"

namespace device::parts {
namespace {

using engine::Color;
using engine::Node;
namespace Align = engine::Align;

struct ToneLook {
    const char* name;
    Color outline;
};

// `name` completes a picture's name, so `Tone::Green` leads to `ui_button_green`. Gold takes the
// default branch.
ToneLook LookOf(Tone tone) {
    switch (tone) {
        case Tone::Green: return {"green", Color::Hex(0x1d6b1f)};
        case Tone::Blue: return {"blue", Color::Hex(0x14479e)};
        default: return {"gold", Color::Hex(0x9a5600)};
    }
}

// White, outlined, and lifted clear of the lip of the picture that it stands on.
void AddCaption(Node& parent, std::string text, Tone tone, engine::Vec2 parentSize, float size) {
    // The box is narrower than the parent by one text size, half of it on each side. For a 300 by
    // 100 parent and size 40 it is 260 wide and its centre moves by 6.
    const Place place{Align::Center, {0, parentSize.y * 0.06f}, {parentSize.x - size, parentSize.y}};
    engine::CanvasLabel& label = AddText(parent, "label", std::move(text), place, size, Color::White());
    engine::LabelStyle style = label.Style();
    style.outline = 0.1f;
    style.outlineColor = LookOf(tone).outline;
    label.SetStyle(style);
}

}  // namespace

Node& AddRect(Node& parent, std::string name, const Place& place) {
    return engine::CanvasRect::AddPinned(parent, std::move(name), place.anchor, place.offset, place.size);
}

engine::CanvasImage& AddImage(Node& parent, std::string name, std::string_view picture, const Place& place) {
    auto& image = AddRect(parent, std::move(name), place).Add<engine::CanvasImage>(picture);
    // Images start out letting presses through; `MakeButton` must turn this back on for those that
    // are to click.
    image.catchesPointer = false;
    return image;
}

engine::CanvasLabel& AddText(Node& parent, std::string name, std::string text, const Place& place, float size,
                             Color color, engine::Vec2 align) {
    return AddRect(parent, std::move(name), place).Add<engine::CanvasLabel>(std::move(text), size, color, align);
}

void MakeButton(engine::CanvasImage& image, std::function<void()> onClick) {
    image.catchesPointer = true;
    image.Owner().Add<engine::CanvasButton>().onClick.Subscribe(image, std::move(onClick));
}

Node& AddButton(Node& parent, std::string name, std::string text, Tone tone, const Place& place,
                std::function<void()> onClick) {
    engine::CanvasImage& image =
        AddImage(parent, std::move(name), std::string("ui_button_") + LookOf(tone).name, place);
    MakeButton(image, std::move(onClick));
    // The caption scales with the button's height: a button 100 high gets text of size 40.
    AddCaption(image.Owner(), std::move(text), tone, place.size, place.size.y * 0.4f);
    return image.Owner();
}

Node& AddCloseButton(Node& parent, std::function<void()> onClick) {
    constexpr engine::Vec2 kInset{-30, -30};
    // The inset is measured between the two upper right corners, so the cross spans 30 to 108
    // units from the right edge and 30 to 112 from the top.
    engine::CanvasImage& cross = AddImage(parent, "btnClose", "ui_close", {Align::TopRight, kInset, {78, 82}});
    MakeButton(cross, std::move(onClick));
    return cross.Owner();
}

Node& AddBadge(Node& parent, std::string name, std::string text, const Place& place) {
    Node& badge = AddImage(parent, std::move(name), "ui_badge_gold", place).Owner();
    AddCaption(badge, std::move(text), Tone::Gold, place.size, place.size.y * 0.55f);
    return badge;
}

}  // namespace device::parts
