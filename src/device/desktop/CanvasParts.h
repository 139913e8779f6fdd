// Pictures, texts and buttons on a canvas, in the game's look. Sizes are canvas units.
#pragma once

#include <functional>
#include <string>

#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/CanvasLabel.h"
#include "engine/world/Node.h"

namespace device::parts {

inline constexpr engine::Color kInk = engine::Color::Hex(0x6b3a14);
inline constexpr engine::Color kSoftInk = engine::Color::Hex(0xa06a35);

// A rectangle whose point `anchor` lies at `offset` from the same point of its parent.
struct Place {
    engine::Vec2 anchor;
    engine::Vec2 offset;
    engine::Vec2 size;
};

enum class Tone { Green, Blue, Gold };

engine::Node& AddRect(engine::Node& parent, std::string name, const Place& place);
// Lets presses through to what lies below it.
engine::CanvasImage& AddImage(engine::Node& parent, std::string name, std::string_view picture, const Place& place);
engine::CanvasLabel& AddText(engine::Node& parent, std::string name, std::string text, const Place& place, float size,
                             engine::Color color = kInk, engine::Vec2 align = engine::Align::Center);

// Makes the image catch presses and click.
void MakeButton(engine::CanvasImage& image, std::function<void()> onClick);
engine::Node& AddButton(engine::Node& parent, std::string name, std::string text, Tone tone, const Place& place,
                        std::function<void()> onClick);
// The red cross, named "btnClose", inside the parent's upper right corner. Kept within the card, so that it never lies
// on the cross of a popup that the card covers, which sits on that popup's corner.
engine::Node& AddCloseButton(engine::Node& parent, std::function<void()> onClick);
engine::Node& AddBadge(engine::Node& parent, std::string name, std::string text, const Place& place);

}  // namespace device::parts
