// The ways in which a bubble leaves the board: popping, exploding, falling and flying off as a bonus.
#include <fmt/format.h>

#include "board/bubble/BubbleHandler.h"
#include "board/effects/CrashEffects.h"
#include "board/effects/DropAnimationHandler.h"
#include "board/effects/MatchAnimationHandler.h"
#include "board/effects/SpawnEffect.h"
#include "board/score/BubbleScore.h"
#include "board/score/BubbleScoreHandler.h"
#include "core/pool/Lease.h"
#include "core/sound/TWSoundHelper.h"
#include "play/PuzzleCtrl.h"
#include "playscene/hud/PlusMinusHandler.h"

namespace {

// How far things are moved towards the camera.
constexpr float kBurstLift = 1;
// Lifts add up, because Lifted starts from where the bubble is now: one popped at z 0 moves to -5
// and its burst appears at -6.
constexpr float kPopLift = 5;
constexpr float kDropLift = 10;
constexpr float kBurningLift = 20;
constexpr float kPopUpLift = 50;
// A fixed world depth, not a distance like the lifts above.
constexpr float kExplosionZ = -20;

// Gives null when no controller is running; the callers pass that on as the parent.
Node* ControllerCenter() {
    const PuzzleCtrl* controller = Coordinate::Running();
    return controller ? controller->center.Get() : nullptr;
}

}  // namespace

// Static, with its arguments by value, so it needs nothing from the bubble, which may be gone by
// the end of the frame.
Routine BubbleHandler::CoReport(Ref<BubbleHandler> bubble, int score, ReturnPoint returnPoint) {
    co_await EndOfFrame();
    if (returnPoint) returnPoint(bubble, score);
}

// The common course of most exits: delay, strike, linger, finish, score, report. `exit` is taken
// by value because its callbacks must outlive the waits.
Routine BubbleHandler::CoExit(Exit exit, ReturnPoint returnPoint) {
    const Ref<BubbleHandler> self = this;
    // Taken before the first wait and tested after each one, before the bubble is touched.
    const Lease lease(*this);
    // Kept aside so that there is something to report if the bubble is lost during the waits. If
    // it is not, the score is read again after `finish`, as it may have changed meanwhile.
    int score = matchScore;

    // Finished first, so that the strike lifts the bubble from its resting place and the bounce
    // does not move it afterwards.
    Tweens::Complete(BounceId());
    co_await Seconds(exit.delay);
    if (lease && exit.strike) exit.strike();
    if (exit.linger > 0) co_await Seconds(exit.linger);
    if (lease) {
        if (exit.finish) exit.finish();
        score = matchScore;
    }

    // A negative score counts as 0. When the lease has ended the points are still reported, but no
    // number pops up.
    score = exit.isScore ? std::max(score, 0) : 0;
    if (lease && score > 0) ShowScore(score, exit.scoreParent);
    co_await CoReport(self, score, std::move(returnPoint));
}

void BubbleHandler::ShowScore(int score, Node* popUpParent) {
    SpawnEffect<BubbleScoreHandler>("BubbleScore", popUpParent ? popUpParent : ControllerCenter(), Lifted(kPopUpLift))
        .SetData(std::to_string(score));
}

void BubbleHandler::PlayPopSound(int soundIndex) {
    // Indexes below 1 are silent, and all others play the same sound.
    if (soundIndex >= 1) TWSoundHelper::Play("bubble_pop1");
}

Routine BubbleHandler::CoAnimationMatch(BubbleType hitType, float offsetTime, int soundIndex, bool isScore,
                                        int matchColor, ReturnPoint returnPoint) {
    const int code = bubbleInfo->c;
    const bool isSplit =
        ColorCode::IsTwoColor(code) && BubbleTypes::IsAnyOf(hitType, BubbleType::Normal, BubbleType::Rainbow);
    const bool losesSecond = ColorCode::IsTwoColor(code) && matchColor == ColorCode::Second(code);
    const int lostColor = losesSecond ? ColorCode::Second(code) : ColorCode::First(code);
    // The record changes before the delay, not with the pop, so the rules already see the colour
    // that remains. For red (0) and blue (2) with `matchColor` 2, blue is lost and `c` becomes 0.
    // A `matchColor` that is not the second colour costs the first.
    if (isSplit) bubbleInfo->c = losesSecond ? ColorCode::First(code) : ColorCode::Second(code);

    const auto pop = [=, this] {
        PlayPopSound(soundIndex);
        Lift(kPopLift);
        // Must come before SetData, which puts the state back to Stay, while the effect still
        // depends on BombMatch.
        ShowPopEffect(hitType, BubbleTypes::IsColor(Type()) ? lostColor : 0);
        if (isSplit) {
            SetData(bubbleInfo, BubbleState::Stay);
            // The bubble stays on the board, so it returns to the depth it had before the pop.
            Lift(-kPopLift);
        }
    };
    co_await CoExit({.delay = offsetTime, .strike = pop, .isScore = isScore}, std::move(returnPoint));
}

// The order of the tests decides: a Plus hit by a bomb shows its own effect rather than flames,
// and a bomb's flames go before a copy's or a rainbow's effect.
void BubbleHandler::ShowPopEffect(BubbleType hitType, int color) {
    using enum BubbleType;
    constexpr Vec3 kAboveBubble{0, 0.5f, 0};
    constexpr float kBurningScale = 0.3f;

    if (Type() == Paint) return;
    if (BubbleTypes::IsAnyOf(Type(), Plus, Minus, PlusTurn, MinusTurn)) {
        SpawnEffect<PlusMinusHandler>("PlusMinus", AboveContainer(), Lifted(kPopUpLift) + kAboveBubble)
            .SetData(bubbleInfo->t);
    } else if (state == BubbleState::BombMatch) {
        auto& burning = SpawnEffect<BurningSmallHandler>("BurningSmall", Owner().Parent(), Lifted(kBurningLift));
        burning.Owner().SetLocalScale(Vec3(kBurningScale));
        burning.Play();
    } else if (Type() == Copy) {
        AnimationCopy();
    } else if (hitType == Rainbow) {
        SpawnBurst().StartRainbowAnimation();
    } else {
        SpawnBurst().StartAnimation(color);
    }
}

MatchAnimationHandler& BubbleHandler::SpawnBurst() {
    return SpawnEffect<MatchAnimationHandler>("MatchAnimation", Owner().Parent(), Lifted(kBurstLift));
}

Routine BubbleHandler::CoAnimationSpecialMatch(float offsetTime, Point, bool isScore, ReturnPoint returnPoint) {
    constexpr float kBeamTime = 0.3f;
    return CoExit({.delay = offsetTime,
                   .strike = [this] { Explode(); },
                   .linger = Type() == BubbleType::Lightning ? kBeamTime : 0,
                   .finish = [this] { Lift(kPopLift); },
                   .isScore = isScore},
                  std::move(returnPoint));
}

void BubbleHandler::Explode() {
    Node* board = Owner().Parent();
    // Keeps the bubble's x and y but replaces its depth. Types without a branch below make neither
    // sound nor effect.
    const Vec3 position(Vec2(Owner().Position()), kExplosionZ);
    if (Type() == BubbleType::Lightning) {
        TWSoundHelper::Play("bubble_lightning");
        auto& beam = SpawnEffect<LightningFullHandler>("LightningFull", board, position);
        // Along the bubble's row, however the board is turned.
        beam.Owner().SetLocalX(0);
        beam.Owner().SetLocalRotation(0);
        beam.Play();
    } else if (Type() == BubbleType::Bomb) {
        TWSoundHelper::Play("bubble_bomb");
        SpawnEffect<BurningBigHandler>("BurningBig", board, position).Play();
    } else if (Type() == BubbleType::WaterBomb) {
        TWSoundHelper::Play("bubble_waterbomb");
        SpawnEffect<WaterBombPangHandler>("WaterBombPang", board, position).Play();
    }
}

Routine BubbleHandler::CoAnimationCoverMatch(float offsetTime, Point, bool isScore, ReturnPoint returnPoint) {
    constexpr float kCoverLinger = 0.11f;
    // A rope vanishes at the strike; other covers stay visible through the linger.
    const auto untie = [this] {
        if (Type() == BubbleType::Rope) HideLook();
    };
    return CoExit({.delay = offsetTime, .strike = untie, .linger = kCoverLinger, .isScore = isScore},
                  std::move(returnPoint));
}

Routine BubbleHandler::CoAnimationEtc(float offsetTime, bool isScore, ReturnPoint returnPoint) {
    return CoExit({.delay = offsetTime, .isScore = isScore}, std::move(returnPoint));
}

Routine BubbleHandler::CoAnimationClearSpinnerBubble(ReturnPoint returnPoint) {
    constexpr float kPause = 0.5f;
    const auto setFree = [this] {
        bubbleIn->Owner().SetActive(false);
        sprite2->Owner().SetActive(false);
        auto& crash = SpawnEffect<LoverDuckCrashHandler>("LoverDuckCrash", parent, Lifted(kPopLift));
        crash.Owner().SetLocalRotation(0);
        crash.Play();
    };
    // Half a second before the crash and half a second after it, so the score comes after one
    // second.
    return CoExit({.delay = kPause, .strike = setFree, .linger = kPause}, std::move(returnPoint));
}

Routine BubbleHandler::CoAnimationDrop(float offsetTime, float animationTime, Vec3 position1, Vec3 position2, Point,
                                       ReturnPoint returnPoint) {
    constexpr float kFadeTime = 0.3f;
    constexpr float kSinkTime = 0.41f;
    const Ref<BubbleHandler> self = this;
    const Lease lease(*this);

    // Stopped rather than finished, since the fall sets out from a given position and not from
    // where the bounce would end.
    Tweens::Kill(BounceId());
    if (!isSpinner) co_await Seconds(offsetTime);
    if (lease) StartFalling(position1, position2, animationTime);
    co_await Seconds(animationTime);
    if (lease) {
        TWSoundHelper::Play("bubble_fall");
        // The animated child goes at once, so FadeLook is left with the sprites and the plain
        // child.
        InitAnimatorObj();
        FadeLook(kFadeTime);
    }
    co_await Seconds(kSinkTime);
    // The 0.41 seconds outlast the fade of 0.3, so the look is gone before the score shows. Unlike
    // CoExit, a lost bubble reports 0 here.
    co_await CoReport(self, lease ? ScoreDrop() : 0, std::move(returnPoint));
}

void BubbleHandler::StartFalling(Vec3 from, Vec3 to, float seconds) {
    constexpr float kFirstDip = 0.5f;
    Lift(kDropLift);
    // Both ends get the same lift as the bubble, or the path would pull it back to its old depth.
    from.z -= kDropLift;
    to.z -= kDropLift;
    SpawnEffect<DropAnimationHandler>("DropAnimation", ControllerCenter(), Owner().Position()).StartAnimation();

    // Halfway across but just 0.5 below the start: from (2, 6, 0) to (4, -4, 0) it is (3, 5.5,
    // -10). The bubble drifts sideways first and then plunges.
    const Vec3 middle{(from.x + to.x) / 2, from.y - kFirstDip, from.z};
    Owner().Tween().Path({from, middle, to}, seconds).Ease(Ease::InSine);
}

int BubbleHandler::ScoreDrop() {
    // What falls while the level is being set up is not the player's doing.
    const PuzzleCtrl* controller = Coordinate::Running();
    if (dropScore <= 0 || (controller && controller->State() == GAMESTATE::PENDING)) {
        // Cleared as well as returned, so that GetDropScore agrees with what was reported.
        dropScore = 0;
        return 0;
    }
    // Such a bubble is of type Normal in its record, but falls for the score of a Fusion bubble.
    if (Type() == BubbleType::Normal && ColorCode::IsTwoColor(bubbleInfo->c)) {
        dropScore = BubbleScore::dropScore[BubbleType::Fusion];
    }
    ShowScore(dropScore);
    return dropScore;
}

Routine BubbleHandler::CoClearAnimation(int, int, ReturnPoint returnPoint) {
    constexpr float kFlightTime = 0.7f;
    constexpr float kFlightZ = -7;
    constexpr float kFadeTime = 0.1f;
    constexpr float kBurstTime = 0.15f;
    constexpr float kScoreTime = 0.35f;
    constexpr int kSoundCount = 6;
    constexpr int kBonus = 500;
    constexpr int kBoosterBonus = 2500;
    const Ref<BubbleHandler> self = this;
    const Lease lease(*this);
    // Settled before the flight, so that the full bonus is reported even if the bubble is lost on
    // the way.
    const int bonus = PuzzleCtrl::IsChargingBubble(Type()) ? kBoosterBonus : kBonus;

    Tweens::Complete(BounceId());
    Owner().Tween().LocalPosition({Random::Range(-5.0f, 5.0f), Random::Range(4.0f, 7.0f), kFlightZ}, kFlightTime);
    co_await Seconds(kFlightTime);
    if (lease) {
        FadeLook(kFadeTime);
        TWSoundHelper::Play(fmt::format("clear_bubbles{0}", Random::Range(1, kSoundCount + 1)));
        SpawnBurst().StartAnimation(bubbleInfo->c);
    }
    co_await Seconds(kBurstTime);
    if (lease) ShowScore(bonus);
    // With the flight of 0.7 and the burst of 0.15 seconds, the report comes about 1.2 seconds
    // after the start.
    co_await Seconds(kScoreTime);
    co_await CoReport(self, bonus, std::move(returnPoint));
}
