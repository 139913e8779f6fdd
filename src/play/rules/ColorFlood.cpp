/*
 * Spreads a colour from a starting bubble to its connected neighbours, one ring at a time.
 * FloodRings uses CarriesColor to match a bubble and IsShielded to keep covered cells out.
 */
#include "play/rules/ColorFlood.h"

#include <unordered_set>
#include <utility>

std::vector<int> ColorsOf(const BubbleHandler& bubble) {
    const int code = bubble.bubbleInfo->c;
    if (bubble.Type() != BubbleType::Normal || !ColorCode::IsTwoColor(code)) return {code};
    return {ColorCode::Second(code), ColorCode::First(code)};
}

bool CarriesColor(const BubbleHandler& bubble, int color) {
    const int code = bubble.bubbleInfo->c;
    return bubble.Type() == BubbleType::Normal ? ColorCode::Has(code, color) : code == color;
}

bool IsShielded(const BubbleGrid& grid, Point cell) {
    const BubbleHandler* cover = grid.GetCover(cell);
    return cover && !BubbleTypes::IsDestroy(cover->Type());
}

// The start is taken as it is, with no test of its colour or cover. Its matching neighbours join
// it in ring 0, their neighbours form ring 1, and so on.
std::vector<BubbleList> FloodRings(const BubbleGrid& grid, BubbleHandler& start, int color, bool withCopies) {
    std::vector<BubbleList> rings{{start}};
    std::unordered_set<const BubbleHandler*> seen{&start};
    BubbleList frontier{start};
    for (std::size_t ring = 0; !frontier.empty(); ++ring) {
        for (const BubbleHandler* from : std::exchange(frontier, {})) {
            for (BubbleHandler* bubble : grid.GetNeighborBubbles(from)) {
                const BubbleType type = bubble->Type();
                const bool matches =
                    BubbleTypes::IsColor(type) && BubbleTypes::IsDestroy(type) && CarriesColor(*bubble, color);
                const bool joins = matches || (withCopies && type == BubbleType::Copy);
                // The insert comes last, so a bubble is marked as seen only when it joins, and it
                // joins once however many neighbours reach it.
                if (!joins || IsShielded(grid, bubble->Cell()) || !seen.insert(bubble).second) continue;

                // Grows the list only when something joins, so no empty ring is left at the end.
                rings.resize(ring + 1);
                rings[ring].push_back(bubble);
                if (matches) frontier.push_back(bubble);
            }
        }
    }
    return rings;
}
