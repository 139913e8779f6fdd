/*
 * Finds which bubbles a shot or blast reaches, and sets when and how they react. A Bomb puts
 * everything it hits into one group, while colours spread in rings that pop one after the other.
 * GetMatchArea picks between the two and returns the groups, but it also writes state, effectTime
 * and matchedColor into bubbles, which CoMatch and React rely on later. SortingByEffectTime then
 * puts the queue into the order in which CoMatch takes it.
 */
#include <unordered_set>

#include "play/PuzzleCtrl.h"
#include "play/rules/ColorFlood.h"
#include "play/rules/Lists.h"

namespace {

// A colour group pops outwards, one ring after the other.
float RingDelay(std::size_t ring) {
    return 0.1f * static_cast<float>(ring);
}

struct BlastStates {
    BubbleState source;
    BubbleState reached;
};

std::optional<BlastStates> BlastStatesOf(BubbleType type) {
    switch (type) {
        case BubbleType::Lightning: return BlastStates{BubbleState::Lightning, BubbleState::LightningMatch};
        case BubbleType::Bomb: return BlastStates{BubbleState::Bomb, BubbleState::BombMatch};
        case BubbleType::Rainbow: return BlastStates{BubbleState::Rainbow, BubbleState::RainbowMatch};
        case BubbleType::Rocket: return BlastStates{BubbleState::Rocket, BubbleState::RocketMatch};
        case BubbleType::WaterBomb: return BlastStates{BubbleState::WaterBomb, BubbleState::WaterBombMatch};
        // No entry here tells GetMatchArea to spread by colour instead.
        default: return std::nullopt;
    }
}

}  // namespace

bool PuzzleCtrl::IsMatchTarget(const BubbleHandler& targetBubble, int matchColor) {
    return CarriesColor(targetBubble, matchColor);
}

bool PuzzleCtrl::IsMatchable(BubbleHandler& bubble) const {
    constexpr std::size_t kSmallestMatch = 3;
    std::size_t count = 0;
    // Copy bubbles are left out, so two reds and a Copy are no match. FloodRings is called
    // directly because GetStepMatchBubble would write times and colours into the bubbles.
    for (const BubbleList& ring : FloodRings(*grid, bubble, bubble.bubbleInfo->c, false)) count += ring.size();
    return count >= kSmallestMatch;
}

std::vector<Point> PuzzleCtrl::BlastCells(BubbleType type, Point cell) const {
    switch (type) {
        case BubbleType::Bomb: return Coordinate::GetNeighbor2Points(cell, 2);
        case BubbleType::WaterBomb: return Coordinate::GetNeighbor2Points(cell, 1);
        case BubbleType::Rocket: return GetRocketArea();
        case BubbleType::Lightning: {
            std::vector<Point> row;
            // Empty cells are listed too; GetMatchArea skips them.
            for (int x = 0; x < Coordinate::gridWidth; ++x) row.emplace_back(x, cell.y);
            return row;
        }
        default: return {};
    }
}

PuzzleCtrl::BubbleGroups PuzzleCtrl::GetMatchArea(BubbleHandler& bubble, int matchColor, float offsetTime,
                                                  bool isContainCopyBubble, const BubbleList& nextMatchBubbles) {
    const BubbleType type = bubble.Type();
    const std::optional<BlastStates> states = BlastStatesOf(type);
    if (!states) return GetStepMatchBubble(bubble, matchColor, isContainCopyBubble);

    BubbleGroups groups{{bubble}};
    bubble.state = states->source;
    bubble.effectTime = offsetTime;

    if (IsRainbowBubble(type)) {
        for (BubbleHandler* neighbor : grid->GetNeighborBubbles(&bubble)) {
            if (neighbor->Type() == BubbleType::Copy) {
                // React pops a Copy in this state, where Stay or Match would only give it a
                // colour.
                neighbor->state = states->reached;
                groups.front().push_back(neighbor);
            } else if (IsColorType(neighbor->Type())) {
                // Floods from two neighbours may return the same bubble twice; callers must allow
                // for that, as Detonate does with AddOnce.
                std::ranges::move(GetColorTypeStepMatchBubbles(true, *neighbor, offsetTime),
                                  std::back_inserter(groups));
            }
        }
        return groups;
    }

    for (const Point cell : BlastCells(type, bubble.Cell())) {
        BubbleHandler* member = grid->Get(cell);
        if (!member) continue;
        groups.front().push_back(member);
        member->state = states->reached;
        // A water bomb's splash comes late, and must not hold back what is about to pop anyway.
        if (type != BubbleType::WaterBomb || !Holds(nextMatchBubbles, member)) member->effectTime = offsetTime;
    }
    return groups;
}

PuzzleCtrl::BubbleGroups PuzzleCtrl::GetStepMatchBubble(BubbleHandler& bubble, int matchColor,
                                                        bool isContainCopyBubble) {
    const BubbleGroups rings = IsColorType(bubble.Type()) ? FloodRings(*grid, bubble, matchColor, isContainCopyBubble)
                                                          : BubbleGroups{{bubble}};
    for (std::size_t ring = 0; ring < rings.size(); ++ring) {
        for (BubbleHandler* member : rings[ring]) {
            member->effectTime = RingDelay(ring);
            // SetCopyBubble relies on this colour. It is the whole code of the first bubble, which
            // may hold two colours, not matchColor.
            if (member->Type() == BubbleType::Copy) member->bubbleInfo->c = bubble.bubbleInfo->c;
        }
    }
    return rings;
}

// A two-colour bubble that one of the target's colours reaches stays in state Stay and will lose that colour. One that
// both reach gets state Match and pops whole.
PuzzleCtrl::BubbleGroups PuzzleCtrl::GetColorTypeStepMatchBubbles(bool isMatch, BubbleHandler& targetBubble,
                                                                  float offsetTime) {
    BubbleGroups groups;
    std::unordered_set<const BubbleHandler*> taken;
    for (const int color : ColorsOf(targetBubble)) {
        const BubbleGroups rings = GetStepMatchBubble(targetBubble, color, isMatch);
        // Ring 2 of either colour lands in the same group, so the longer flood sets the number of
        // groups.
        groups.resize(std::max(groups.size(), rings.size()));
        for (std::size_t ring = 0; ring < rings.size(); ++ring) {
            for (BubbleHandler* member : rings[ring]) {
                const bool isNew = taken.insert(member).second;
                if (isNew) groups[ring].push_back(member);

                const int code = member->bubbleInfo->c;
                // For a red and blue target the red pass finds it new and sets Stay; the blue pass
                // meets it again and sets Match. A one-colour bubble counts only the first time.
                const bool isReached = ColorCode::IsTwoColor(code) ? ColorCode::Has(code, color) : isNew;
                if (!isMatch || !isReached) continue;
                member->state = isNew ? BubbleState::Stay : BubbleState::Match;
                member->matchedColor = color;
            }
        }
    }
    // Only now, so that a bubble keeps the time of the first colour that reached it.
    for (std::size_t ring = 0; ring < groups.size(); ++ring) {
        // In ring 2 with an offset of 0.3 a bubble pops at 0.5.
        for (BubbleHandler* member : groups[ring]) member->effectTime = RingDelay(ring) + offsetTime;
    }
    return groups;
}

std::vector<Point> PuzzleCtrl::GetRocketArea() const {
    constexpr float kRange = 20;
    constexpr float kHalfWidth = 0.7f;

    const Vec3 start = currentPosition->Position();
    const Vec3 end = start + shooterDirection * kRange;
    std::vector<Point> cells;
    for (const BubbleHandler* bubble : grid->GetRemainBubbles(true)) {
        if (CalcDistance(start, end, bubble->Owner().Position()) <= kHalfWidth) cells.push_back(bubble->Cell());
    }
    return cells;
}

// Measures to the endless line through a and b and ignores depth. For a (0, 0), b (0, 20) and c
// (0.5, 7) the cross product is 10, and divided by the length 20 it gives 0.5, inside kHalfWidth.
// The points a and b must differ, or the length is zero.
float PuzzleCtrl::CalcDistance(Vec3 a, Vec3 b, Vec3 c) {
    const Vec2 line = b - a;
    const Vec2 toPoint = c - a;
    return std::abs(line.x * toPoint.y - line.y * toPoint.x) / glm::length(line);
}

// Leaves the list passed in empty, so callers must use the result.
BubbleList PuzzleCtrl::SortingByEffectTime(BubbleList& nextMatchBubbles) {
    BubbleList sorted;
    sorted.reserve(nextMatchBubbles.size());
    const auto timeOf = [](const Ref<BubbleHandler>& bubble) { return bubble->effectTime; };
    for (const Ref<BubbleHandler>& bubble : std::exchange(nextMatchBubbles, {})) {
        // Equal times keep their order of arrival, because upper_bound inserts behind them: 0.1,
        // 0, 0.1 becomes 0, the first 0.1, the second 0.1.
        sorted.insert(std::ranges::upper_bound(sorted, bubble->effectTime, {}, timeOf), bubble);
    }
    return sorted;
}

BubbleList PuzzleCtrl::GetMatchBubble(BubbleHandler& bubble, int matchColor) const {
    BubbleList found{bubble};
    // The list grows while it is walked, hence the index instead of iterators. AddOnce lets no
    // bubble in twice, so the loop ends.
    for (std::size_t i = 0; i < found.size(); ++i) {
        for (BubbleHandler* neighbor : grid->GetNeighborBubbles(found[i])) {
            if (IsColorType(neighbor->Type()) && IsMatchTarget(*neighbor, matchColor)) AddOnce(found, neighbor);
        }
    }
    return found;
}

BubbleList PuzzleCtrl::GetSpecialBubbles() const {
    BubbleList bubbles = grid->GetNeighborBubbles(parkingStateInfo.destPoint.x, parkingStateInfo.destPoint.y);
    // After Match has cleared moveShooter only the neighbours are left.
    if (moveShooter) bubbles.insert(bubbles.begin(), moveShooter);
    return bubbles;
}

void PuzzleCtrl::SetState(const BubbleGroups& groups, BubbleState bubbleState) {
    for (const BubbleList& group : groups) {
        for (BubbleHandler* bubble : group) bubble->state = bubbleState;
    }
}
