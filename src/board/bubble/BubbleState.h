#pragma once

#include <cstdint>

// What a bubble is doing. Kept in the bubble object, never in its level record.
enum class BubbleState : std::int32_t {
    Stay = 0,
    Match = 1,      // Part of a colour match.
    Lightning = 2,  // Lightning, Bomb, Rainbow, Rocket and WaterBomb: a bubble of that type going off.
    Bomb = 3,
    Rainbow = 4,
    Drop = 5,
    Spike = 6,           // A shot that made no match and touches something that breaks it.
    LightningMatch = 7,  // The ...Match states: reached by that blast.
    BombMatch = 8,
    RainbowMatch = 9,
    Copy = 10,  // Copy, Wood and Pinata are only passed to SetData: the bubble survived a hit.
    Cloud = 11,
    Wood = 12,
    Link = 13,  // Link and Unlink only exist during the drop search.
    Unlink = 14,
    Rocket = 15,
    RocketMatch = 16,
    WaterBomb = 17,
    WaterBombMatch = 18,
    Beachball = 19,
    Pinata = 20,
    Fly = 21,  // A winged bubble and its cover on the way to a new cell.
};
