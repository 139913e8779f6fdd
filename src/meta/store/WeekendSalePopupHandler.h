/*
 * Fits the shared offer popup to the weekend bundle: opening starts a countdown to the sale's end,
 * buying postpones the sale, and dismissing closes with false.
 */
#pragma once

#include "core/Common.h"
#include "data/wallet/Wallet.h"
#include "meta/store/OfferPopupHandler.h"
#include "meta/store/WeekendSale.h"
#include "ui/kit/Countdown.h"

// Offers the weekend's bundle. Its result tells whether that was bought.
class WeekendSalePopupHandler : public OfferPopupHandler {
public:
    Ref<Label> timerText;

    WeekendSalePopupHandler() : OfferPopupHandler(Common::WEEKEND_SALE) {}

    void Init() override {
        OfferPopupHandler::Init();
        Restart("CoStartTimer", Countdown::CoShow(timerText, WeekendSale::EndTime(), "2 Days"));
    }

protected:
    // One bundle in the wallet is enough to end the offer.
    bool IsForSale() const override { return Tarnwell::Wallet::GetItemCount(Common::WEEKEND_SALE) <= 0; }
    void OnBought() override { WeekendSale::Postpone(); }
    Value BoughtResult() const override { return true; }
    void Dismiss() override { Close(false); }
};
