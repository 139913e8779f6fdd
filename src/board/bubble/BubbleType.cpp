/*
 * Turns a bubble type into its enumerator's spelling by one switch that keeps no state. The names
 * are string literals, so the returned view stays valid for the whole run and the caller has
 * nothing to free.
 */
#include "board/bubble/BubbleType.h"

// The switch has no default on purpose of coverage: a compiler that checks enum switches can then
// point out a new enumerator that has no name here. Add the case together with the enumerator, or
// its name comes back empty.
std::string_view ToString(BubbleType type) {
    switch (type) {
        case BubbleType::Normal: return "Normal";
        case BubbleType::Lego: return "Lego";
        case BubbleType::Copy: return "Copy";
        case BubbleType::Spike: return "Spike";
        case BubbleType::Morph: return "Morph";
        case BubbleType::Lightning: return "Lightning";
        case BubbleType::Bomb: return "Bomb";
        case BubbleType::Rainbow: return "Rainbow";
        case BubbleType::Cloud: return "Cloud";
        case BubbleType::Wood: return "Wood";
        case BubbleType::Fusion: return "Fusion";
        case BubbleType::Rocket: return "Rocket";
        case BubbleType::Honey: return "Honey";
        case BubbleType::Beachball: return "Beachball";
        case BubbleType::Pinata: return "Pinata";
        case BubbleType::Rope: return "Rope";
        case BubbleType::FrogOpen: return "FrogOpen";
        case BubbleType::FrogClose: return "FrogClose";
        case BubbleType::Leaves: return "Leaves";
        case BubbleType::GhostEnable: return "GhostEnable";
        case BubbleType::GhostDisable: return "GhostDisable";
        case BubbleType::WaterBomb: return "WaterBomb";
        case BubbleType::Wing: return "Wing";
        case BubbleType::PlusTurn: return "PlusTurn";
        case BubbleType::MinusTurn: return "MinusTurn";
        case BubbleType::Bee: return "Bee";
        case BubbleType::Ladybird: return "Ladybird";
        case BubbleType::SpikeEnable: return "SpikeEnable";
        case BubbleType::SpikeDisable: return "SpikeDisable";
        case BubbleType::Waterballoon: return "Waterballoon";
        case BubbleType::Event: return "Event";
        case BubbleType::Plus: return "Plus";
        case BubbleType::Minus: return "Minus";
        case BubbleType::Paint: return "Paint";
        case BubbleType::RubberDuck: return "RubberDuck";
        case BubbleType::Wolf: return "Wolf";
        case BubbleType::WolfNeighbor: return "WolfNeighbor";
        case BubbleType::Carrot: return "Carrot";
        case BubbleType::Spinner: return "Spinner";
    }
    // Reached by a value outside the enumeration, which TypeFromCode lets through because it casts
    // without a check. Code 6 is such a gap, between Lightning at 5 and Bomb at 7.
    return {};
}
