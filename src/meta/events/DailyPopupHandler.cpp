/*
 * Offers the next open day of the daily reward and pays it on a claim. Opening loads the flags and
 * marks the day only in the popup's own copy. The claim's routine then writes that copy and the
 * opening time to the settings, pays the gifts, flies the coins and closes. CanDismiss stays false
 * until the coins have landed, and Escape counts as a claim.
 */
#include "meta/events/DailyPopupHandler.h"

#include "data/wallet/Wallet.h"
#include "meta/StoredTime.h"
#include "services/diagnostics/Debugger.h"
#include "ui/kit/CoinCounter.h"
#include "ui/kit/CoinFlight.h"

void DailyPopupHandler::Describe(ClassTable& table) const {
    StandardPopup::Describe(table);
    table.Method("OnClickClaim", &DailyPopupHandler::OnClickClaim);
}

void DailyPopupHandler::OnEnterPopup(const Value& param) {
    constexpr float kTodayScale = 1.1f;
    StandardPopup::OnEnterPopup(param);
    openedAt = Clock::Now();
    dailyRewardInfo = DailyReward::LoadFlags();
    CoinCounter::Show(*coinText);

    today = -1;
    // The first "0" becomes today, and the open cells get their distance from it. With days 0 and
    // 1 used, today is 2 and the seven cells get -1, -1, 0, 1, 2, 3 and 4. `isOpen` is read before
    // the flag changes, so today still counts as open.
    for (int day = 0; day < DailyReward::kDays; ++day) {
        const bool isOpen = dailyRewardInfo[day] == "0";
        if (isOpen && today < 0) {
            today = day;
            dailyRewardInfo[day] = "1";
        }
        daily[day]->SetUI(isOpen ? day - today : -1);
        daily[day]->Owner().SetLocalScale(Vec3(day == today ? kTodayScale : 1));
    }

    claimButton->SetActive(true);
    coins->Hide();
    isCloseable = false;
}

void DailyPopupHandler::SetDailyReward() const {
    Settings().SetString(DailyReward::kFlagsKey, text::Join(dailyRewardInfo, ","));
    Settings().SetString(DailyReward::kTimeKey, StoredTime::Format(openedAt));
    Settings().Save();
}

void DailyPopupHandler::RewardItem(int day) {
    Debugger::Assert(day >= 0, "DailyPopupHandler day >= 0");
    for (const auto& [itemId, count] : DailyReward::GiftsOf(day)) Tarnwell::Wallet::Gain(itemId, count, "attend");
    Tarnwell::Wallet::Save();
}

void DailyPopupHandler::OnClickClaim() {
    // The hidden button also bars a second payout, which Escape could otherwise start while the
    // first one runs.
    if (!claimButton->IsActiveSelf()) return;
    PlayButtonSound();
    if (today < 0) {
        Close();
        return;
    }
    claimButton->SetActive(false);
    Start(CoPayout());
}

Routine DailyPopupHandler::CoPayout() {
    daily[today]->GetReward();
    {
        // The day is used up in the save that pays it, so that it is never lost nor paid twice.
        const engine::SettingsStore::Hold oneSave(Settings());
        SetDailyReward();
        RewardItem(today);
    }
    co_await Seconds(0.2f);

    Start(CoinCounter::CoCountUp(coinText));
    co_await coins->CoFly(topCoinIcon, {.from = daily[today]->item->Position() + Vec3(0, 0, -3)});
    isCloseable = true;
    Close();
}
