#pragma once

#include <array>

#include "meta/events/DailyItem.h"
#include "meta/events/DailyReward.h"
#include "ui/popup/StandardPopup.h"

class CoinFlight;

// The daily reward. Opening it shows the ladder's next day; the claim uses that day up and pays it in one save, so
// a popup that closes, or a game that ends, before the claim leaves the day to be offered again.
class DailyPopupHandler : public StandardPopup {
public:
    std::array<Ref<DailyItem>, DailyReward::kDays> daily;
    Ref<Node> claimButton;
    Ref<Node> topCoinIcon;
    Ref<CoinFlight> coins;
    Ref<Label> coinText;

    void OnEnterPopup(const Value& param) override;
    void OnEscape() override { OnClickClaim(); }
    void OnClickClaim();

    // Marks the day, and the time of this opening, in the store, and saves.
    void SetDailyReward() const;
    static void RewardItem(int day);

protected:
    bool CanDismiss() const override { return isCloseable; }
    void Describe(ClassTable& table) const override;

private:
    Routine CoPayout();

    std::vector<std::string> dailyRewardInfo;
    bool isCloseable = false;
    int today = -1;  // The day that this opening pays; -1 when all are used.
    // A claim after midnight still belongs to the day on which the popup opened, so the new day is offered too.
    DateTime openedAt;
};
