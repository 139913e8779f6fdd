// The seven transitions that Scene knows by name.
#pragma once

#include "ui/transition/Transition.h"

class FadeTransition : public Transition {
public:
    std::string Name() const override { return "Fade"; }
    Routine CoTransitionIn(float duration) override;
    Routine CoTransitionOut(float duration) override;
};

// Only waits.
class DelayTransition : public Transition {
public:
    std::string Name() const override { return "Delay"; }
    Routine CoTransitionIn(float duration) override { return CoTransitionOut(duration); }
    Routine CoTransitionOut(float duration) override;
};

// A round iris. The name is also the iris's mode, so the other shapes differ in nothing else.
class SpotlightTransition : public Transition {
public:
    std::string Name() const override { return "Spotlight"; }
    Routine CoTransitionIn(float duration) override;
    Routine CoTransitionOut(float duration) override;
};

class StarSpotlightTransition : public SpotlightTransition {
public:
    std::string Name() const override { return "StarSpotlight"; }
};

class HexagonSpotlightTransition : public SpotlightTransition {
public:
    std::string Name() const override { return "HexagonSpotlight"; }
};

class CustomTransition : public SpotlightTransition {
public:
    std::string Name() const override { return "Custom"; }
};

// Puts an advertisement up, and lets the change complete behind it.
class InterstitialTransition : public Transition {
public:
    std::string Name() const override { return "Interstitial"; }
    Routine CoTransitionIn(float duration) override;
    Routine CoTransitionOut(float duration) override;
    void SetCond(std::string sceneName_, bool isEnter_);

private:
    std::string sceneName;
    bool isEnter = false;
};
