#pragma once

#include "ui/popup/StandardPopup.h"

class CoinFlight;

// A popup that sells one bundle, and closes itself when the coins have flown.
class OfferPopupHandler : public StandardPopup {
public:
    Ref<Sprite> saleItem;
    Ref<Node> topCoinIcon;
    Ref<CoinFlight> coins;
    Ref<Label> coincount;

    void OnEnterPopup(const Value& param) override;
    virtual void Init();
    void SetText();
    void OnClickBuy();

protected:
    explicit OfferPopupHandler(const char* productId) : productId(productId) {}

    virtual bool IsForSale() const { return true; }
    virtual void OnBought() {}
    virtual Value BoughtResult() const { return {}; }

    bool CanDismiss() const override { return isCloseable; }
    void Describe(ClassTable& table) const override;

private:
    void OnPurchaseResult(bool isBought);
    Routine CoAnimationCoin();

    const char* productId;
    bool isCloseable = true;  // False while a purchase or its coins are under way.
};
