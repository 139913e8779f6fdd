/*
 * Fills the continue popup with what the current offer grants.
 */
#include "playscene/popups/ContinuePopupHandler.h"

#include "core/sound/TWSoundHelper.h"

void ContinuePopupHandler::Describe(ClassTable& table) const {
    ContinueOfferPopup::Describe(table);
    table.Method("OnClickOK", &ContinuePopupHandler::OnClickOK).Method("OnClickNo", &ContinuePopupHandler::OnClickNo);
}

void ContinuePopupHandler::OnEnterPopup(const Value& param) {
    TWSoundHelper::Play("popup_outofmoves");
    ShowOffer(ParamOr(param, 0, "the continues taken"));
    // Reads the result ShowOffer has just stored, so it must follow that call. One item shows the
    // bomb alone, two add the rocket, and none shows the plain moves picture.
    const auto [moves, items] = ContinueGrant::Of(result);
    addMoveItemCount->SetText("+" + std::to_string(moves));
    addMove->SetActive(items == 0);
    addMoveItem->SetActive(items > 0);
    bomb->SetActive(items >= 1);
    rocket->SetActive(items >= 2);
}
