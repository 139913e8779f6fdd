// The changes between turns, the shooter's entrances and exits, and the flights of wings and creators.
#include "board/bubble/BubbleHandler.h"
#include "board/bubble/BubblePictures.h"
#include "board/bubble/ColorDraws.h"
#include "board/effects/PaintChangeHandler.h"
#include "board/grid/Coordinate.h"
#include "core/pool/Lease.h"

namespace {

// A picture swap takes 0.2 s to shrink and 0.1 s to grow, 0.3 s in all.
constexpr float kShrinkTime = 0.2f;
constexpr float kGrowTime = 0.1f;
// Of a frog's mouth and a spike's waking.
constexpr float kTransitionTime = 0.33f;
constexpr float kGhostFadeTime = 0.3f;
constexpr float kAppearTime = 0.3f;
constexpr float kVanishedScale = 0.1f;
constexpr float kTakeOffTime = 0.4f;
constexpr float kFlightTime = 0.6f;

}  // namespace

void BubbleHandler::FlashPaintChange() {
    // A hidden bubble still changes its colour, but without the flash.
    if (Owner().IsActive()) AddDecoration("PaintChange", -1).Get<PaintChangeHandler>().StartAnimation();
}

Routine BubbleHandler::CoChangePaintBubble(float offsetTime, std::vector<int> colors) {
    // The bubble can go back to the pool while a routine waits, so the lease is taken first and
    // tested after the wait, before the bubble is touched again.
    const Lease lease(*this);
    co_await Seconds(offsetTime);
    if (!lease) co_return;

    // The new colour is drawn after the wait, from the colour the bubble has by then.
    bubbleInfo->c = ColorDraws::Repaint(bubbleInfo->c, std::move(colors));
    FlashPaintChange();
    SetNormal();
}

Routine BubbleHandler::CoChangeWaterballoonBubble(float offsetTime, int color) {
    const Lease lease(*this);
    // The record changes before the wait, so the board already reckons with the new colour while
    // the picture still shows the old one.
    bubbleInfo->c = color;
    co_await Seconds(offsetTime);
    if (!lease) co_return;

    FlashPaintChange();
    // Binding the same record again rebuilds the look, the scores and matchedColor; Stay keeps a
    // hit animation from playing.
    SetData(bubbleInfo, BubbleState::Stay);
}

// Shrinks a sprite away, and lets it grow back with the picture that is due by then.
Routine BubbleHandler::CoSwapPicture(Ref<Sprite> target, std::function<std::string_view()> picture) {
    const Lease lease(*this);
    const Tween shrink = target->Owner().Tween().Scale(Vec3(0), kShrinkTime);
    co_await Seconds(kShrinkTime);
    if (!lease) co_return;

    // The wait may end slightly before the tween does. Completing it keeps the rest of the
    // shrinking from working against the growth started below.
    shrink.Complete();
    // The picture is asked for only now, so a change made during the shrinking is shown.
    target->SetPicture(picture());
    target->Owner().Tween().Scale(Vec3(1), kGrowTime);
}

Routine BubbleHandler::CoChangeMorphBubble(float offsetTime, int color) {
    const Lease lease(*this);
    bubbleInfo->c = color;
    co_await Seconds(offsetTime);
    if (lease) co_await CoSwapPicture(bubbleIn, [this] { return BubblePictures::Colored(bubbleInfo->c); });
}

Routine BubbleHandler::CoChangePlusMinusBubble(float offsetTime) {
    const Lease lease(*this);
    co_await Seconds(offsetTime);
    if (!lease) co_return;

    // Any type other than PlusTurn becomes PlusTurn, so the two alternate with each call.
    SetType(Type() == BubbleType::PlusTurn ? BubbleType::MinusTurn : BubbleType::PlusTurn);
    co_await CoSwapPicture(sprite, [this] { return BubblePictures::OfType(Type()); });
}

Routine BubbleHandler::CoChangeSpikeBubble(float offsetTime) {
    return CoFlip(offsetTime, {BubbleType::SpikeEnable, BubbleType::SpikeDisable, "awake", "sleep", "awakeIdle",
                               "sleepIdle", /*isOtherTypeKept=*/true});
}

Routine BubbleHandler::CoChangeFrogBubble(float offsetTime) {
    return CoFlip(offsetTime, {BubbleType::FrogOpen, BubbleType::FrogClose, "open", "close", "idleOpen", "idleClose",
                               /*isOtherTypeKept=*/false});
}

Routine BubbleHandler::CoFlip(float offsetTime, TwoStates states) {
    const Lease lease(*this);
    co_await Seconds(offsetTime);
    if (!lease) co_return;

    // A FrogClose is the second state: it becomes FrogOpen, plays "open" and after 0.33 s
    // "idleOpen". For a type that is neither state, isOtherTypeKept decides whether it stays or
    // becomes the first.
    if (Type() == states.first) {
        SetType(states.second);
    } else if (Type() == states.second || !states.isOtherTypeKept) {
        SetType(states.first);
    }
    PlayAnimator(Type() == states.first ? states.toFirst : states.toSecond);
    co_await Seconds(kTransitionTime);
    // The type is read again, because it may have changed during the transition.
    if (lease) PlayAnimator(Type() == states.first ? states.idleFirst : states.idleSecond);
}

Routine BubbleHandler::CoChangeGhostBubble(float offsetTime) {
    using enum BubbleType;
    if (!BubbleTypes::IsAnyOf(Type(), GhostEnable, GhostDisable)) co_return;

    const Lease lease(*this);
    // Remembered before the type is switched, since after the switch Type() would give the
    // opposite direction.
    const bool isFadingOut = Type() == GhostEnable;
    SetType(isFadingOut ? GhostDisable : GhostEnable);
    co_await Seconds(offsetTime);
    if (!lease) co_return;

    // Sets the starting alpha outright, so the fade runs its full range whatever tint the sprite
    // had.
    sprite->SetTint(Color::White().WithAlpha(isFadingOut ? 1 : kFadedAlpha));
    sprite->Tween().Alpha(isFadingOut ? kFadedAlpha : 1, kGhostFadeTime);
}

Routine BubbleHandler::CoAppearBubble(std::function<void()> callback, float scale) {
    Owner().SetLocalScale(Vec3(kVanishedScale));
    // The target is the cell size times the given scale, so a scale of 1 fills a normal cell.
    Owner().Tween().Scale(Vec3(Coordinate::sizeX * scale), kAppearTime).Ease(Ease::OutBack);
    co_await Seconds(kAppearTime);
    if (callback) callback();
}

Routine BubbleHandler::CoDisappearBubble(std::function<void()> callback) {
    Owner().Tween().Scale(Vec3(kVanishedScale), kAppearTime);
    co_await Seconds(kAppearTime);
    if (callback) callback();
}

Routine BubbleHandler::CoFly(FlightPath path) {
    const Lease lease(*this);
    const bool isWing = Type() == BubbleType::Wing;
    // Tweens still running on the node would pull it off the flight path.
    Tweens::Kill(Owner());
    Vec3 target = Coordinate::PuzzleToWorld(Cell());
    if (isWing) {
        SetFlying(true);
        target.z -= 1;
        // The path and the landing point shift by the same amount, so a wing does not jump in
        // depth when it lands.
        for (Vec3& point : *path) point.z -= 1;
    }
    co_await Seconds(kTakeOffTime);
    if (!lease) co_return;

    // The last step sets the exact cell position; with the take-off pause the whole flight lasts
    // 0.4 + 0.6 = 1 s.
    Owner().Tween().LocalPath(*path, kFlightTime).OnComplete([this, target] { Owner().SetLocalPosition(target); });
    co_await Seconds(kFlightTime);
    if (!lease) co_return;

    // Only now does the bubble count as resting; OnContact, for one, ignores bubbles in any other
    // state.
    state = BubbleState::Stay;
    if (isWing) SetFlying(false);
}

// Only holds the flying pose for the delay and moves nothing itself.
Routine BubbleHandler::CoAnimationMoveCreator(float delay) {
    const Lease lease(*this);
    SetFlying(true);
    co_await Seconds(delay);
    if (lease) SetFlying(false);
}

void BubbleHandler::SetFlying(bool isFlying) {
    if (animator) animator->SetBool("fly", isFlying);
}

Routine BubbleHandler::CoCloudAnimation() {
    constexpr float kTilt = 5;
    constexpr float kSwingTime = 1.2f;
    constexpr float kBreathTime = kSwingTime / 2;
    const Vec3 full(Coordinate::sizeX);
    const Vec3 squashed = full * Vec3(1, 0.9f, 1);

    // The delay keeps neighbouring clouds out of step.
    co_await Seconds(Random::Range(0.1f, 1.2f));
    Node& node = Owner();
    node.SetLocalRotation(kTilt);
    // One round lasts 2.4 s: two swings of 1.2 s and four breaths of 0.6 s. Both end at the tilt
    // and size they began with, so the endless loop has no visible seam.
    Sequence(*this)
        .Insert(0, node.Tween().Rotation(-kTilt, kSwingTime).Ease(Ease::InOutQuad))
        .Insert(kSwingTime, node.Tween().Rotation(kTilt, kSwingTime).Ease(Ease::InOutQuad))
        .Insert(0, node.Tween().Scale(squashed, kBreathTime))
        .Insert(kBreathTime, node.Tween().Scale(full, kBreathTime))
        .Insert(2 * kBreathTime, node.Tween().Scale(squashed, kBreathTime))
        .Insert(3 * kBreathTime, node.Tween().Scale(full, kBreathTime))
        .Loops(Tween::kForever)
        .Id(CloudWobbleId());
}

void BubbleHandler::StopCloudWobble() {
    // The flag is cleared as it is read, so repeated calls, such as from OnDisable, cost nothing.
    if (!std::exchange(isWobbling, false)) return;
    // The routine may still be in its random delay with no tween made yet; killing tweens alone
    // would let it start the wobble afterwards.
    Stop(CloudWobbleId());
    Tweens::Kill(CloudWobbleId());
}
