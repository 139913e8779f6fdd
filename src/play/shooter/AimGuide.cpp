/*
 * Draws the aim guide: a line of dots along the path and markers on the cells that the shot would
 * affect. AimAt sets the direction, then one of the two DirectionMove methods traces the guide,
 * places the dots, finds the landing cell and shows the markers. PlaceDots also keeps the history
 * of aims that the release relies on, and stops the work early when nothing has changed. The dots
 * are a fixed set that is switched on and off, while the markers are drawn from a pool as needed.
 */
#include "core/pool/TWPool.h"
#include "play/PuzzleCtrl.h"
#include "play/rules/Angles.h"
#include "play/rules/ColorFlood.h"
#include "play/rules/Lists.h"
#include "play/rules/ShotPath.h"
#include "play/shooter/GuideArea.h"
#include "ui/scene/Scene.h"

namespace {

constexpr std::array normalSpriteNames{"obj_guideball_red",    "obj_guideball_green",  "obj_guideball_blue",
                                       "obj_guideball_yellow", "obj_guideball_purple", "obj_guideball_orange"};

const char* DotSprite(const BubbleHandler& aimed, int dotsFromEnd) {
    switch (aimed.Type()) {
        // The remainder keeps the index within the six names, so a code of 6 takes the first
        // again.
        case BubbleType::Normal: return normalSpriteNames[aimed.bubbleInfo->c % normalSpriteNames.size()];
        // Counted back from the landing, so the colours hold still at that end while the guide
        // grows or shrinks: the last dot shown always has 1.
        case BubbleType::Rainbow: return normalSpriteNames[dotsFromEnd % normalSpriteNames.size()];
        case BubbleType::Lightning: return "obj_guideline_lightning";
        case BubbleType::Bomb: return "obj_guideline_bomb";
        case BubbleType::Rocket: return "obj_guideball_rocket";
        default: return "obj_guideline";
    }
}

// Copy bubbles and those that react to a match nearby are marked only when they touch the landing
// cell. Each coloured neighbour adds the whole flood of each of its colours, and AddOnce removes
// the cells that several floods share.
std::vector<Point> RainbowCells(const BubbleGrid& grid, Point landing) {
    std::vector<Point> cells;
    for (BubbleHandler* neighbor : grid.GetNeighborBubbles(landing.x, landing.y)) {
        if (neighbor->Type() == BubbleType::Copy || PuzzleCtrl::IsAroundMatchBubble(neighbor->Type())) {
            AddOnce(cells, neighbor->Cell());
        }
        if (!BubbleTypes::IsColor(neighbor->Type())) continue;
        for (const int color : ColorsOf(*neighbor)) {
            for (const BubbleList& ring : FloodRings(grid, *neighbor, color, false)) {
                for (const BubbleHandler* bubble : ring) AddOnce(cells, bubble->Cell());
            }
        }
    }
    return cells;
}

void TellScreen(const char* message) {
    if (Node* screen = Scene::CurrentScene()) screen->Send(message, {}, Delivery::Optional);
}

}  // namespace

void PuzzleCtrl::TutorialGuide(Vec3 pos) {
    if (shooter) AimAt(viewCamera->Owner().Position() + pos, *shooter);
}

void PuzzleCtrl::AimAt(Vec3 target, BubbleHandler& aimed) {
    // Must come first, as both moves read the stored direction through AimOf.
    SetShooterDirection(target, aimed.Owner().Position());
    isSpinner ? SpinnerDirectionMove(aimed) : DirectionMove(aimed);
}

GuideRules PuzzleCtrl::GuideRulesOf(const BubbleHandler& aimed) const {
    // One position at most for each dot sprite, which PlaceDots needs because it indexes the
    // sprites without a check.
    return {.maxDots = static_cast<int>(directions.size()),
            .isRocket = IsRocketBubble(aimed.Type()),
            .isPlainBubble = aimed.Type() == BubbleType::Normal};
}

void PuzzleCtrl::DirectionMove(BubbleHandler& aimed) {
    // On a board that has scrolled up, a rocket's guide ends two rows above the frame.
    constexpr float kScrolledRows = 2.5f;
    constexpr float kRocketRowsAboveFrame = 2;

    const float topRowY = grid->Owner().Position().y;
    const float rows = (topRowY - grid->Owner().Parent()->Position().y) / Coordinate::sizeY;
    // With the top row 4 rows above the frame, the guide ends 2 - 4 = -2 rows from it, which is 2
    // rows above the frame. With it 1 row above, the guide ends one row over the top row.
    const float rocketTopY = topRowY + (rows > kScrolledRows ? kRocketRowsAboveFrame - rows : 1) * Coordinate::sizeY;
    // An unchanged aim ends here, which saves tracing the flight and rebuilding the markers on
    // every held frame.
    if (!PlaceDots(TraceGuide(AimOf(aimed), GuideRulesOf(aimed), topRowY, rocketTopY))) return;

    SetDestPosition(aimed);
    ShowGuideArea(parkingStateInfo.destPoint, aimed);
    GuideAreaActive(true);
    DirectionActive(true, &aimed);
}

void PuzzleCtrl::SpinnerDirectionMove(BubbleHandler& aimed) {
    const GuideDots dots = TraceSpinnerGuide(AimOf(aimed), GuideRulesOf(aimed));
    if (!PlaceDots(dots)) return;

    // Sets destPoint, which the markers below are built around.
    SetDestPositionForSpinner(aimed);
    DirectionActive(true, &aimed);
    if (dots.reachesLanding) ShowGuideArea(parkingStateInfo.destPoint, aimed);
    GuideAreaActive(dots.reachesLanding);
}

// Answers whether the guide has to be redrawn. The sprites are moved in either case, so the guide
// follows a shooter that moves under a steady aim.
bool PuzzleCtrl::PlaceDots(const GuideDots& dots) {
    for (std::size_t i = 0; i < dots.positions.size(); ++i) directions[i]->Owner().SetPosition(dots.positions[i]);
    if (dots.positions.empty()) directions[0]->Owner().SetPosition(dots.muzzle);

    if (shooterDirection != prevShooterDirection) {
        // Keeps the aim before the present one: after aims A, B and C, prev holds C and prev2
        // holds B. ReleaseAim uses prev2 to undo a slip and the restarted touchTime to see how
        // late the change came.
        prev2ShooterDirection = std::exchange(prevShooterDirection, shooterDirection);
        touchTime = 0;
    } else if (IsGuideShowing()) {
        return false;
    }
    // The last dot would lie under the landed shot. One always shows, as no shot is released without it.
    directionCount = std::max(static_cast<int>(dots.positions.size()) - 1, 1);
    return true;
}

void PuzzleCtrl::DirectionActive(bool isActive, BubbleHandler* aimed) {
    if (!isActive) {
        TellScreen("ShowUI");
    } else if (!isSpinner) {
        TellScreen("HideUI");
    }
    const bool isShown = isActive && aimed;
    // The picture points up at rotation 0, so a shot straight up, at 90 degrees, needs no turn.
    if (isShown && IsRocketBubble(aimed->Type())) aimed->Owner().SetLocalRotation(AngleOf(shooterDirection) - 90);

    for (int i = 0; i < std::ssize(directions); ++i) {
        const bool isDotShown = isShown && i < directionCount;
        if (isDotShown) directions[i]->SetPicture(DotSprite(*aimed, directionCount - i));
        directions[i]->Owner().SetActive(isDotShown);
    }
}

void PuzzleCtrl::GuideAreaActive(bool isActive) {
    for (GuideArea* marker : guideAreas) {
        if (marker) marker->Owner().SetActive(isActive);
    }
}

void PuzzleCtrl::HideGuide() {
    DirectionActive(false);
    GuideAreaActive(false);
}

void PuzzleCtrl::SetAimDisable() {
    // Does nothing when no guide shows, so the screen is not told to show its UI over and over.
    if (IsGuideShowing()) HideGuide();
}

std::vector<Point> PuzzleCtrl::GuideCells(Point landing, BubbleType type) const {
    if (IsRainbowBubble(type)) return RainbowCells(*grid, landing);
    // A plain bubble has no cells, so ShowGuideArea then gives back all the markers.
    if (!IsItemBubble(type)) return {};
    std::vector<Point> cells = BlastCells(type, landing);
    std::erase_if(cells, [this](Point cell) { return !grid->IsValidPoint(cell.x, cell.y); });
    return cells;
}

void PuzzleCtrl::ShowGuideArea(Point point, const BubbleHandler& aimed) {
    const std::vector<Point> cells = GuideCells(point, aimed.Type());
    // Emptied references would count as markers in the comparisons below. The two loops then bring
    // the list to exactly one marker for each cell, which the indexing further down needs.
    std::erase(guideAreas, nullptr);
    while (guideAreas.size() > cells.size()) {
        TWPool::Abandon(guideAreas.front()->Owner());
        guideAreas.erase(guideAreas.begin());
    }
    while (guideAreas.size() < cells.size()) {
        guideAreas.emplace_back(TWPool::GetItem<GuideArea>("GuideArea", &grid->Owner()));
    }

    for (std::size_t i = 0; i < cells.size(); ++i) {
        GuideArea& marker = *guideAreas[i];
        marker.Owner().SetLocalPosition(Coordinate::PuzzleToWorld(cells[i]) + Vec3(0, 0, -3));
        marker.Owner().SetLocalScale(Vec3(Coordinate::sizeX));
        grid->Get(cells[i]) ? marker.ShowGuideArea() : marker.ShowGuideAreaEmpty();
    }
}
