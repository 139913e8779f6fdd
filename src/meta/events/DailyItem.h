#pragma once

#include "engine/Vocabulary.h"

// The cell of one day of the daily reward.
class DailyItem : public Component {
public:
    Ref<Node> item;  // The rewards' pictures.
    Ref<Node> day;
    Ref<Node> today;
    Ref<Node> checkIcon;
    Ref<Node> curtain;
    Ref<Node> rewardBox;   // Stands in for rewards that are still a secret.
    Ref<Node> rewardList;  // The rewards' counts.

    // `i` is the day's distance from today; negative for a day that is taken.
    void SetUI(int i) {
        const bool isSecret = i >= 2;
        item->SetActive(!isSecret);
        rewardList->SetActive(!isSecret);
        rewardBox->SetActive(isSecret);
        today->SetActive(i == 0);
        day->SetActive(i != 0);
        ShowTaken(i < 0);
    }

    void GetReward() { ShowTaken(true); }

private:
    void ShowTaken(bool isTaken) {
        curtain->SetActive(isTaken);
        checkIcon->SetActive(isTaken);
    }
};
