/*
 * Trades a video for coins while the settings hold chances for it. Watch requests the video, and
 * its callback takes one chance, credits the coins and starts the show. With chances left the
 * popup then closes, otherwise it turns to the text for tomorrow. `isCloseable` bars dismissal and
 * further clicks from the request to the end of the show.
 */
#include "meta/events/FreeCoinsPopupHandler.h"

#include "core/Common.h"
#include "core/director/Director.h"
#include "data/wallet/Wallet.h"
#include "ui/kit/CoinCounter.h"
#include "ui/kit/CoinFlight.h"
#include "ui/kit/VideoOffer.h"

namespace {

constexpr const char* kPlacement = "FreeCoins";

int ChancesLeft() {
    return std::max(Settings().GetInt(Director::kFreeCoinCountKey), 0);
}

}  // namespace

void FreeCoinsPopupHandler::Describe(ClassTable& table) const {
    StandardPopup::Describe(table);
    table.Method("OnClickWatch", &FreeCoinsPopupHandler::OnClickWatch)
        .Method("OnClickOK", &FreeCoinsPopupHandler::OnClickOK);
}

void FreeCoinsPopupHandler::OnEnterPopup(const Value& param) {
    StandardPopup::OnEnterPopup(param);
    Init();
}

void FreeCoinsPopupHandler::Init() {
    CoinCounter::Show(*coincount);
    isCloseable = true;
    ShowOffer(true);
    VideoOffer::LogStep(kPlacement, "Show");
}

void FreeCoinsPopupHandler::ShowOffer(bool isOpen) {
    desc->SetText(isOpen ? fmt::format("Watch a video\nto earn {} coins!", Common::FREE_COIN)
                         : "Come back tomorrow\nto earn coins again!");
    desc->SetFontSize(isOpen ? 8 : 7);
    chanceCount->SetText(fmt::format("Chance: {}/3", ChancesLeft()));
    btnWatch->SetActive(isOpen);
    btnOK->SetActive(!isOpen);
}

void FreeCoinsPopupHandler::OnClickWatch() {
    if (!isCloseable || ChancesLeft() == 0) return;
    isCloseable = false;
    PlayButtonSound();
    const auto onClosed = [this](bool isRewarded) { OnVideoClosed(isRewarded); };
    // When no video starts, no payout will follow to lift the lock, so it is lifted here.
    if (!VideoOffer::Play(kPlacement, *this, onClosed, VideoOffer::Offline::LogThenAlert)) isCloseable = true;
}

void FreeCoinsPopupHandler::OnVideoClosed(bool isRewarded) {
    if (!isRewarded) {
        isCloseable = true;
        return;
    }
    // The chance is taken before the wallet's save, so that the save covers both the chance and
    // the coins.
    Settings().SetInt(Director::kFreeCoinCountKey, std::max(ChancesLeft() - 1, 0));
    Tarnwell::Wallet::Gain("coin", Common::FREE_COIN, "ads");
    Tarnwell::Wallet::Save();
    // An inactive popup still gets its coins and leaves out only the show. The next opening lifts
    // the lock in Init.
    if (Owner().IsActive()) Start(CoShowPayout());
}

Routine FreeCoinsPopupHandler::CoShowPayout() {
    co_await Seconds(0.1f);
    Start(CoinCounter::CoCountUp(coincount));
    co_await coins->CoFly(topCoinIcon);

    isCloseable = true;
    if (ChancesLeft() > 0) {
        Close();
    } else {
        ShowOffer(false);
    }
}
