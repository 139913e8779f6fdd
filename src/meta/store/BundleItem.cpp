/*
 * Fills a pooled store row from a bundle and sells that bundle. SetForm copies the product id that
 * BuyCoin later looks up, so a row must be filled before its button is used. After a success the
 * sale is recorded and reported first, then the row's callback runs, and the screen lock is lifted
 * last, as it is after a failure.
 */
#include "meta/store/BundleItem.h"

#include "meta/store/Purchase.h"
#include "meta/store/WeekendSale.h"
#include "ui/kit/Countdown.h"
#include "ui/popup/StandardPopup.h"

void BundleItem::SetForm(const BundleInfo::Bundle& bundle) {
    constexpr float kSalePictureScale = 0.8f;
    iap = bundle.iap;
    key = bundle.iap;

    bg->SetPicture(bundle.bgName);
    countBoard->SetPicture(bundle.innerName);
    bundleImg->SetPicture(bundle.spriteName);
    // Written for the other bundles too, since a reused row may still have the sale's scale of
    // 0.8.
    bundleImg->Owner().SetLocalScale(Vec3(iap == Common::WEEKEND_SALE ? kSalePictureScale : 1));

    coinCount->SetText(std::to_string(bundle.coinPrice));
    iapPrice->SetText(bundle.PriceLabel());
    rainbowCount->SetText(std::to_string(bundle.rainbow));
    bombCount->SetText(std::to_string(bundle.bomb));
    lightningCount->SetText(std::to_string(bundle.lightning));
    rocketCount->SetText(std::to_string(bundle.rocket));

    badge->SetActive(bundle.hasBadge);
    badgeImg->SetPicture(bundle.badgeName);
    badgeMsg->SetText(bundle.badgeText);
    backLight->SetActive(bundle.backLight);

    timebar->SetActive(bundle.timebar);
    if (bundle.timebar) {
        Restart("CoStartTimer", Countdown::CoShow(timeText, WeekendSale::EndTime(), "2 Days", "Limited : "));
    }
}

void BundleItem::OnClickCoin() {
    PlayButtonSound();
    BuyCoin();
}

void BundleItem::BuyCoin() {
    // The row may show another bundle by the time the store answers, so the product and its key are taken along.
    const Tarnwell::ShopItem& product = Purchase::Product(iap);
    // The row itself is not captured, so a sale is recorded even if the row is gone by then.
    Purchase::Begin(product, [&product, boughtKey = key, onBought = callback, button = uiitem](bool isBought) {
        if (isBought) {
            Purchase::RecordCoinSale(boughtKey, product.id);
            Purchase::LogInStore(product);
            if (product.id == Common::WEEKEND_SALE) WeekendSale::Postpone();
            // Without a callback or a living button only this step is left out.
            if (onBought && button) onBought(*button);
        }
        Scene::Unlock();
    });
}
