#pragma once

#include "meta/spin/PrizeWheel.h"
#include "ui/popup/StandardPopup.h"

class CoinFlight;

// The prize wheel: a free spin every twelve hours, and one more for a video. It goes from ready through spinning, the
// prize and its grant to the video offer or to waiting. From its draw to its grant the prize is owed in the store, and
// an opening while one is owed shows it ready for its claim.
class LuckySpinPopupHandler : public StandardPopup {
public:
    Ref<Node> wheel;
    Ref<Node> stopBtn;
    Ref<Node> claimBtn;
    Ref<Node> closeBtn;
    Ref<Node> watchBtn;
    Ref<Node> okBtn;
    Ref<Node> rewardRoot;  // The prize panel.
    Ref<Node> rewardAni;   // Its part that pops in.
    Ref<Node> againText;
    Ref<Node> rewardBox;  // The card behind the prize.
    Ref<Node> top;        // The counter of the item won.
    Ref<Sprite> topItemIcon;
    Ref<Sprite> itemIcon;
    Ref<CoinFlight> coins;
    Ref<Label> claimText;
    Ref<Label> itemCount;
    Ref<Label> timerText;
    Ref<Label> timerText2;
    Ref<Label> topItemText;
    Ref<Label> timerTextClam;
    Ref<HitBox> watchBtnCollider;

    void OnEnterPopup(const Value& param) override;
    void OnLeavePopup() override;
    void OnEscape() override {}

    void OnClickStop();
    void OnClickClaim();
    void OnClickWatch();
    void OnClickClose() override;

    void SetItem();
    // Readies the wheel when `canSpin` is set or a free spin is due; else shows the wait.
    void SetLuckySpinState(bool canSpin);
    // Whether a free spin is due. Clears a stored time that has passed.
    static bool CanSpin();
    // Moves the next free spin on, and saves.
    void SetSpinTime(int hours);
    // The very first spin always wins sector 0.
    int GetRandomElement() const;

protected:
    void Describe(ClassTable& table) const override;
    void OnDisable() override { tweener.Kill(); }

private:
    void StartRound();
    void ShowOwedPrize(PrizeWheel::OwedPrize owed);
    Routine CoPlay(float targetAngle);
    void FinishAnimation();
    Routine AnimationReward();
    void SetRewardItem();

    Routine CoClaim();
    Routine CoClosePopup(bool close);
    Routine CoCoinAnimation();

    void SetSpinOneMore();
    void SetNextTimeImage();
    Routine CoStartTimer();

    float _SpeedUpTime = 0;  // Seconds.
    float _Friction = 2.6f;  // The exponent of the slow-down.
    float _TotalTime = 5;
    int mForceReward = -1;            // The sector drawn.
    bool isRewardAniStarted = false;  // The prize is on show.
    bool isGain = false;              // It has been credited.
    bool isSecondChance = false;      // This spin was earned by a video.
    Tween tweener;                    // The idle spin.
    DateTime rewardTime;
    PrizeWheel::Weights probabilities{};
};
