/*
 * Ties the coin label to CoinCounter from FollowCoins until the popup is left, and handles the
 * steps of a sale.
 */
#include "playscene/popups/CoinPopup.h"

#include "data/wallet/Wallet.h"
#include "ui/kit/CoinCounter.h"

void CoinPopup::Describe(ClassTable& table) const {
    LevelPopup::Describe(table);
    table.Method("OnClickStore", &CoinPopup::OnClickStore).Property("itemPrice", &CoinPopup::itemPrice);
}

void CoinPopup::FollowCoins() const {
    CoinCounter::Follow(*coinCount);
}

void CoinPopup::OnLeavePopup() {
    LevelPopup::OnLeavePopup();
    CoinCounter::Unfollow(*coinCount);
}

void CoinPopup::OnClickStore() {
    PlayButtonSound();
    CoinCounter::OpenStore();
}

bool CoinPopup::CanAfford() const {
    return CoinCounter::Coins() >= itemPrice;
}

// Doesn't check the balance, so CanAfford has to pass first.
void CoinPopup::Pay() const {
    Tarnwell::Wallet::Use("coin", itemPrice);
}

// A tap the popup can't answer ends here, before any sound.
bool CoinPopup::AcceptBuyTap() const {
    if (!CanAnswer()) return false;
    PlayButtonSound();
    if (CanAfford()) return true;
    CoinCounter::OpenStore();
    return false;
}
