#pragma once

#include <functional>
#include <string>

#include "core/pool/TWRecycler.h"
#include "meta/store/BundleInfo.h"

class Kit2dUIItem;

// A pooled row of the store that shows and sells one bundle.
class BundleItem : public TWRecycler {
public:
    static constexpr const char* kTemplate = "BundleItem";

    Ref<Sprite> bg;
    Ref<Sprite> countBoard;
    Ref<Sprite> bundleImg;
    Ref<Label> coinCount;
    Ref<Label> iapPrice;
    Ref<Label> rainbowCount;
    Ref<Label> bombCount;
    Ref<Label> lightningCount;
    Ref<Label> rocketCount;
    Ref<Node> badge;
    Ref<Sprite> badgeImg;
    Ref<Label> badgeMsg;
    Ref<Node> backLight;
    Ref<Kit2dUIItem> uiitem;
    Ref<Node> icon;  // Where the coins fly from.
    Ref<Node> timebar;
    Ref<Label> timeText;
    std::string iap;
    std::string key;
    // Called with the buy button after a purchase. It survives reuse.
    std::function<void(Kit2dUIItem&)> callback;

    void SetForm(const BundleInfo::Bundle& bundle);
    void OnClickCoin();
    void BuyCoin();

protected:
    void Describe(ClassTable& table) const override { table.Method("OnClickCoin", &BundleItem::OnClickCoin); }
};
