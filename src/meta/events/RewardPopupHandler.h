#pragma once

#include "ui/popup/StandardPopup.h"

class CoinFlight;

// Opens one level-clear box, and offers to open it once more for a video. Leaving before the claim keeps the box.
class RewardPopupHandler : public StandardPopup {
public:
    Ref<Node> topCoinIcon;
    Ref<CoinFlight> coins;
    Ref<Animator> levelClearBox;
    Ref<Node> btnClaim;
    Ref<Node> btnOpen;
    Ref<Node> btnQiut;
    Ref<Label> coinText;
    Ref<Label> rewardCoinText;

    // The coins in the box of that 1-based number: fixed for the first five, then drawn.
    static int DrawReward(int boxNumber);

    void OnEnterPopup(const Value& param) override;
    void SetText();
    void OnClickClaim();
    void OnClickOpen();
    void OnClickQuit() { OnClickClose(); }

protected:
    bool CanDismiss() const override { return !isClaim; }
    void Describe(ClassTable& table) const override;

private:
    void OpenBox();
    Routine CoPayout();

    bool isClaim = false;  // A payout is running.
    int rewardCoin = 0;
    bool isFirst = true;  // The video has not been offered yet.
};
