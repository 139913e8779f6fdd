#pragma once

#include "playscene/popups/CoinPopup.h"
#include "playscene/rules/ContinueOffer.h"

// The offer to play on, free, for coins or for a video, that both continue popups make. They answer with a
// ContinueResult; the play screen grants it.
class ContinueOfferPopup : public CoinPopup {
public:
    void OnClickFree() { ClickAndAnswer(result); }
    void OnClickWatchAndPlay();

    Ref<Node> watchAndPlay;
    Ref<Node> playOn;
    Ref<Node> playOnFree;
    Ref<Label> continuePrice;
    ContinueResult result = ContinueResult::ADDFIVEMOVE;

protected:
    void Describe(ClassTable& table) const override;
    Value Declined() const override { return ContinueResult::STOP; }

    void ShowOffer(int continuesTaken);
    void BuyContinue();
};
