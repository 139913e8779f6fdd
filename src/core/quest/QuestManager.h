#pragma once

#include <functional>
#include <queue>
#include <vector>

#include "core/quest/Quest.h"
#include "core/toolkit/SingletonComponent.h"

// Lists the quests, shows the banners of achieved ones in turn, and pays rewards into the wallet.
class QuestManager : public SingletonComponent<QuestManager> {
public:
    // Gives the routine that shows a quest's banner. Without it there are no banners.
    static inline std::function<Routine(Quest&)> OnAchievedQuest;

    void Register(Quest& quest);
    void Unregister(Quest& quest);

    // In the order of registration, without those that have been destroyed.
    std::vector<Quest*> Quests() const;
    int AchievedCount() const { return CountIn(Quest::STATE::ACHIEVED); }
    int RewardedCount() const { return CountIn(Quest::STATE::REWARDED); }
    Quest* GetQuestWithID(const std::string& id) const;

    // Replaces the node that carries the quests, and so all of them, by an empty one.
    void ResetQuest();

    Ref<Node> questObj;

protected:
    // The banner routine stops with the node.
    void OnDisable() override { isDisplayingBanner = isDisplayingBanner && Owner().IsActive(); }

private:
    bool IsListed(const Quest& quest) const;
    int CountIn(Quest::STATE state) const;
    void OnQuestStateChanged(Quest& quest, Quest::STATE state);
    Routine CoDisplayBanners();

    std::vector<Ref<Quest>> quests;
    std::queue<Ref<Quest>> displayQueue;
    bool isDisplayingBanner = false;
};
