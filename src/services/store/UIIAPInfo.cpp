/*
 * Sets the price text each time the row is enabled and passes clicks to the purchase controller,
 * ignoring the outcome.
 */
#include "services/store/UIIAPInfo.h"

#include "services/store/InappController.h"

void UIIAPInfo::Describe(ClassTable& table) const {
    table.Method("OnClickBuy", &UIIAPInfo::OnClickBuy);
}

void UIIAPInfo::OnEnable() {
    txtPrice->SetText(InappController::Instance->GetPrice(id, priceDefault));
}

void UIIAPInfo::OnClickBuy() {
    InappController::Instance->BuyProductID(id, [](bool) {});
}
