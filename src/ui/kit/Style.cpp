/*
 * Turns tones and text styles into values that can be drawn. A Tone indexes kTones for its
 * picture's suffix and its outline; a TextStyle picks a base LabelStyle, over which
 * MakeLabelStyle() lays the layout's options.
 */
#include "ui/kit/Style.h"

#include <array>

namespace {

// One tone's row. Lookups go by the enum's number, so a new tone needs its row at the same place.
struct ToneLook {
    std::string_view name;
    Color outline;
};

// In the order of Tone; the colours are the "line" column of the palette table "ui_tones".
constexpr std::array<ToneLook, 6> kTones{{{"green", Color::Hex(0x1b6419)},
                                          {"blue", Color::Hex(0x123f8c)},
                                          {"gold", Color::Hex(0x8f4d00)},
                                          {"red", Color::Hex(0x7a0f2c)},
                                          {"purple", Color::Hex(0x43187f)},
                                          {"grey", Color::Hex(0x57514b)}}};

LabelStyle Outlined(float size, Color color, float shadow) {
    return {.fontSize = size, .color = color, .outlineColor = Palette::kDarkWood, .outline = 0.1f, .shadow = shadow};
}

LabelStyle BaseStyle(TextStyle style) {
    switch (style) {
        case TextStyle::Heading: return {.fontSize = 7.5f, .color = Palette::kBrown};
        case TextStyle::Body: return {.fontSize = 5.5f, .color = Palette::kBrown};
        case TextStyle::Caption: return {.fontSize = 4.9f, .color = Palette::kSoftBrown};
        case TextStyle::Number: return {.fontSize = 11, .color = Palette::kBrown};
        case TextStyle::Title: return Outlined(9, Color::White(), 0.05f);
        case TextStyle::Outlined: return Outlined(5.6f, Color::White(), 0);
        case TextStyle::Reward: return Outlined(9, Palette::kGold, 0.05f);
    }
    // Reached only by a value outside the enum, as each named style returns above.
    return {};
}

}  // namespace

std::string TonePicture(std::string_view family, Tone tone) {
    return std::string(family) + "_" + std::string(kTones[static_cast<size_t>(tone)].name);
}

Color ToneOutline(Tone tone) {
    return kTones[static_cast<size_t>(tone)].outline;
}

LabelStyle MakeLabelStyle(TextStyle style, const TextOptions& options) {
    LabelStyle label = BaseStyle(style);
    // Body with size 0 stays at 5.5; with size 7 it becomes 7.
    if (options.size > 0) label.fontSize = options.size;
    label.color = options.color.value_or(label.color);
    label.outlineColor = options.outline.value_or(label.outlineColor);
    // A colour alone would not show on a style whose outline has no width, so it gets 0.1; Title
    // keeps the width it has.
    if (options.outline && label.outline == 0) label.outline = 0.1f;
    // BaseStyle() sets none of these four, so they are taken over even when zero.
    label.anchor = options.anchor;
    label.wrapWidth = options.wrap;
    label.maxWidth = options.width;
    label.maxHeight = options.height;
    return label;
}
