#pragma once

#include <functional>
#include <string>

#include "engine/Vocabulary.h"

// A coin pack's row in the store.
class StoreItem : public Component {
public:
    using Callback = std::function<void(bool isBought)>;

    Ref<Node> icon;
    std::string iap;
    int count = 0;    // The coins that it adds; 0 until taken from the catalogue.
    std::string key;  // Set to 1 in the settings after a purchase.
    Ref<Label> countText;
    Ref<Label> priceText;

    void SetForm();
    void BuyCoin(Callback callback);
    void OnClickCoin(Callback callback) { BuyCoin(std::move(callback)); }
};
