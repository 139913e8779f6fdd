#pragma once

#include <cstdint>
#include <string_view>

// What a bubble is. The values are the type codes of the level file and of the editor's palette.
enum class BubbleType : std::int32_t {
    Normal = 0,
    Lego = 1,
    Copy = 2,
    Spike = 3,
    Morph = 4,
    Lightning = 5,
    Bomb = 7,
    Rainbow = 8,
    Cloud = 9,
    Wood = 10,
    Fusion = 11,
    Rocket = 12,
    Honey = 13,
    Beachball = 14,
    Pinata = 15,
    Rope = 16,
    FrogOpen = 17,
    FrogClose = 18,
    Leaves = 19,
    GhostEnable = 20,
    GhostDisable = 21,
    WaterBomb = 22,
    Wing = 23,
    PlusTurn = 24,
    MinusTurn = 25,
    Bee = 26,
    Ladybird = 27,
    SpikeEnable = 30,
    SpikeDisable = 31,
    Waterballoon = 32,
    Event = 50,
    Plus = 60,
    Minus = 61,
    Paint = 62,
    RubberDuck = 1000,
    Wolf = 1100,
    WolfNeighbor = 1101,
    Carrot = 1200,
    Spinner = 1300,
};

// Between the enumeration and the `t` of a level record.
constexpr int TypeCode(BubbleType type) {
    return static_cast<int>(type);
}
constexpr BubbleType TypeFromCode(int code) {
    return static_cast<BubbleType>(code);
}

// The enumerator's name ("RubberDuck"); empty for a code that is no type.
std::string_view ToString(BubbleType type);

// The fixed sets of types that the rules test.
namespace BubbleTypes {

template <typename... Types>
constexpr bool IsAnyOf(BubbleType type, Types... members) {
    return ((type == members) || ...);
}

// Its colour code is a colour by which it can be matched.
constexpr bool IsColor(BubbleType type) {
    using enum BubbleType;
    return IsAnyOf(type, Normal, Morph, Fusion, Honey, GhostEnable, GhostDisable, Wing, Bee, Ladybird, Event, Plus,
                   Minus, Paint, RubberDuck);
}

// A match or a blast can take it off the board.
constexpr bool IsDestroy(BubbleType type) {
    using enum BubbleType;
    return IsAnyOf(type, Normal, Copy, Morph, Lightning, Bomb, Rainbow, Cloud, Wood, Fusion, Rocket, Honey, Beachball,
                   Pinata, Rope, FrogOpen, Leaves, GhostEnable, WaterBomb, Wing, PlusTurn, MinusTurn, Bee, Ladybird,
                   Waterballoon, Event, Plus, Minus, Paint, RubberDuck, Carrot);
}

// It reacts to a shot of any colour.
constexpr bool IsMatchableWithoutColor(BubbleType type) {
    using enum BubbleType;
    return IsAnyOf(type, Lightning, Bomb, Rainbow, Cloud, Wood, Rocket, Beachball, Pinata, WaterBomb, PlusTurn,
                   MinusTurn, Waterballoon);
}

// It blasts an area.
constexpr bool IsSpecial(BubbleType type) {
    using enum BubbleType;
    return IsAnyOf(type, Lightning, Bomb, Rocket, WaterBomb);
}

// It lies in the cover layer, over a bubble.
constexpr bool IsCover(BubbleType type) {
    using enum BubbleType;
    return IsAnyOf(type, Honey, Rope, FrogOpen, FrogClose, Leaves, Wing);
}

// It lies in the creator layer and lays covers.
constexpr bool IsCreator(BubbleType type) {
    return IsAnyOf(type, BubbleType::Bee, BubbleType::Ladybird);
}

}  // namespace BubbleTypes
