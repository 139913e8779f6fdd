#pragma once

#include <array>

#include "meta/rush/VivraRush.h"
#include "ui/popup/StandardPopup.h"

class Kit2dProgress;

// Shows the rush's medal ladder and its countdown, and awards a medal that has not been shown yet. A ladder position
// is the number of medals shown as earned.
class VivraRushPopupHandler : public StandardPopup {
public:
    // By ladder position.
    static constexpr std::array arrowY{-3.5f, -2.7f, -0.06f, 2.6f};
    static constexpr std::array progressPercent{0.0f, 19.0f, 53.0f, 100.0f};
    // The states of `medal`, by rung.
    static constexpr std::array medalName{"bronze", "silver", "gold"};

    std::array<Ref<Sprite>, VivraRush::kMedals> greenBg;
    Ref<Kit2dProgress> progress;
    Ref<Node> arrow;
    Ref<Animator> medal;
    Ref<Sprite> medalSprite;
    Ref<Label> timer;
    std::array<Ref<Particles>, VivraRush::kMedals> medalParticle;

    void OnEnterPopup(const Value& param) override;
    // Works during an award too.
    void OnEscape() override { Close(); }

    // Switches the counting of medals on, and shows the running rush.
    void Announce();
    void Init();
    void PlayAnimation(int currentReach);

protected:
    bool CanDismiss() const override { return isCloseable; }
    void Describe(ClassTable& table) const override;
    void OnDisable() override { arrowSeq.Kill(); }

private:
    void ShowPosition(int position);
    Routine CoAward();
    void RaiseArrow();
    Routine CoFillBar();

    Tween arrowSeq;
    int from = 0;
    int to = 0;
    float animationTime = 0.3f;
    bool isCloseable = false;
};
