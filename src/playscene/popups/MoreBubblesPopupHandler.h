#pragma once

#include "playscene/popups/CoinPopup.h"

// "MoreBubblesPopup": sells extra moves for coins, and answers whether they were paid for. The opener grants them.
class MoreBubblesPopupHandler : public CoinPopup {
public:
    static constexpr int kPrice = 150;

    MoreBubblesPopupHandler() { itemPrice = kPrice; }

    void OnEnterPopup(const Value& param) override {
        LevelPopup::OnEnterPopup(param);
        FollowCoins();
    }
    void OnClickItem() {
        if (!AcceptBuyTap()) return;
        Pay();
        Answer(true);
    }

protected:
    Value Declined() const override { return false; }
    void Describe(ClassTable& table) const override {
        CoinPopup::Describe(table);
        table.Method("OnClickItem", &MoreBubblesPopupHandler::OnClickItem);
    }
};
