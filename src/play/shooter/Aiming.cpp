/*
 * Turns the player's touch into an aim and the aim into a landing cell. While the pointer is held,
 * MouseTouch keeps aiming; on release, ReleaseAim settles the direction and starts the flight.
 * SetDestPosition and its spinner counterpart trace the shot, and AdoptPath cuts the path back to
 * a free cell and stores it in the members that describe the flight. The guide uses the same
 * tracing, so the markers and the shot agree on the landing.
 */
#include "play/PuzzleCtrl.h"
#include "play/rules/Angles.h"
#include "play/rules/ShotPath.h"
#include "ui/animation/ChangeShine.h"

bool PuzzleCtrl::IsTouchingPlayArea() const {
    return std::ranges::any_of(Collision::Ray(*viewCamera, Input::Pointer()),
                               [](const HitBox* box) { return box->Owner().Tag() == kTouchAreaTag; });
}

void PuzzleCtrl::MouseTouch() {
    if (Input::WasCanceled() || !IsTouchingPlayArea()) {
        // Hiding the guide also cancels the shot, since a release only counts while the guide
        // shows.
        SetAimDisable();
        return;
    }
    // With no item to shoot, the shooter must exist.
    BubbleHandler& aimed = itemShooter ? *itemShooter : *shooter;
    if (Input::WasReleased() && IsGuideShowing()) {
        ReleaseAim(aimed);
    } else if (Input::IsHeld()) {
        AimAt(Vec3(viewCamera->ScreenToWorld(Input::Pointer()), 0), aimed);
    }
}

void PuzzleCtrl::ReleaseAim(BubbleHandler& aimed) {
    // A finger slips as it lifts. A change of aim this late is undone, and a wild one cancels the shot.
    constexpr float kSlipTime = 0.15f;
    constexpr float kFlickAngle = 30;

    HideGuide();
    if (prev2ShooterDirection != Vec3(0) && touchTime < kSlipTime) {
        // touchTime counts from the last change of aim. If the aim moves from 45 to 50 degrees 0.1
        // s before the release, the shot goes at 45; if it jumps to 80, the 35 degrees exceed the
        // limit and nothing is shot.
        if (GetAngle(shooterDirection, prev2ShooterDirection) > kFlickAngle) return;
        // A plain shot is traced again below, because the stored landing belongs to the slipped
        // aim.
        shooterDirection = prev2ShooterDirection;
    }
    // An item goes where its markers were.
    if (aimed.Type() == BubbleType::Normal) isSpinner ? SetDestPositionForSpinner(aimed) : SetDestPosition(aimed);
    shooterState = ShooterState::Move;
}

void PuzzleCtrl::SetShine() {
    if (Input::WasReleased() || Input::WasCanceled()) changeShine->StartAnimation();
    if (Input::WasPressed()) changeShine->StopAnimation();
}

// Only while the opening scroll runs: its end is what sets the speed back.
void PuzzleCtrl::MoveFast() {
    if (IsStart && IsTouchingPlayArea()) Time::SetScale(2);
}

void PuzzleCtrl::SetShooterDirection(Vec3 touchPos, Vec3 startPos) {
    // A touch well below the shooter gives no direction, so the last aim stays.
    shooterDirection = AimDirection(touchPos, startPos).value_or(shooterDirection);
}

float PuzzleCtrl::GetAngle(Vec3 direction1, Vec3 direction2) {
    return AngleBetween(direction1, direction2);
}

ShotAim PuzzleCtrl::AimOf(const BubbleHandler& aimed) const {
    constexpr float kFeelerRadius = 0.1f;
    return {.start = aimed.Owner().Position(),
            .direction = shooterDirection,
            .walls = {minX, maxX, minY, maxY},
            .collides = [this](Vec3 from, Vec3 to) { return IsCollidingBubble(from, to, kFeelerRadius); }};
}

void PuzzleCtrl::SetDestPosition(const BubbleHandler& aimed) {
    AdoptPath(TraceShot(AimOf(aimed), grid->Owner().Position().y));
}

void PuzzleCtrl::SetDestPositionForSpinner(const BubbleHandler& aimed) {
    ShotPath path = TraceSpinnerShot(AimOf(aimed));
    parkingStateInfo.wall = path.lastWall;
    parkingStateInfo.hitWallPos = path.lastWallPosition;
    // A lost shot leaves the earlier direction in place. All of this is read before the path is
    // moved away below.
    if (path.reflectCount <= kMaxReflections) parkingStateInfo.direction = path.direction;
    AdoptPath(std::move(path));
}

// The shot lands in the last free cell that its path passes through, and flies no further than that.
void PuzzleCtrl::AdoptPath(ShotPath&& path) {
    movePaths = std::move(path.points);
    bounceSound = std::move(path.bounces);
    reflectCount = path.reflectCount;
    hasDestination = false;
    // The points are kept, so a lost shot can still fly, but it has no cell to land in.
    if (isSpinner && reflectCount > kMaxReflections) return;

    while (!movePaths.empty() && !CanLandAt(CellAt(movePaths.back()))) movePaths.pop_back();
    // If no point is left, the shooter's own surroundings are searched, on either kind of board.
    const std::optional<Point> cell = movePaths.empty() ? FreeCellAtShooter() : CellAt(movePaths.back());
    if (!cell) return;

    hasDestination = true;
    parkingStateInfo.destPoint = *cell;
    // Lies past the cell's centre along the flight: half a row on a normal board, a third of a row
    // on a spinner board, where the direction is 2/3 long.
    parkingStateInfo.destPosition =
        grid->Owner().Position() + Coordinate::PuzzleToWorld(*cell) + path.direction * (Coordinate::sizeY * 0.5f);
}

Point PuzzleCtrl::CellAt(Vec3 worldPosition) const {
    const Point cell = Coordinate::WorldToPuzzle(grid->Owner().WorldToLocal(worldPosition));
    // Odd rows hold one bubble fewer. With a width of 11, x goes up to 10 in even rows and 9 in
    // odd ones. The row is not clamped, so CanLandAt has to refuse rows off the board.
    return {std::clamp(cell.x, 0, Coordinate::gridWidth - (cell.y % 2 == 0 ? 1 : 2)), cell.y};
}

// A spinner board can swing right up to the shooter. The shot must still land, or the board would never turn away.
std::optional<Point> PuzzleCtrl::FreeCellAtShooter() const {
    const Point own = CellAt(currentPosition->Position());
    std::vector<Point> cells = Coordinate::GetNeighborPoints(own);
    // Put in front so that the shooter's own cell is preferred to its neighbours.
    cells.insert(cells.begin(), own);
    const auto free = std::ranges::find_if(cells, [this](Point cell) { return CanLandAt(cell); });
    return free == cells.end() ? std::nullopt : std::optional(*free);
}

bool PuzzleCtrl::CanLandAt(Point cell) const {
    const BubbleHandler* occupant = grid->Get(cell);
    // A GhostDisable bubble counts as free here, just as the spinner's collision test lets shots
    // pass through it.
    return grid->IsValidPoint(cell.x, cell.y) && (!occupant || occupant->Type() == BubbleType::GhostDisable);
}

bool PuzzleCtrl::IsCollidingBubble(Vec3 startPos, Vec3 endPos, float radius) const {
    // The grid checks the step without the radius. The spinner board looks for colliders around
    // the middle of the step instead, which relies on the steps being short.
    if (!isSpinner) return grid->IsCollidingBubble(startPos, endPos);

    return std::ranges::any_of(Collision::Overlap((startPos + endPos) * 0.5f, radius), [](const Collider* collider) {
        const Node& node = collider->Owner();
        const BubbleHandler* bubble = node.Find<BubbleHandler>();
        return bubble && node.Name().find(BubbleHandler::kOnBoard) != std::string::npos &&
               bubble->state == BubbleState::Stay && bubble->Type() != BubbleType::GhostDisable;
    });
}
