// The family of one-shot effects. Each has the pool template of its name without "Handler", and its time in seconds.
#pragma once

#include <functional>

#include "board/effects/CrashEffect.h"

// A beach ball bursts.
struct BallCrashHandler : CrashEffect {
    BallCrashHandler() : CrashEffect(2) {}
};

// A bomb explodes.
struct BurningBigHandler : CrashEffect {
    BurningBigHandler() : CrashEffect(2) {}
};

// A bubble is caught in a bomb's blast.
struct BurningSmallHandler : CrashEffect {
    BurningSmallHandler() : CrashEffect(2) {}
};

// A Copy bubble takes a colour or pops.
struct CopyCrackerHandler : CrashEffect {
    CopyCrackerHandler() : CrashEffect(2) {}
};

// Ice cracks. No bubble freezes at present, so it has no template.
struct FrozenCrackerHandler : CrashEffect {
    FrozenCrackerHandler() : CrashEffect(1.2f) {}
};

// Honey is laid or removed.
struct HoneyCrashHandler : CrashEffect {
    HoneyCrashHandler() : CrashEffect(2) {}
};

// Iron breaks.
struct IronCrashHandler : CrashEffect {
    IronCrashHandler() : CrashEffect(1.2f) {}
};

// Leaves are swept away.
struct LadybugBubbleCrashHandler : CrashEffect {
    LadybugBubbleCrashHandler() : CrashEffect(2) {}
};

// Lightning strikes along a row.
struct LightningFullHandler : CrashEffect {
    LightningFullHandler() : CrashEffect(2) {}
};

// The mother duck is set free.
struct LoverDuckCrashHandler : CrashEffect {
    LoverDuckCrashHandler() : CrashEffect(2) {}
};

// A pinata is hit.
struct PinataBubbleCrashHandler : CrashEffect {
    PinataBubbleCrashHandler() : CrashEffect(2) {}
};

// A water bomb explodes.
struct WaterBombPangHandler : CrashEffect {
    WaterBombPangHandler() : CrashEffect(1) {}
};

// Wood is hit; a crack and the final break look the same.
struct WoodCrashHandler : CrashEffect {
    WoodCrashHandler() : CrashEffect(1.2f) {}

    Ref<Particles> death;

    void Play(bool /*isDeath*/) { CrashEffect::Play(); }

private:
    void OnBegin() override { death->Play(); }
};

// A ladybird lays leaves.
struct LadybugBubbleHandler : CrashEffect {
    LadybugBubbleHandler() : CrashEffect(1) {}

    Ref<Animator> animator;

    void Play(std::function<void()> callback) {
        animator->Play("play");
        onComplete = std::move(callback);
        CrashEffect::Play();
    }

private:
    void OnEnd() override {
        if (onComplete) onComplete();
    }

    std::function<void()> onComplete;
};
