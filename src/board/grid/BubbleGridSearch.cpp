// The searches that decide the play: what drops, what a shot touches, and which colours would help the player.
#include <fmt/format.h>

#include <algorithm>

#include "board/bubble/ColorDraws.h"
#include "board/grid/BubbleGrid.h"
#include "core/Common.h"
#include "data/DataContainer.h"
#include "services/diagnostics/Debugger.h"

namespace {

// The open space is explored from below the middle of the board.
constexpr int kMiddleColumn = 5;

// From a certain level on, the longer the player's winning streak, the rarer the help with the shooter's colours.
bool GrantsColorHelp(bool isShooter) {
    const auto root = Root::Data();
    const Data::LevelPtr level = root ? root->currentLevel : nullptr;
    // Without a current level, or before the adjusting starts, help is certain and no random
    // number is drawn.
    if (!level || level->levelNumber + 1 < Common::OUTLINE_ADJUST_LEVEL) return true;

    constexpr int kHalf = static_cast<int>(Common::OUTLINE_SHOOTER_PERCENT.size()) / 2;
    // The table is read from its middle: with 7 entries kHalf is 3, and streaks -3, 0 and 3 pick
    // entries 0, 3 and 6. The clamp holds longer streaks at the ends, and a level already cleared
    // counts as streak 0. The index fits only a table with an odd number of entries.
    const int streak = level->record().isClear ? 0 : std::clamp(Settings().GetInt("VICTORY_COUNT"), -kHalf, kHalf);
    const int percent = Common::OUTLINE_SHOOTER_PERCENT[static_cast<std::size_t>(kHalf + streak)];
    const bool isGranted = Random::Range(0, 100) <= percent;
    if (isShooter)
        Debugger::Log(fmt::format("현재 연승은 {0} 확률은 {1} 적용 {2}", streak, percent, isGranted ? "O" : "X"));
    return isGranted;
}

// The colours at the edge, and those among them that touch their own kind.
struct EdgeColors {
    std::vector<int> all;
    std::vector<int> preferred;

    // A bubble adds at most one preferred colour.
    void Add(int code, const BubbleList& neighbors) {
        for (const BubbleHandler* neighbor : neighbors) {
            if (!BubbleTypes::IsColor(neighbor->Type())) continue;
            const auto prefers = [&](int color) {
                ColorDraws::AddOnce(all, color);
                return ColorCode::Has(neighbor->bubbleInfo->c, color) && ColorDraws::AddOnce(preferred, color);
            };
            // The second colour is tried first. Returning here can leave the first one out of
            // `all`, which changes nothing, because GetEdgeColors uses `all` only while
            // `preferred` is empty.
            if (ColorCode::IsTwoColor(code) && prefers(ColorCode::Second(code))) return;
            if (prefers(ColorCode::First(code))) return;
        }
    }
};

}  // namespace

// The ceiling holds only settled bubbles, and none on a spinner board. A rope cover, a cloud or a
// spinner holds whatever state the bubble is in.
bool BubbleGrid::IsAnchor(const BubbleHandler& bubble) const {
    if (bubble.Cell().y == 0 && bubble.IsSettled() && !Coordinate::IsSpinnerBoard()) return true;
    const BubbleHandler* cover = gridCover.At(bubble.Cell());
    if (cover && cover->Type() == BubbleType::Rope) return true;
    return bubble.Type() == BubbleType::Cloud || bubble.Type() == BubbleType::Spinner;
}

// Uses the bubbles' own states as marks: anchors become Link, the others Unlink, and Link then
// spreads from neighbour to neighbour. Bubbles left in Match pass on no hold, so one that hangs
// only from a matched bubble comes out loose.
BubbleList BubbleGrid::GetUnLinkBubble(int parkingY) {
    const BubbleList bubbles = Scan(grid, 0, parkingY);

    std::vector<BubbleHandler*> held;
    for (BubbleHandler* bubble : bubbles) {
        if (IsAnchor(*bubble)) {
            bubble->state = BubbleState::Link;
            held.push_back(bubble);
        } else if (bubble->state != BubbleState::Match) {
            bubble->state = BubbleState::Unlink;
        }
    }

    // `held` grows during the walk, so it is read by index; push_back could invalidate an
    // iterator.
    for (std::size_t i = 0; i < held.size(); ++i) {
        for (BubbleHandler* neighbor : BubblesAround(held[i]->Cell())) {
            if (neighbor->state != BubbleState::Unlink) continue;
            // Marking at once keeps a bubble that is reached from two sides from being queued
            // twice.
            neighbor->state = BubbleState::Link;
            held.push_back(neighbor);
        }
    }

    BubbleList loose;
    for (BubbleHandler* bubble : bubbles) {
        if (bubble->state == BubbleState::Unlink) loose.emplace_back(bubble);
        if (bubble->state != BubbleState::Match) bubble->state = BubbleState::Stay;
    }
    return loose;
}

bool BubbleGrid::IsCollidingBubble(Vec2 start, Vec2 end) const {
    // Only cells around the middle of the step are tested, so a step has to be short compared with
    // a cell.
    const Point middle = Coordinate::WorldToPuzzle(Owner().WorldToLocal({(start + end) / 2.0f, 0}));
    // Most steps of a shot are far below the board.
    if (middle.y > lastCols) return false;

    const auto touches = [&](Point cell) {
        const BubbleHandler* bubble = Get(cell);
        // A shot passes through a faded ghost, which is how it can come to take the ghost's cell
        // in Set.
        if (!bubble || !bubble->IsSettled() || bubble->Type() == BubbleType::GhostDisable) return false;
        const Vec2 center = Owner().Position() + Coordinate::PuzzleToWorld(cell);
        // With a cell size of 1 and a rate of 0.59, a centre 0.5 from the step is touched and one
        // 0.6 away is not.
        return Coordinate::GetDistancePointToLine(center, start, end) <= Coordinate::sizeX * collisionRate;
    };
    return std::ranges::any_of(Coordinate::GetNeighborPoints(middle), touches) || touches(middle);
}

// The bubbles of the lowest rows that border the open space below the board.
BubbleList BubbleGrid::GetReachableBubbles(int lineCount) const {
    const int highY = GetHighY();
    // With highY 20 and a lineCount of 5, the window covers rows 15 to 21.
    const auto isInWindow = [&](Point cell) { return cell.y >= std::max(highY - lineCount, 0) && cell.y <= highY + 1; };

    // The walk starts below the lowest bubble and moves through empty cells only, so pockets
    // closed off by bubbles are not entered.
    std::vector<Point> open{{kMiddleColumn, highY + 1}};
    BubbleList reachable;
    for (std::size_t i = 0; i < open.size(); ++i) {
        for (const Point cell : Coordinate::GetNeighborPoints(open[i])) {
            if (!isInWindow(cell) || grid.At(cell) || ContainPoint(open, cell)) continue;
            open.push_back(cell);
            for (BubbleHandler* bubble : GetNeighborBubbles(cell.x, cell.y)) {
                const bool isNew = std::find(reachable.begin(), reachable.end(), bubble) == reachable.end();
                // An open cell in the top row of the window can border a bubble above it, so the
                // bubble's own row is checked too.
                if (isNew && isInWindow(bubble->Cell())) reachable.emplace_back(bubble);
            }
        }
    }
    return reachable;
}

std::vector<int> BubbleGrid::GetEdgeColors(int calculateColorLineCount, bool isShooter) const {
    if (!GrantsColorHelp(isShooter)) return {};

    EdgeColors colors;
    for (const BubbleHandler* bubble : GetReachableBubbles(calculateColorLineCount)) {
        if (BubbleTypes::IsColor(bubble->Type())) colors.Add(bubble->bubbleInfo->c, GetNeighborBubbles(bubble));
    }
    return colors.preferred.empty() ? colors.all : colors.preferred;
}
