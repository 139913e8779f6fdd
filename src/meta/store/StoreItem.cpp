/*
 * Shows a coin pack's amount and price and sells the pack. SetForm has to run before BuyCoin,
 * since it takes a count of 0 from the catalogue and BuyCoin adds that count to the coins held.
 * The caller's callback runs after a success has been recorded and before the screen lock is
 * lifted.
 */
#include "meta/store/StoreItem.h"

#include "meta/store/Purchase.h"
#include "services/diagnostics/Debugger.h"
#include "ui/scene/Scene.h"

void StoreItem::SetForm() {
    const Tarnwell::ShopItem& product = Purchase::Product(iap);
    // Taken once and then kept; later calls renew the price only.
    if (count == 0) count = product.rewards.front().count;
    countText->SetText(std::to_string(count));
    priceText->SetText(product.price);
}

void StoreItem::BuyCoin(Callback callback) {
    const Tarnwell::ShopItem& product = Purchase::Product(iap);
    // With 500 coins held and a pack of 150, the wallet must hold 650 afterwards.
    const int expected = Purchase::HeldCount(product) + count;
    Purchase::Begin(product,
                    [row = Ref<StoreItem>(this), &product, expected, callback = std::move(callback)](bool isBought) {
                        if (isBought) {
                            Purchase::RecordCoinSale(row->key, product.id);
                            row->SetForm();
                            Purchase::LogInStore(product);
                            Debugger::Assert(Purchase::HeldCount(product) == expected, product.id + " purchase error");
                        }
                        // Runs after a failure too, so the caller has to test isBought.
                        if (callback) callback(isBought);
                        Scene::Unlock();
                    });
}
