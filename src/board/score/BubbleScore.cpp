/*
 * Holds the score table as one switch, with the points for popping and for dropping a type side by
 * side. The two columns in the header call PointsOf and pick their half through a pointer to
 * member, so a new type needs an entry here and nowhere else.
 */
#include "board/score/BubbleScore.h"

BubbleScore::Points BubbleScore::PointsOf(BubbleType type) {
    using enum BubbleType;
    // There is no default label, so compilers that check switches over enums can point out a type
    // that has no entry.
    switch (type) {
        case Normal:
        case Morph:
        case Lightning:
        case Bomb:
        case Rainbow:
        case Rocket:
        case Event:
        case Plus:
        case Minus:
        case Fusion:
        case WaterBomb:
        case Waterballoon:
        case Beachball:
        case Pinata:
        case PlusTurn:
        case MinusTurn: return {.match = 10, .drop = 20};
        case Lego:
        case Spike: return {.match = 0, .drop = 50};
        case Copy:
        case Wood:
        case Paint: return {.match = 10, .drop = 50};
        case SpikeEnable:
        case SpikeDisable:
        case GhostEnable:
        case GhostDisable: return {.match = 50, .drop = 50};
        case Cloud: return {.match = 50, .drop = 10};
        case RubberDuck: return {.match = 50, .drop = 100};
        case Carrot: return {.match = 510, .drop = 50};
        case Wolf:
        case Spinner: return {.match = 500, .drop = 500};
        // These types break out to the empty Points below and score 0 both ways, like a value
        // outside the enum.
        case Honey:
        case WolfNeighbor:
        case Rope:
        case FrogOpen:
        case FrogClose:
        case Leaves:
        case Wing:
        case Bee:
        case Ladybird: break;
    }
    return {};
}
