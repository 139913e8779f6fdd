#pragma once

#include "playscene/popups/LevelPopup.h"

// A popup that sells something for coins. Its counter follows the wallet while it is open.
class CoinPopup : public LevelPopup {
public:
    void OnLeavePopup() override;
    void OnClickStore();

    Ref<Label> coinCount;
    int itemPrice = 0;

protected:
    void Describe(ClassTable& table) const override;

    void FollowCoins() const;
    bool CanAfford() const;
    void Pay() const;
    // Handles a tap on the buy button up to the sale, and tells whether that may go ahead. Short coins open the store.
    bool AcceptBuyTap() const;
};
