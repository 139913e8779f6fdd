#pragma once

#include "ui/popup/StandardPopup.h"

class CoinFlight;

// Pays coins for a video, a few times a day.
class FreeCoinsPopupHandler : public StandardPopup {
public:
    Ref<Node> topCoinIcon;
    Ref<CoinFlight> coins;
    Ref<Label> coincount;
    Ref<Label> desc;
    Ref<Label> chanceCount;
    Ref<Node> btnOK;
    Ref<Node> btnWatch;

    void OnEnterPopup(const Value& param) override;
    // Works during a payout too, which has credited the coins by then.
    void OnEscape() override { Close(); }
    void Init();
    void OnClickWatch();
    void OnClickOK() { OnClickClose(); }

protected:
    bool CanDismiss() const override { return isCloseable; }
    void Describe(ClassTable& table) const override;

private:
    void ShowOffer(bool isOpen);
    void OnVideoClosed(bool isRewarded);
    Routine CoShowPayout();

    bool isCloseable = true;  // False from the request for a video to the end of its payout.
};
