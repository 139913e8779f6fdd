/*
 * Runs the sale of one bundle, from the click to the landing of the coins. A purchase lowers
 * isCloseable, which blocks dismissal and a second click, and a failure or the end of the coin
 * flight raises it again. Derived popups give the product id and can override IsForSale, OnBought
 * and BoughtResult.
 */
#include "meta/store/OfferPopupHandler.h"

#include "meta/store/Purchase.h"
#include "ui/kit/CoinCounter.h"
#include "ui/kit/CoinFlight.h"

void OfferPopupHandler::Describe(ClassTable& table) const {
    StandardPopup::Describe(table);
    table.Method("OnClickBuy", &OfferPopupHandler::OnClickBuy);
}

void OfferPopupHandler::OnEnterPopup(const Value& param) {
    StandardPopup::OnEnterPopup(param);
    isCloseable = true;
    Init();
}

void OfferPopupHandler::Init() {
    SetText();
    coins->Hide();
}

void OfferPopupHandler::SetText() {
    CoinCounter::Show(*coincount);
}

void OfferPopupHandler::OnClickBuy() {
    PlayButtonSound();
    if (!isCloseable || !IsForSale()) return;
    const Tarnwell::ShopItem& product = Purchase::Product(productId);
    isCloseable = false;
    Purchase::Begin(product, [popup = Ref<OfferPopupHandler>(this)](bool isBought) {
        // Lifted first, whether or not the popup still exists.
        Scene::Unlock();
        if (popup) popup->OnPurchaseResult(isBought);
    });
}

void OfferPopupHandler::OnPurchaseResult(bool isBought) {
    if (!isBought) {
        isCloseable = true;
        return;
    }
    // The product id is also the settings key. For the starter bundle this is the mark that keeps
    // it out of the store's list.
    Purchase::RecordCoinSale(productId, productId);
    Purchase::LogIfFirst(productId);
    Start(CoAnimationCoin());
    OnBought();
}

Routine OfferPopupHandler::CoAnimationCoin() {
    // Not awaited, so the number climbs while the coins fly.
    Start(CoinCounter::CoCountUp(coincount));
    co_await coins->CoFly(topCoinIcon, {.from = saleItem->Owner().Position() + Vec3(0, 0, -20), .keepsDepth = true});
    isCloseable = true;
    Close(BoughtResult());
}
