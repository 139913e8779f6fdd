#pragma once

#include <functional>

#include "data/wallet/ShopItem.h"
#include "ui/popup/StandardPopup.h"

// Offers to remove the ads. From its fourth showing on it has a check box that stops further showings.
class AdsFreePopupHandler : public StandardPopup {
public:
    Ref<Node> checkIcon;
    Ref<Node> dontShowUI;
    Ref<Label> price;

    // Does nothing when the wallet already holds it. Calls back on success only.
    static void BuyAdFree(Component& screen, std::function<void(const Tarnwell::ShopItem&)> onBought);

    void OnEnterPopup(const Value& param) override;
    void OnClickDontShow();
    void OnClickBuy();

protected:
    void Describe(ClassTable& table) const override;

private:
    bool dontShow = false;
};
