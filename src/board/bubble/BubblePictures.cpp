/*
 * Turns a bubble's type, colour or remaining hits into the name of a sprite. Types with a fixed
 * picture go through a switch; colours and hit counts index name tables through one range-checked
 * lookup. Both paths end in the same fallback, which asserts and hands back the placeholder, so a
 * caller gets a name in any case. Nothing here keeps state, and the returned views point at string
 * literals, so they may be held for as long as the program runs.
 */
#include "board/bubble/BubblePictures.h"

#include <fmt/format.h>

#include <span>

#include "board/bubble/BubbleColor.h"
#include "services/diagnostics/Debugger.h"

namespace BubblePictures {
namespace {

// The position is the colour code, from red at 0 to orange at 5. The other colour tables follow
// the same order, so a new colour needs an entry at the same place in each.
constexpr std::string_view bubbleName[] = {"bbl_red",    "bbl_green",  "bbl_blue",
                                           "bbl_yellow", "bbl_purple", "bbl_orange"};
constexpr std::string_view bubbleHalfName[] = {"bbl_half_red",    "bbl_half_green",  "bbl_half_blue",
                                               "bbl_half_yellow", "bbl_half_purple", "bbl_half_orange"};
// Used for the second colour of a pair; the half names above serve the first.
constexpr std::string_view bubbleFusionName[] = {"bbl_fusion_red",    "bbl_fusion_green",  "bbl_fusion_blue",
                                                 "bbl_fusion_yellow", "bbl_fusion_purple", "bbl_fusion_orange"};
// Despite their names, the last three are the yellow, the purple and the orange ghost.
constexpr std::string_view bubbleGhostName[] = {"bbl_ghost_red",    "bbl_ghost_green", "bbl_ghost_blue",
                                                "bbl_ghost_orange", "bbl_ghost_pink",  "bbl_ghost_sky"};
// Levels have no orange ducks, but one that is placed by hand should still be seen for what it is.
constexpr std::string_view bubbleRubberDuckName[] = {"duck_red",    "duck_green",  "duck_blue",
                                                     "duck_yellow", "duck_purple", "duck_orange"};
// Indexed by hits left, so it runs from the most damaged picture to the whole one: 2 gives
// bbl_wood01 and 0 gives bbl_wood03. The pinata table works alike.
constexpr std::string_view bubbleWoodName[] = {"bbl_wood03", "bbl_wood02", "bbl_wood01"};
constexpr std::string_view bubblePinataName[] = {"bbl_pinata2", "bbl_pinata1"};

std::string_view Unknown(std::string_view what, int code) {
    Debugger::Assert(false, fmt::format("bubble {} is not match - {}", what, code));
    return kPlaceholder;
}

// The index is checked while still signed, since -1 cast to size_t would become a huge offset.
// With six names, 5 is the last that is found and 6 goes to Unknown.
std::string_view Entry(std::span<const std::string_view> table, int index, std::string_view what = "color") {
    return index >= 0 && index < std::ssize(table) ? table[static_cast<std::size_t>(index)] : Unknown(what, index);
}

}  // namespace

// Normal bubbles, ghosts, wood, pinatas and rubber ducks have no case, because their picture
// depends on `c`; asking for them here asserts.
std::string_view OfType(BubbleType type) {
    using enum BubbleType;
    switch (type) {
        case Lego: return "bbl_lego";
        case Copy: return "bbl_copy";
        case Spike: return "bbl_spike_pink";
        case Morph: return "bbl_morph";
        case Lightning: return "icon_lightning";
        case Bomb: return "booster_bomb";
        case Rainbow: return "icon_rainbow";
        case Cloud: return "bbl_cloud";
        case Rocket: return "icon_rocket";
        case Honey: return "bbl_honey";
        case Beachball: return "bbl_beachball";
        case Rope: return "bbl_rope";
        case FrogOpen: return "bbl_frog_open";
        case FrogClose: return "bbl_frog_close";
        case Leaves: return "bbl_leaves";
        case WaterBomb: return "bbl_waterbomb";
        case Wing: return "img_wing";
        case PlusTurn: return "bbl_plus_turn";
        case MinusTurn: return "bbl_minus_turn";
        case Bee: return "creator_bee";
        case Ladybird: return "creator_ladybird";
        case SpikeEnable: return "bbl_sleepyspike";
        case SpikeDisable: return "bbl_sleepingspike";
        case Waterballoon: return "bbl_waterballoon";
        case Plus: return "bbl_plus";
        case Minus: return "bbl_minus";
        case Paint: return "bbl_paint";
        case Carrot: return "bbl_carrot";
        default: return Unknown("type", TypeCode(type));
    }
}

std::string_view Colored(int color) {
    // The "any" code is a proper value here, so it gets the placeholder without the assert that a
    // bad code raises.
    return color == ColorCode::kAny ? kPlaceholder : Entry(bubbleName, color);
}

std::string_view Ghost(int color) {
    return color == ColorCode::kAny ? "ghost" : Entry(bubbleGhostName, color);
}

std::string_view Duck(int color) {
    return color == ColorCode::kAny ? "duck_yellow" : Entry(bubbleRubberDuckName, color);
}

// The halves have no "any" picture, which is why SetFusion passes two real colours.
std::string_view FirstHalf(int color) {
    return Entry(bubbleHalfName, color);
}

std::string_view SecondHalf(int color) {
    return Entry(bubbleFusionName, color);
}

std::string_view Wood(int hitsLeft) {
    return Entry(bubbleWoodName, hitsLeft, "hit count");
}

std::string_view Pinata(int hitsLeft) {
    return Entry(bubblePinataName, hitsLeft, "hit count");
}

}  // namespace BubblePictures
