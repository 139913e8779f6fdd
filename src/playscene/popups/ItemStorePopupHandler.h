#pragma once

#include <string>

#include "play/PlayStates.h"
#include "playscene/popups/CoinPopup.h"

// "ItemStorePopup": sells a pack of the booster that is its parameter, and answers whether it was bought.
class ItemStorePopupHandler : public CoinPopup {
public:
    static constexpr int kPackSize = 3;

    void OnEnterPopup(const Value& param) override;
    void OnClickItem();

    Ref<Label> itemName;
    Ref<Label> text;
    Ref<Label> price;
    Ref<Sprite> icon;
    BubbleItems item = BubbleItems::None;
    std::string storeItemName = "rainbow";

protected:
    void Describe(ClassTable& table) const override;
    Value Declined() const override { return false; }
};
