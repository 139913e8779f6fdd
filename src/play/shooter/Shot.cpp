/*
 * Carries a shot from the stand to its landing. Shoot moves the item or the shooter into
 * moveShooter, and CoShoot leads it along the points of movePaths until Land places it on the grid
 * or gives it back; a rocket goes to LaunchRocket instead. shooterState is None in between and
 * becomes Park once the shot is settled. On a spinner board Land also starts the turning of the
 * centre, which runs on as a routine of its own.
 */
#include "core/director/Director.h"
#include "core/pool/TWPool.h"
#include "core/sound/TWSoundHelper.h"
#include "play/PuzzleCtrl.h"
#include "play/rules/Angles.h"
#include "play/rules/Lists.h"
#include "play/rules/ShotPath.h"
#include "ui/animation/ChangeShine.h"

void PuzzleCtrl::Shoot() {
    constexpr float kPathPointsPerSecond = 100;

    ++commonShootCount;
    changeShine->StopAnimation();
    // Must be cleared before UseItem, which sets it for bombs and rockets only and leaves it alone
    // for a granted rocket.
    isShotPaidByCharge = false;

    // The shot leaves its slot, so that it has one owner at any time.
    if (UseItem()) {
        btnCancel->SetActive(false);
        moveShooter = std::exchange(itemShooter, nullptr);
        const BubbleType type = moveShooter->Type();
        onUseItem(std::string(ToString(type)), false);
        if ((IsRainbowBubble(type) && LevelNumber() == Director::unlockRainbowItem) ||
            (IsLightningBubble(type) && LevelNumber() == Director::unlockLightningItem)) {
            commonShootCount = 0;
        }
    } else {
        moveShooter = std::exchange(shooter, nullptr);
        // The charge is recognised by the record itself, not by the bubble's type, so a similar
        // bubble with another record does not count.
        isShotPaidByCharge = moveShooter->bubbleInfo == chargedRecord;
        if (IsChargingBubble(moveShooter->Type())) onUseItem(std::string(ToString(moveShooter->Type())), true);
    }

    shooterState = ShooterState::None;
    // The number of points sets the flight time: 150 points take 1.5 seconds.
    Start(CoShoot(static_cast<float>(movePaths.size()) / kPathPointsPerSecond));
}

Routine PuzzleCtrl::CoShoot(float time) {
    if (isShotPaidByCharge) chargedRecord = nullptr;
    if (IsRocketBubble(moveShooter->Type())) {
        LaunchRocket();
        co_return;
    }

    // Rockets have left above, so a charge at this point was the bomb's. LaunchRocket clears the
    // rocket's.
    if (isShotPaidByCharge) hasBombBubble = false;
    TWSoundHelper::Play("bubble_shoot");
    moveShooter->StartTail();
    isShotFlying = true;

    float elapsed = 0;
    // Point i is due at i hundredths of a second. After a frame of 0.05 seconds the loop runs
    // through several points without waiting, yet visits each one, so no bounce sound is lost.
    for (int i = 0; i < std::ssize(movePaths); ++i) {
        moveShooter->Owner().SetPosition(movePaths[i]);
        if (Holds(bounceSound, i)) TWSoundHelper::Play("bubble_bounce");
        while (elapsed < time / static_cast<float>(movePaths.size()) * static_cast<float>(i)) {
            co_await NextFrame();
            elapsed += Time::Delta();
        }
    }

    isShotFlying = false;
    Land();
    // Set after Land, so that whoever sees Park finds the shot on the grid or moveShooter empty.
    shooterState = ShooterState::Park;
}

void PuzzleCtrl::Land() {
    // A shot with too many bounces, no destination or a cell it cannot take is lost; the empty
    // moveShooter tells later steps, such as SetCloudState, that nothing landed.
    if (reflectCount > kMaxReflections || !hasDestination || !CanLandAt(parkingStateInfo.destPoint)) {
        GiveBack(std::exchange(moveShooter, nullptr));
        return;
    }
    if (isSpinner) {
        if (BubbleHandler* motherDuck = grid->Get(Coordinate::spinnerPoint)) motherDuck->AnimationShake();
        Rotate(parkingStateInfo.hitWallPos, parkingStateInfo.direction);
    }
    TWSoundHelper::Play("bubble_join");
    moveShooter->StopTail();
    grid->Set(parkingStateInfo.destPoint, moveShooter);
}

// A rocket never reaches the grid: its picture flies off by itself while the match blasts its line.
void PuzzleCtrl::LaunchRocket() {
    onBombReset(false);
    TWSoundHelper::Play("bubble_rocket");
    moveShooter->bubbleInfo->x = kOffBoard.x;
    moveShooter->bubbleInfo->y = kOffBoard.y;

    if (Animator* flight = moveShooter->GetAnimator()) {
        Node& node = flight->Owner();
        // Hung under this node, the picture no longer depends on the bubble it came from and can
        // finish its flight alone.
        node.SetParent(Owner());
        node.SetPosition(moveShooter->Owner().Position() + Vec3(0, 0, -5));
        node.SetRotation(AngleOf(shooterDirection) - 90);
        flight->Play("play");
        Start(CoWaitAnimation(flight));
    }
    shooterState = ShooterState::Park;

    // A rocket that was bought or granted leaves an earned one untouched.
    if (!isShotPaidByCharge) return;
    hasRocketBubble = false;
    scoreInfo->boosterPopCombo = -1;
}

Routine PuzzleCtrl::CoWaitAnimation(Ref<Animator> animator) {
    flyingRockets.push_back(animator);
    // Lets a frame pass before the first check, so that the animator is not judged by its state at
    // the moment of Play.
    co_await NextFrame();
    co_await Until([animator] { return !animator || !AnimatorIsPlaying(*animator); });
    std::erase(flyingRockets, animator.Get());
    if (animator) TWPool::Abandon(animator->Owner());
}

// Exact for a state that lasts one second, as the rocket's does.
bool PuzzleCtrl::AnimatorIsPlaying(const Animator& animator) {
    return animator.StateLength() > animator.StateProgress();
}

float PuzzleCtrl::Rotate(Vec3 hitWallPos, Vec3 direction) {
    const float angle = SpinnerTurn(parkingStateInfo.wall, hitWallPos, direction, spinnerCenter->Position());
    // Only one routine may set the angle. The new turn starts from wherever the old one stopped,
    // and the returned angle is the one before CoRotate applies its factor.
    rotateRoutine.Stop();
    rotateRoutine = Start(CoRotate(angle, {}));
    return angle;
}

Routine PuzzleCtrl::CoRotate(float rotation, Callback callback) {
    rotation *= SpinnerTurnFactor(grid->GetRemainCount());
    const float startAngle = spinnerCenter->Rotation();
    const double startTime = Time::Now();
    while (!UpdateRotation(startAngle, rotation, startTime, 0)) co_await NextFrame();
    if (callback) callback();
}

bool PuzzleCtrl::UpdateRotation(float initialAngle, float totalRotation, double initialTime, float speedUpTime) {
    constexpr float kTurnTime = 2;
    constexpr float kSnapAngle = 0.005f;

    const float time = Clamp01(static_cast<float>(Time::Now() - initialTime) / kTurnTime);
    const float skipped = speedUpTime / kTurnTime;
    // Fast at first, slowing towards the end. Without speedUpTime, half of the two seconds gives 1
    // - 0.5^3 = 0.875, so a turn of 90 degrees has reached 78.75.
    float share = skipped + (1 - skipped) * (1 - std::pow(1 - (time - skipped) / (1 - skipped), 3.0f));
    // Ends the turn as soon as the rest is too small to see, instead of creeping on to the full
    // time.
    if (std::abs((1 - share) * totalRotation) < kSnapAngle) share = 1;

    const float angle = initialAngle + share * totalRotation;
    if (std::isfinite(angle)) spinnerCenter->SetRotation(angle);
    return share >= 1;
}
