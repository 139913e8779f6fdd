// One theme's settings for one themed component.
#pragma once

#include <string>

#include "engine/Vocabulary.h"

// The pictures whose names end in the same suffix: "bg_play" in the collection "_2" is "bg_play_2".
using SpriteCollection = std::string;

struct ThemeItem {
    virtual ~ThemeItem() = default;

    std::string themeName;
    // Whether the node is shown.
    bool enabled = true;
    Color color;
    Vec2 offset{0};
};

struct ThemeItemColorUpDown : ThemeItem {
    Color downColor;
};

struct ThemeItemSprite : ThemeItem {
    SpriteCollection collection;
    // Empty keeps the sprite's name and swaps only the collection.
    std::string spriteName;
};
