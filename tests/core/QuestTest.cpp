/*
 * Takes quests through their states and checks tracking, payment and the achievement banners.
 * Errand is a minimal quest whose counter shows whether each start of tracking was met by one end.
 */
#include <gmock/gmock.h>

#include "core/quest/QuestManager.h"
#include "data/wallet/Wallet.h"
#include "support/Game.h"

namespace {

struct Errand : Quest {
    explicit Errand(std::string id) : id(std::move(id)) {}

    int GroupIndex() const override { return 0; }
    int Index() const override { return 0; }
    std::string Title() const override { return id; }
    std::string Description() const override { return id; }
    std::string RewardItemName() const override { return "coin"; }
    int RewardCount() const override { return 25; }
    std::string ID() const override { return id; }
    // Only the id "done" counts as achieved from the outset, and such an errand must not be
    // tracked.
    bool IsAchieved() const override { return id == "done"; }
    void BeginTracking() override { ++trackings; }
    void EndTracking() override { --trackings; }

    std::string id;
    int trackings = 0;
};

Errand& AddErrand(std::string id) {
    return Node::Create("errand").Add<Errand>(std::move(id));
}

// The id is taken by value, so the coroutine keeps its own copy once the caller's temporary is
// gone.
Routine ShowBanner(std::string& shown, std::string id) {
    shown += id;
    co_await Seconds(1);
}

TEST(Quest, RisesOnceAndPaysOnce) {
    Game game;
    Errand& errand = AddErrand("a");
    QuestManager::Instance().Register(errand);
    EXPECT_EQ(errand.trackings, 1);
    EXPECT_EQ(AddErrand("done").trackings, 0);

    const int coins = Tarnwell::Wallet::GetItemCount("coin");
    using enum Quest::STATE;
    // The states are run through twice, but the 25 coins come once and tracking ends once; a
    // second end would leave -1.
    for (const auto state : {ACHIEVED, REWARDED, ACHIEVED, REWARDED}) errand.SetState(state);
    EXPECT_EQ(errand.trackings, 0);
    EXPECT_EQ(Tarnwell::Wallet::GetItemCount("coin"), coins + 25);
    EXPECT_EQ(Settings().GetInt("TW_QUEST_a"), 2);
    EXPECT_EQ(QuestManager::Instance().AchievedCount(), 1);
}

TEST(Quest, BannersTakeTurns) {
    Game game({.boot = Boot::EngineOnly});
    std::string shown;
    QuestManager::OnAchievedQuest = [&](Quest& quest) { return ShowBanner(shown, quest.ID()); };
    for (const char* id : {"a", "b"}) AddErrand(id).SetState(Quest::STATE::ACHIEVED);
    // Each banner holds its turn for one second, so "b" is due between 0.9 and 1.1 s.
    game.Wait(0.9f);
    EXPECT_EQ(shown, "a");
    game.Wait(0.2f);
    EXPECT_EQ(shown, "ab");
}

}  // namespace
