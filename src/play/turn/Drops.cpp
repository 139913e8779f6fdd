/*
 * Takes bubbles that have lost their hold off the grid and lets them fall, or fly if they have
 * wings. SetUnlinkBubbles only collects them in matchPump; Drop takes such lists and starts the
 * routines. Drop2 does both at once and gives no points. PlanFall draws one random path per
 * bubble, and its cover and creator follow the same path at their own depth. Scored falls pay when
 * the animation reports, and after a plain shot they can also charge the booster.
 */
#include "play/PuzzleCtrl.h"
#include "play/rules/Lists.h"
#include "playscene/hud/Mission.h"
#include "services/diagnostics/Debugger.h"

namespace {

constexpr const char* kMissingInFall = "CoDropBubble handler == null";
// Each bubble starts to fall this much later than the one before.
constexpr float kStagger = 0.01f;
// From the end of a fall until its bubble has faded.
constexpr float kFadeTime = 0.3f;
// How far a fall or a flight may stray sideways.
constexpr float kScatter = 3;
// How far in front of its bubble a piece falls.
constexpr float kCoverLift = 1;
constexpr float kCreatorLift = 3;

}  // namespace

BubbleList PuzzleCtrl::GetUnlinkBubbles() {
    if (grid->GetRemainCount() == 0) return {};
    const BubbleList loose = grid->GetUnLinkBubble(parkingStateInfo.destPoint.y);
    SetState({loose}, BubbleState::Drop);
    return loose;
}

// The loose bubbles leave their cells now, and fall when the pops are over.
void PuzzleCtrl::SetUnlinkBubbles() {
    // Drops that the pump already holds come first, so the new ones are added to them and do not
    // replace them.
    DropMap drops = matchPump.GetUnlinkBubbles();
    BubbleList wingBubbles;
    BubbleList wingCovers;
    for (BubbleHandler* bubble : GetUnlinkBubbles()) {
        // Cover and creator are looked up by cell, so this has to come before EmptyCell.
        BubbleHandler* cover = grid->GetCover(bubble->Cell());
        BubbleHandler* creator = grid->GetCreator(bubble->Cell());
        EmptyCell(bubble->Cell(), true);

        if (cover && cover->Type() == BubbleType::Wing) {
            wingBubbles.push_back(bubble);
            wingCovers.push_back(cover);
            // Only the wing pair flies, so a creator in the same cell falls at once without
            // points.
            if (creator) StartUnscoredFall(creator, PlanFall(*bubble, 0), kCreatorLift);
        } else {
            drops.push_back({bubble, {cover, creator}});
            // CoDropBubble dereferences every piece, so an absent cover or creator must not stay
            // in the list.
            std::erase(drops.back().pieces, nullptr);
        }
    }
    matchPump.SetUnlinkBubbles(std::move(drops), std::move(wingBubbles), std::move(wingCovers));
}

void PuzzleCtrl::Drop(DropMap dropBubbles, const BubbleList& wingBubbles, const BubbleList& wingCovers) {
    if (!wingBubbles.empty()) Start(CoFly(FreeEdgeCells(), wingBubbles, wingCovers));
    // Five pops and four loose bubbles count as nine here; winged pairs are left out.
    AnimationGoodJob(matchPump.matchCount + static_cast<int>(dropBubbles.size()));
    Start(CoDropBubble(std::move(dropBubbles), {}));
}

void PuzzleCtrl::Drop2() {
    constexpr int kSearchRows = 20;

    const BubbleList loose = grid->GetUnLinkBubble(kSearchRows);
    SetState({loose}, BubbleState::Drop);
    for (BubbleHandler* bubble : loose) {
        BubbleHandler* cover = grid->GetCover(bubble->Cell());
        BubbleHandler* creator = grid->GetCreator(bubble->Cell());
        EmptyCell(bubble->Cell(), true);

        // PlanFall is random, so the three share one result to stay together on the way down.
        const Fall fall = PlanFall(*bubble, 0);
        StartUnscoredFall(bubble, fall, 0);
        StartUnscoredFall(cover, fall, kCoverLift);
        StartUnscoredFall(creator, fall, kCreatorLift);
    }
}

// The falls of a turn.
Routine PuzzleCtrl::CoDropBubble(DropMap dropBubbles, ReturnTime returnTime) {
    if (!landedShotType) dropBubbles.clear();
    const bool isPlainShot = landedShotType == BubbleType::Normal;
    float delay = 0;
    float endTime = 0;
    for (const auto& [bubble, pieces] : dropBubbles) {
        const Fall fall = PlanScoredFall(*bubble, delay);
        // Pieces charge as FlightOnly, so a bubble with a cover and a creator still adds only one
        // to dropCount.
        for (BubbleHandler* piece : pieces) {
            StartScoredFall(*piece, fall, kCoverLift, isPlainShot ? Charge::FlightOnly : Charge::None);
        }
        if (bubble->Type() == BubbleType::RubberDuck) {
            SaveDroppedDuck(*bubble, isPlainShot);
        } else {
            StartScoredFall(*bubble, fall, 0, isPlainShot ? Charge::Counted : Charge::None);
        }
        // The last to start need not be the last to land: a fall of 1 from delay 0 ends at 1.3,
        // one of 0.5 from delay 0.01 at 0.81, and 1.3 is kept.
        endTime = std::max(endTime, delay + fall.time + kFadeTime);
        delay += kStagger;
    }
    if (returnTime) returnTime(endTime);
    co_return;
}

// The falls of whatever is left on a cleared board.
Routine PuzzleCtrl::CoDropBubble(BubbleList dropBubbles, ReturnTime returnTime) {
    if (!landedShotType) dropBubbles.clear();
    const Charge charge = landedShotType == BubbleType::Normal ? Charge::Counted : Charge::None;
    float delay = 0;
    float endTime = 0;
    for (BubbleHandler* bubble : dropBubbles) {
        const Fall fall = PlanScoredFall(*bubble, delay);
        // These bubbles are still on the grid, so their pieces must be fetched before EmptyCell
        // below.
        for (BubbleHandler* piece : {grid->GetCover(bubble->Cell()), grid->GetCreator(bubble->Cell())}) {
            if (piece) StartScoredFall(*piece, fall, kCoverLift, charge);
        }
        EmptyCell(bubble->Cell(), true);
        StartScoredFall(*bubble, fall, 0, charge);
        endTime = std::max(endTime, delay + fall.time + kFadeTime);
        delay += kStagger;
    }
    if (returnTime) returnTime(endTime);
    co_return;
}

PuzzleCtrl::Fall PuzzleCtrl::PlanFall(const BubbleHandler& bubble, float delay) const {
    constexpr float kFallSpeed = 6.5f;
    constexpr float kLongestFall = 1;
    constexpr float kFallFromBelow = 0.7f;
    constexpr float kLineScatter = 0.5f;
    constexpr float kTimeScatter = 0.05f;

    const Vec3 start = bubble.Owner().Position();
    Vec3 target = dropPosition->Position();
    target.x = std::clamp(Random::Range(start.x - kScatter, start.x + kScatter), minX, maxX);
    target.y += Random::Range(0.0f, kLineScatter);
    const float height = start.y - target.y;
    // A drop of 3.25 takes 0.5, and one of 13 would take 2 but is cut to 1. A bubble at or below
    // the target line gets 0.7, as its height gives no usable time.
    const float time = height > 0 ? std::min(height / kFallSpeed, kLongestFall) : kFallFromBelow;
    return {start, target, delay, time + Random::Range(-kTimeScatter, kTimeScatter)};
}

PuzzleCtrl::Fall PuzzleCtrl::PlanScoredFall(BubbleHandler& bubble, float delay) {
    // A bubble that falls scores as a drop, so it may no longer count as matched.
    std::erase(scoreInfo->matchBubbles, &bubble);
    // Losing a colour since it came loose has put it back into state Stay.
    bubble.state = BubbleState::Drop;
    const Fall fall = PlanFall(bubble, delay);
    scoreInfo->dropScore += bubble.GetDropScore();
    scoreInfo->dropComboPositions.push_back(fall.target);
    return fall;
}

Routine PuzzleCtrl::Fall::Of(BubbleHandler& bubble, float lift, BubbleHandler::ReturnPoint report) const {
    // Both ends move by the same lift, so a piece keeps its distance in front for the whole fall.
    const Vec3 nearer(0, 0, -lift);
    return bubble.CoAnimationDrop(delay, time, start + nearer, target + nearer, bubble.Cell(), std::move(report));
}

void PuzzleCtrl::StartScoredFall(BubbleHandler& bubble, const Fall& fall, float lift, Charge charge) {
    const auto report = [this, charge, giveBack = OnlyGiveBack(bubble, kMissingInFall)](BubbleHandler* fallen,
                                                                                        int points) {
        // While PENDING no points are added, but the bubble is still given back below.
        if (state != GAMESTATE::PENDING) AddScore(points);
        if (fallen && charge != Charge::None && CanChargeBomb()) {
            if (charge == Charge::Counted) ++scoreInfo->dropCount;
            Start(CoChargeBooster(fallen));
        }
        giveBack(fallen, points);
    };
    Start(CoDropRoutine(fall.Of(bubble, lift, report), bubble, true));
}

void PuzzleCtrl::StartUnscoredFall(BubbleHandler* bubble, const Fall& fall, float lift) {
    if (bubble) Start(CoDropRoutine(fall.Of(*bubble, lift, OnlyGiveBack(*bubble, kMissingInFall)), bubble, false));
}

Routine PuzzleCtrl::CoDropRoutine(Routine dropRoutine, Lease<BubbleHandler> dropBubble, bool isScored) {
    return Track(dropRoutines, std::move(dropRoutine), dropBubble, isScored);
}

// A duck does not fall: it flies to the goal indicator from where it hung.
void PuzzleCtrl::SaveDroppedDuck(BubbleHandler& duck, bool isPlainShot) {
    // The lease goes into the callback, so the duck is given back only when missionCtrl calls it.
    missionCtrl->SetMission(duck, [lease = Lease(duck)] { GiveBack(lease); });
    duck.Owner().SetActive(false);
    if (state != GAMESTATE::PENDING) AddScore(duck.GetDropScore());
    // The order of the tests matters: dropCount rises only for a plain shot while the bomb can be
    // charged. With a boosterDropCount of 10, the tenth drop fills the gauge.
    if (isPlainShot && CanChargeBomb() && ++scoreInfo->dropCount >= boosterDropCount) FillBombGauge();
}

std::vector<Point> PuzzleCtrl::FreeEdgeCells() const {
    const std::vector<Point> cells = grid->GetEdgeBubblePointsInScreen(false);
    return cells.empty() ? grid->GetEdgeBubblePointsInScreen(true) : cells;
}

Routine PuzzleCtrl::CoFly(std::vector<Point> points, BubbleList wingBubbles, BubbleList wingCovers) {
    for (std::size_t i = 0; i < wingBubbles.size(); ++i) {
        // TakeRandomEntry uses the cells up. A fresh search then sees the pairs that FlyTo has
        // already placed.
        if (points.empty()) points = FreeEdgeCells();
        Debugger::Assert(!points.empty(), "CoFly - EdgeBubblesCount is zero");
        if (points.empty()) {
            Start(CoDropBubble(DropMap{{wingBubbles[i], {wingCovers[i]}}}, {}));
        } else {
            FlyTo(TakeRandomEntry(points), *wingBubbles[i], *wingCovers[i]);
        }
    }
    co_await NextFrame();
}

// The pair holds its new cell at once, and only looks as if it were still on its way.
void PuzzleCtrl::FlyTo(Point cell, BubbleHandler& bubble, BubbleHandler& cover) {
    constexpr Vec3 kLift{0, 0, -3};

    const Vec3 bubblePosition = bubble.Owner().Position();
    const Vec3 coverPosition = cover.Owner().Position();
    grid->Set(cell, &bubble);
    grid->SetCover(cell, &cover);
    // Placing the pair may have moved it to the new cell; the flight must begin where it hung.
    bubble.Owner().SetPosition(bubblePosition);
    cover.Owner().SetPosition(coverPosition);
    bubble.state = cover.state = BubbleState::Fly;

    const Vec3 start = bubble.Owner().LocalPosition() + kLift;
    const Vec3 end = Coordinate::PuzzleToWorld(cell) + kLift;
    // Start and end are both lifted by -3, so their average plus kLift puts the middle at -6 and
    // the path bows forward.
    Vec3 middle = (start + end) * 0.5f + kLift;
    middle.x = std::clamp(Random::Range(middle.x - kScatter, middle.x + kScatter), minX, maxX);
    const auto path = std::make_shared<std::vector<Vec3>>(std::vector{start, middle, end});
    Start(bubble.CoFly(path));
    Start(cover.CoFly(path));
}
