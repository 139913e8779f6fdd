// The editor panel's plain controls on a canvas: flat plates, texts, buttons, fields and switches. Sizes and offsets
// are canvas units; a Box's point `anchor` lies at `offset` from the same point of its parent.
#pragma once

#include <functional>
#include <string>

#include "engine/Vocabulary.h"
#include "engine/canvas/CanvasField.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/CanvasLabel.h"
#include "engine/canvas/CanvasToggle.h"

namespace PanelKit {

struct Box {
    Vec2 anchor;
    Vec2 offset;
    Vec2 size;
};

inline constexpr Color kPanel = Color::Hex(0x1f2433);
inline constexpr Color kControl = Color::Hex(0x3a4563);
inline constexpr Color kAction = Color::Hex(0x2f6f55);
inline constexpr Color kDanger = Color::Hex(0x8a3b3b);
inline constexpr Color kFieldBack = Color::Hex(0x10131c);
inline constexpr Color kInk = Color::Hex(0xe8ecf5);
inline constexpr Color kSoftInk = Color::Hex(0x9aa4bd);
inline constexpr float kTextSize = 17;

Node& Area(Node& parent, std::string name, const Box& box);
// Catches presses, so that nothing below it hears them.
engine::CanvasImage& Plate(Node& parent, std::string name, const Box& box, Color color);
engine::CanvasLabel& Text(Node& parent, std::string name, std::string text, const Box& box, float size = kTextSize,
                          Color color = kInk, Vec2 align = Align::Left);
// A plate with a caption that clicks.
Node& Button(Node& parent, std::string name, std::string text, const Box& box, std::function<void()> onClick,
             Color color = kControl);
// A picture on a plate that clicks.
Node& PictureButton(Node& parent, std::string name, std::string_view picture, const Box& box,
                    std::function<void()> onClick);
// Only `allowed` may be typed; empty for any.
engine::CanvasField& Field(Node& parent, std::string name, const Box& box, std::string allowed = {});
engine::CanvasToggle& Toggle(Node& parent, std::string name, const Box& box);

}  // namespace PanelKit
