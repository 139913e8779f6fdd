#pragma once

#include "playscene/popups/ContinueOfferPopup.h"

// "ContinuePopup": out of moves. Its parameter is the number of continues already taken in this attempt.
class ContinuePopupHandler : public ContinueOfferPopup {
public:
    using CONTINUEPOPUP_RESULT = ContinueResult;

    void OnEnterPopup(const Value& param) override;
    void OnClickOK() { BuyContinue(); }
    void OnClickNo() { OnClickClose(); }

    // The pictures of the offer: moves alone, or moves beside the items.
    Ref<Node> addMove;
    Ref<Node> addMoveItem;
    Ref<Label> addMoveItemCount;
    Ref<Node> bomb;
    Ref<Node> rocket;

protected:
    void Describe(ClassTable& table) const override;
};
