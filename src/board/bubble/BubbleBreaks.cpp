// Special bubbles cracking and breaking, and covers being laid.
#include "board/bubble/BubbleHandler.h"
#include "board/effects/CrashEffects.h"
#include "board/effects/SpawnEffect.h"
#include "core/sound/TWSoundHelper.h"

namespace {

// Used as the argument of Lifted for crash effects and, negated, as the z of particles placed
// under the bubble.
constexpr float kCrashLift = 5;
// Clouds, leaves and honey score once their effect has had its moment.
constexpr float kLinger = 0.5f;

}  // namespace

// The effect hangs under the bubble's parent and not under the bubble, so it can play on when the
// bubble is hidden or given back. SetData sets that parent, so a record must have been bound
// before.
template <class T>
T& BubbleHandler::SpawnCrash(const std::string& templateName) {
    return SpawnEffect<T>(templateName, parent, Lifted(kCrashLift));
}

void BubbleHandler::AnimationCopy() {
    SpawnCrash<CopyCrackerHandler>("CopyCracker").Play();
    TWSoundHelper::Play("bubble_copy");
}

// Plays no sound itself: SetData uses it for a hit, while CoAnimationWood adds the pop sound for
// the break.
void BubbleHandler::AnimationWood() {
    SpawnCrash<WoodCrashHandler>("WoodCrash").Play(true);
}

void BubbleHandler::AnimationPinata() {
    SpawnCrash<PinataBubbleCrashHandler>("PinataBubbleCrash").Play();
}

void BubbleHandler::AnimationIron() {
    SpawnCrash<IronCrashHandler>("IronCrash").Play();
}

void BubbleHandler::AnimationCreateCover(BubbleType type, std::function<void()> onComplete) {
    // Honey is the only type tested for; any other type is laid as a ladybug cover, which also
    // takes over the completion callback.
    if (type == BubbleType::Honey) {
        SpawnCrash<HoneyCrashHandler>("HoneyCrash").Play();
        TWSoundHelper::Play("layer_honey");
    } else {
        AddDecoration("LadybugBubble", -1).Get<LadybugBubbleHandler>().Play(std::move(onComplete));
        TWSoundHelper::Play("layer_leaf");
    }
}

void BubbleHandler::AnimationShake() {
    PlayAnimator("shake");
}

void BubbleHandler::PlaySmoke() {
    PlayParticles(*smokeParticle);
}

void BubbleHandler::PlayParticles(const ParticleStyle& style) {
    // The particles are a child of the bubble itself, so they show only while its node is active.
    // They are removed after the upper end of the style's life range, when the longest-lived
    // particle is gone.
    Node& node = Owner().AddChild("particles", {0, 0, -kCrashLift});
    node.Add<Particles>(style);
    node.DestroyAfter(style.life.high);
}

// The effect takes the place of the bubble, which stays where it is, unseen, until its caller gives it back.
Routine BubbleHandler::CoBreak(Exit exit, ReturnPoint returnPoint) {
    // The capture takes the old strike by move before the new one is assigned, so the wrapper
    // calls the effect it was given and not itself. Exit calls strike when the delay is over, and
    // the look disappears at that moment, not before.
    exit.strike = [this, showEffect = std::move(exit.strike)] {
        HideLook();
        showEffect();
    };
    return CoExit(std::move(exit), std::move(returnPoint));
}

Routine BubbleHandler::CoAnimationCloud(float offsetTime, Point, int soundIndex, bool isScore,
                                        ReturnPoint returnPoint) {
    // This function is no coroutine: it returns the routine of CoBreak, and its parameters are
    // gone by the time the strike runs. The lambda therefore copies soundIndex; capturing it by
    // reference would leave it dangling.
    const auto disperse = [=, this] {
        PlayParticles(*cloudDeathParticle);
        PlayPopSound(soundIndex);
    };
    return CoBreak({.delay = offsetTime, .strike = disperse, .linger = kLinger, .isScore = isScore},
                   std::move(returnPoint));
}

Routine BubbleHandler::CoAnimationLeaves(float offsetTime, Point, int soundIndex, bool isScore,
                                         ReturnPoint returnPoint) {
    const auto scatter = [=, this] {
        SpawnCrash<LadybugBubbleCrashHandler>("LadybugBubbleCrash").Play();
        PlayPopSound(soundIndex);
    };
    return CoBreak({.delay = offsetTime, .strike = scatter, .linger = kLinger, .isScore = isScore},
                   std::move(returnPoint));
}

// No linger is given here, unlike for clouds and leaves, so Exit keeps its default.
Routine BubbleHandler::CoAnimationWood(float offsetTime, Point, int soundIndex, bool isScore, ReturnPoint returnPoint) {
    const auto splinter = [=, this] {
        AnimationWood();
        PlayPopSound(soundIndex);
    };
    return CoBreak({.delay = offsetTime, .strike = splinter, .isScore = isScore}, std::move(returnPoint));
}

// The sound index is ignored, since a pinata has one fixed sound.
Routine BubbleHandler::CoAnimationPinata(float offsetTime, Point, int, bool isScore, ReturnPoint returnPoint) {
    const auto spill = [this] {
        AnimationPinata();
        TWSoundHelper::Play("bubble_pinata");
    };
    return CoBreak({.delay = offsetTime, .strike = spill, .isScore = isScore}, std::move(returnPoint));
}

Routine BubbleHandler::CoAnimationBeachBall(float offsetTime, Point, int, bool isScore, ReturnPoint returnPoint) {
    const auto burst = [this] {
        SpawnCrash<BallCrashHandler>("BallCrash").Play();
        TWSoundHelper::Play("bubble_ball");
    };
    return CoBreak({.delay = offsetTime, .strike = burst, .isScore = isScore}, std::move(returnPoint));
}

Routine BubbleHandler::CoAnimationIron(float offsetTime, Point, int, bool isScore, ReturnPoint returnPoint) {
    return CoBreak({.delay = offsetTime, .strike = [this] { AnimationIron(); }, .isScore = isScore},
                   std::move(returnPoint));
}

// Honey passes AboveContainer as the parent of its score, where the other breaks leave that to the
// default.
Routine BubbleHandler::CoAnimationHoney(float offsetTime, Point, int, bool isScore, ReturnPoint returnPoint) {
    const auto splash = [this] { SpawnCrash<HoneyCrashHandler>("HoneyCrash").Play(); };
    return CoBreak(
        {.delay = offsetTime, .strike = splash, .linger = kLinger, .isScore = isScore, .scoreParent = AboveContainer()},
        std::move(returnPoint));
}
