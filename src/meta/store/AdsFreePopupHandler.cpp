/*
 * Shows the offer to remove the ads, counts its showings in the user's progress and sells the
 * product. This popup and the store both buy through the static BuyAdFree, which takes the buying
 * screen as a parameter. The player's choice in the check box is saved at each click, not on
 * closing.
 */
#include "meta/store/AdsFreePopupHandler.h"

#include "data/wallet/Wallet.h"
#include "meta/Progress.h"
#include "meta/store/Purchase.h"
#include "services/diagnostics/Debugger.h"

void AdsFreePopupHandler::Describe(ClassTable& table) const {
    StandardPopup::Describe(table);
    table.Method("OnClickDontShow", &AdsFreePopupHandler::OnClickDontShow)
        .Method("OnClickBuy", &AdsFreePopupHandler::OnClickBuy);
}

void AdsFreePopupHandler::OnEnterPopup(const Value& param) {
    constexpr int kShowingsWithoutCheckBox = 3;
    StandardPopup::OnEnterPopup(param);
    dontShow = false;
    checkIcon->SetActive(false);
    const int showings = ++Progress::User().showAdsFreeCount;
    Progress::SaveUser();
    // The count already includes this showing: 3 > 3 hides the box, 4 > 3 shows it.
    dontShowUI->SetActive(showings > kShowingsWithoutCheckBox);
    price->SetText(Purchase::Product(Purchase::kAdFree).price);
}

void AdsFreePopupHandler::OnClickDontShow() {
    PlayButtonSound();
    dontShow = !dontShow;
    checkIcon->SetActive(dontShow);
    Progress::User().dontShowAdsFree = dontShow;
    Progress::SaveUser();
}

void AdsFreePopupHandler::OnClickBuy() {
    PlayButtonSound();
    BuyAdFree(*this, [this](const Tarnwell::ShopItem& product) {
        Purchase::LogIfFirst(product.id);
        Close();
    });
}

void AdsFreePopupHandler::BuyAdFree(Component& screen, std::function<void(const Tarnwell::ShopItem&)> onBought) {
    if (Tarnwell::Wallet::GetItemCount(Purchase::kAdFree) > 0) return;

    const Tarnwell::ShopItem& product = Purchase::Product(Purchase::kAdFree);
    // Worked out before the purchase begins, to check the wallet afterwards: 0 held and a reward
    // of 1 must give 1.
    const int expected = Purchase::HeldCount(product) + product.rewards.front().count;
    Purchase::Begin(
        product, [buyer = Ref<Component>(screen), &product, expected, onBought = std::move(onBought)](bool isBought) {
            Scene::Unlock();
            // The lock is lifted before this test, or a failed purchase or a vanished screen would
            // leave it on. The screen must still exist because onBought may use it, as the
            // callback of OnClickBuy does.
            if (!isBought || !buyer) return;
            Debugger::Assert(Purchase::HeldCount(product) == expected, buyer->Owner().Name() + " purchase error");
            onBought(product);
        });
}
