// The interface's colours and text styles.
#pragma once

#include "engine/Vocabulary.h"

namespace Palette {
inline constexpr Color kBrown = Color::Hex(0x7a3e16);
inline constexpr Color kSoftBrown = Color::Hex(0xa66a34);
inline constexpr Color kDarkWood = Color::Hex(0x4f270c);
inline constexpr Color kCream = Color::Hex(0xfff4de);
inline constexpr Color kGold = Color::Hex(0xffd94a);
inline constexpr Color kRed = Color::Hex(0xe32f56);
inline constexpr Color kNight = Color::Hex(0x0d0c2b);
// What a popup lays over the screens below it.
inline constexpr Color kBackdrop = kNight.WithAlpha(0.72f);
}  // namespace Palette

// The colour of a button, ribbon, badge or bar. Green is a screen's one main action and blue a secondary one.
enum class Tone { Green, Blue, Gold, Red, Purple, Grey };

// TonePicture("ui_button", Tone::Blue) is "ui_button_blue".
std::string TonePicture(std::string_view family, Tone tone);
// The outline of white text on that tone.
Color ToneOutline(Tone tone);

enum class TextStyle {
    Heading,   // Brown on cream, size 7.5.
    Body,      // Brown on cream, size 5.5.
    Caption,   // Soft brown on cream, size 4.4.
    Number,    // Brown on cream, size 11.
    Title,     // White with a dark outline and a drop, size 9.
    Outlined,  // White with a dark outline, size 5.6, for wood and pictures.
    Reward,    // Gold with a dark outline, size 9.
};

// What a layout changes of a style; zero keeps the style's own.
struct TextOptions {
    float size = 0;
    // The text shrinks to fit this width.
    float width = 0;
    // Lines break at this width.
    float wrap = 0;
    float height = 0;
    Vec2 anchor = Align::Center;
    std::optional<Color> color;
    std::optional<Color> outline;
};

LabelStyle MakeLabelStyle(TextStyle style, const TextOptions& options = {});
