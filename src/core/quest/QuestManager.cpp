/*
 * Follows registered quests through their state events: a rise to ACHIEVED ends tracking and
 * queues a banner, a rise to REWARDED pays the wallet. Banners are shown by a single routine that
 * empties the queue one at a time, with isDisplayingBanner telling whether it is running. The list
 * holds Refs, so a destroyed quest leaves an empty entry that Quests filters out.
 */
#include "core/quest/QuestManager.h"

#include <algorithm>

#include "data/wallet/Wallet.h"

using STATE = Quest::STATE;

void QuestManager::Register(Quest& quest) {
    if (IsListed(quest)) return;
    // Subscribed before BeginTracking, so a goal met during that call is already heard.
    quest.OnChangeState.Subscribe(*this, &QuestManager::OnQuestStateChanged);
    if (quest.State() == STATE::TRACKING) quest.BeginTracking();
    quests.emplace_back(quest);
}

void QuestManager::Unregister(Quest& quest) {
    if (!IsListed(quest)) return;
    quest.OnChangeState.Unsubscribe(*this);
    if (quest.State() == STATE::TRACKING) quest.EndTracking();
    std::erase_if(quests, [&](const Ref<Quest>& listed) { return listed.Get() == &quest; });
}

std::vector<Quest*> QuestManager::Quests() const {
    std::vector<Quest*> living;
    for (Quest* quest : quests) {
        if (quest && !quest->Owner().IsDoomed()) living.push_back(quest);
    }
    return living;
}

Quest* QuestManager::GetQuestWithID(const std::string& id) const {
    const std::vector<Quest*> listed = Quests();
    // If two quests share an ID, the one registered first is found.
    const auto found = std::ranges::find(listed, id, &Quest::ID);
    return found != listed.end() ? *found : nullptr;
}

void QuestManager::ResetQuest() {
    if (questObj) {
        // Nodes die at the end of the frame; until then the old one must not be taken for the new.
        questObj->SetActive(false);
        questObj->SetParent(nullptr);
        questObj->Destroy();
    }
    questObj = Owner().AddChild("Quest");
}

bool QuestManager::IsListed(const Quest& quest) const {
    return std::ranges::count(quests, &quest, &Ref<Quest>::Get) > 0;
}

int QuestManager::CountIn(STATE state) const {
    return static_cast<int>(std::ranges::count(Quests(), state, &Quest::State));
}

void QuestManager::OnQuestStateChanged(Quest& quest, STATE state) {
    if (state == STATE::REWARDED) Tarnwell::Wallet::Gain(quest.RewardItemName(), quest.RewardCount());
    if (state != STATE::ACHIEVED) return;
    quest.EndTracking();
    displayQueue.emplace(quest);
    // A routine that is already running picks the new entry up on its next turn.
    if (!isDisplayingBanner) Start(CoDisplayBanners());
}

Routine QuestManager::CoDisplayBanners() {
    isDisplayingBanner = true;
    while (!displayQueue.empty()) {
        // Copied before the pop, which destroys the front entry; the quest itself may have died
        // while it waited.
        const Ref<Quest> quest = displayQueue.front();
        displayQueue.pop();
        if (quest && OnAchievedQuest) co_await Start(OnAchievedQuest(*quest));
    }
    isDisplayingBanner = false;
}
