/*
 * Follows pooled nodes through their cycle: GetItem hands one out, Abandon switches it off, and a
 * frame must pass before it can be handed out again. The tests therefore call Step between giving
 * back and asking anew. Two relatives are covered at the end, a recycler with change notices and
 * an effect that removes itself.
 */
#include <gmock/gmock.h>

#include "core/pool/Lease.h"
#include "core/pool/ObjectRecycler.h"
#include "core/pool/ParticleAutoDestroy.h"
#include "core/pool/TWPool.h"
#include "support/Game.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Pool : public testing::Test {
protected:
    Pool() {
        Templates::Register("Pebble", [](Node& node) { node.Add<TWRecycler>(); });
    }

    Game game{{.boot = Boot::EngineOnly}};
};

TEST_F(Pool, ReusesAnObjectOnlyAfterTheRecyclePass) {
    Node& shelf = Node::Create("shelf");
    Node* first = TWPool::GetItem("Pebble", &shelf);
    EXPECT_TRUE(first->IsActive() && TWPool::IsOccupied(*first));
    EXPECT_EQ(first->Parent(), &shelf);

    TWPool::Abandon(*first);
    EXPECT_FALSE(first->IsActive());
    // The first object is off but not yet free, so a new one is made. Names are matched regardless
    // of case, and the new node takes the spelling of the request.
    Node* second = TWPool::GetItem("pebble");
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Name(), "pebble");

    game.Step();
    EXPECT_THAT(TWPool::GetUsingItems("PEBBLE"), ElementsAre(second));
    EXPECT_EQ(TWPool::GetItem("Pebble"), first);
}

TEST_F(Pool, NeverHandsOneObjectToTwoHolders) {
    Node* item = TWPool::GetItem("Pebble");
    const Lease<TWRecycler> stale = item->Get<TWRecycler>();
    TWPool::Abandon(*item);
    game.Step();
    // The object is already back in the pool. This extra return must not take it away from its
    // next holder during the following Step.
    TWPool::Abandon(*item);

    EXPECT_EQ(TWPool::GetItem("Pebble"), item);
    game.Step();
    EXPECT_TRUE(TWPool::IsOccupied(*item));
    // A lease belongs to one use: it stays empty although the same object is out again.
    EXPECT_EQ(stale.Get(), nullptr);
}

TEST_F(Pool, WarmsUpOnlyWhatIsMissing) {
    // Only the shortfall is made. 2 gives _0 and _1, 3 adds one more, whose number starts again at
    // _0, and 1 adds nothing. The fourth request below finds the pool empty and makes a plain
    // "Pebble".
    for (const int count : {2, 3, 1}) TWPool::WarmUpItem("Pebble", count);
    EXPECT_THAT(TWPool::GetUsingItems(), IsEmpty());
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) names.push_back(TWPool::GetItem("Pebble")->Name());
    EXPECT_THAT(names, ElementsAre("Pebble_0", "Pebble_1", "Pebble_0", "Pebble"));
}

TEST_F(Pool, OutlivesItsObjectsAndTheirParents) {
    Node& parent = Node::Create("parent");
    TWPool::Abandon(*TWPool::GetItem("Pebble", &parent));
    game.Step();
    parent.Destroy();
    const Ref<Node> fresh = TWPool::GetItem("Pebble");
    game.Step();
    ASSERT_TRUE(fresh);

    TWPool::Abandon(*fresh);
    // ClearPool destroys the waiting objects but keeps the entry; Clear drops the entry too, and
    // GetItem can still build it anew.
    TWPool::ClearPool();
    game.Step();
    EXPECT_FALSE(fresh);
    EXPECT_TRUE(TWPool::Contains("Pebble"));
    TWPool::Clear();
    EXPECT_FALSE(TWPool::Contains("Pebble"));
    EXPECT_NE(TWPool::GetItem<TWRecycler>("Pebble"), nullptr);
}

TEST_F(Pool, ReportsMisuseAndGoesOn) {
    for (const char* report : {"/boulder_is_not_located", "Can't_find_item_-_Boulder", "stray_is_not_'TWRecycler'_item",
                               "Can't manage SceneObject - stray"}) {
        game.ExpectLog(report);
    }
    EXPECT_EQ(TWPool::GetItem<TWRecycler>("Boulder"), nullptr);
    Node& stray = Node::Create("stray");
    TWPool::Abandon(stray);
    EXPECT_FALSE(TWPool::IsOccupied(stray));
}

TEST_F(Pool, ObjectRecyclerGrowsAndAnnouncesAllButFreeAll) {
    ObjectRecycler recycler([](Node&) {}, 1);
    std::vector<std::pair<int, int>> counts;
    recycler.onObjectRecyclerChanged.SubscribeStatic([&](int free, int total) { counts.emplace_back(free, total); });
    Node& first = recycler.nextFree();
    // This line causes two notices: growing gives (0, 2), returning gives (1, 2).
    recycler.freeObject(recycler.nextFree());
    recycler.freeAll();
    EXPECT_THAT(counts, ElementsAre(std::pair(0, 1), std::pair(0, 2), std::pair(1, 2)));
    EXPECT_EQ(&recycler.nextFree(), &first);
}

TEST_F(Pool, AnEffectGoesWithItsLastParticle) {
    const Ref<Node> effect = Node::Create("effect");
    effect->Add<Particles>(ParticleStyle{.pictures = {"fx_drop"}, .burst = 1, .duration = 0.1f, .life = 0.5f});
    effect->Add<ParticleAutoDestroy>();
    // Emission ends at 0.1 s, but the particle lives 0.5 s, so the effect must still be there at
    // 0.4 and gone by 0.7.
    game.Wait(0.4f);
    EXPECT_TRUE(effect);
    game.Wait(0.3f);
    EXPECT_FALSE(effect);
}

}  // namespace
