/*
 * Sells one kind of booster for coins. Entering looks the requested item up in a table and copies
 * its texts, price and wallet id into the popup. A tap that AcceptBuyTap lets through adds the
 * pack under that id, pays and answers true; closing answers false.
 */
#include "playscene/popups/ItemStorePopupHandler.h"

#include <algorithm>

#include "data/wallet/Wallet.h"
#include "services/diagnostics/StelvarHelper.h"

namespace {

struct Ware {
    BubbleItems item;
    const char* name;
    const char* description;
    // In coins, for the whole pack of kPackSize: 200 buys three Rainbows, not one.
    int price;
    const char* picture;
    const char* walletId;
};

constexpr Ware kWares[] = {
    {BubbleItems::Rainbow, "Rainbow", "Can be matched\nwith any bubbles!", 200, "img_rainbow", "rainbow"},
    {BubbleItems::Bomb, "Bomb", "Removes everything\nin a radius of 2!", 300, "img_bomb", "bomb"},
    {BubbleItems::Lightning, "Lightning", "Removes a row of\neverything!", 300, "img_lightning", "lightning"},
    {BubbleItems::Rocket, "Rocket", "Removes everything\nin its way!", 400, "img_rocket", "rocket"},
};

}  // namespace

void ItemStorePopupHandler::Describe(ClassTable& table) const {
    CoinPopup::Describe(table);
    table.Method("OnClickItem", &ItemStorePopupHandler::OnClickItem);
}

void ItemStorePopupHandler::OnEnterPopup(const Value& param) {
    LevelPopup::OnEnterPopup(param);
    // Without a usable parameter the popup sells the first ware, the Rainbow.
    item = ParamOr(param, kWares[0].item, "its booster");
    if (const Ware* ware = std::ranges::find(kWares, item, &Ware::item); ware != std::end(kWares)) {
        itemName->SetText(ware->name);
        text->SetText(ware->description);
        icon->SetPicture(ware->picture);
        itemPrice = ware->price;
        storeItemName = ware->walletId;
    }
    price->SetText(std::to_string(itemPrice));
    FollowCoins();
}

void ItemStorePopupHandler::OnClickItem() {
    // This must stay first: the pack is added before the payment, so a refused tap has to leave
    // before either.
    if (!AcceptBuyTap()) return;
    Tarnwell::Wallet::Gain(storeItemName, kPackSize, "iap");
    Pay();
    StelvarHelper::logEvent("Buy_Item", storeItemName, kPackSize);
    Answer(true);
}
