#pragma once

#include "playscene/popups/ContinueOfferPopup.h"
#include "playscene/popups/StakesWarning.h"

// "OutOfBubblesPopup": the continue offer once more, with what stopping would lose. Its parameter is a dictionary of
// "daily", "vivra" and "tryCount".
class OutOfBubblesPopupHandler : public ContinueOfferPopup, public StakesWarning {
public:
    using OUT_RESULT = ContinueResult;

    void OnEnterPopup(const Value& param) override {
        LevelPopup::OnEnterPopup(param);
        ShowStakes(Stakes::From(param));
        ShowOffer(ParamOr(param["tryCount"], 0, "the continues taken"));
    }
    void OnClickPlay() { BuyContinue(); }

protected:
    void Describe(ClassTable& table) const override {
        ContinueOfferPopup::Describe(table);
        table.Method("OnClickPlay", &OutOfBubblesPopupHandler::OnClickPlay);
    }
};
