/*
 * Follows popups from opening to closing through the calls their handlers receive: each call is
 * noted as a line, and Heard hands over the lines since it was last asked, so a bare Heard
 * discards them. The tests cover stacking, queues, animations, interstitials and taps. An opening
 * runs DoDataExchange, OnEnterPopup and OnDidEnterPopup, a closing OnWillLeavePopup, OnLeavePopup
 * and then the result callback. Popup A can take time to leave, which several tests use to act in
 * the middle of a close.
 */
#include "Screens.h"
#include "services/ads/Configuration.h"
#include "services/store/Coffrel.h"
#include "support/StandIns.h"

using testing::Contains;

namespace {

using When = Tarnwell::Promotion::InterstitialZone::WHEN;

// Replaces the whole configuration by one with a single zone, so no other popup and no other
// direction has one.
void SetOnlyZone(const std::string& popup, When when) {
    auto config = std::make_shared<Tarnwell::Promotion::Configuration>();
    config->zoneList = std::make_shared<std::vector<Tarnwell::Promotion::InterstitialZone>>();
    config->zoneList->push_back({.Name = popup, .When = when});
    AdManager::SetConfig(config);
}

}  // namespace

TEST(Popup, PlaysBothAnimationsForAPayingPlayer) {
    Screens game({.isPaid = true});
    Scene::ShowPopup("A", 5, game.NoteResult("A"));
    EXPECT_EQ(game.Heard(), (Lines{"A.DoDataExchange", "A.OnEnterPopup(5)"}));
    EXPECT_THAT(game.Get("A/panel").LocalPosition(), IsAbout(Vec2(0, 20)));
    // A close during the show animation is refused and logged; it is not kept for later, as the
    // popup still reports that it has entered.
    EXPECT_FALSE(Scene::ClosePopup("A"));
    EXPECT_EQ(game.Logged("Another popup is showing."), 1);
    game.Wait(0.75f);
    EXPECT_EQ(game.Heard(), Lines{"A.OnDidEnterPopup"});

    EXPECT_TRUE(Scene::ClosePopup("A", "done"));
    EXPECT_EQ(game.Heard(), Lines{"A.OnWillLeavePopup"});
    // The scene below stays curtained until the popup has really left, not just until it starts to
    // leave.
    EXPECT_TRUE(game.IsCurtained("One"));
    game.Wait(0.35f);
    EXPECT_EQ(game.Heard(), (Lines{"A.OnLeavePopup", "A closed with done"}));
    EXPECT_FALSE(game.IsCurtained("One"));
}

TEST(Popup, ReopensInPlaceWithoutItsShowAnimation) {
    Screens game;
    for (int round = 0; round < 2; ++round) {
        Scene::ShowPopup("A");
        EXPECT_EQ(game.Heard(), (Lines{"A.DoDataExchange", "A.OnEnterPopup", "A.OnDidEnterPopup"}));
        EXPECT_TRUE(game.Shows("A/bg"));
        // This tap goes to the scene's button under the popup and must reach nobody; only the next
        // one, on the popup's own button, may be heard.
        game.Tap("One/btn");
        game.TapAt(game.At({0, -1.7f}));
        EXPECT_EQ(game.Heard(), Lines{"A.OnClick"});
        Scene::ClosePopup("A");
        game.Settle();
        game.Heard();
    }
}

TEST(Popup, StacksByDepthAndCurtainsTheOneBelow) {
    Screens game;
    game.ExpectLog("'C'_popup_aleady_shown.");
    game.ExpectLog("'C'_is_not_current_popup._Current_is_B");
    Scene::ShowPopup("C");
    Scene::ShowPopup("B");
    Scene::ShowPopup("C");
    EXPECT_EQ(game.Depth("C"), 3);
    EXPECT_EQ(game.Depth("B"), 4);
    EXPECT_TRUE(game.IsCurtained("C"));

    // The name does not pick the popup to close: B is in front, so the call logs a complaint and
    // closes B, which leaves C as the current popup.
    Scene::ClosePopup("C");
    game.Settle();
    EXPECT_EQ(Scene::CurrentPopup(), &game.Root("C"));
    EXPECT_FALSE(game.IsCurtained("C"));
    EXPECT_TRUE(game.IsCurtained("One"));
}

TEST(Popup, FollowersWaitForTheCallbackAndForWhatItOpens) {
    Screens game;
    // With nothing open C is shown at once, while B and A wait. C's callback opens D, and D goes
    // ahead of both, so B has to wait for D to close as well.
    Scene::QueuePopup("C", {}, [](const Value&) { Scene::ShowPopup("D"); });
    Scene::QueuePopup("B", 1, game.NoteResult("B"));
    Scene::QueuePopup("A", 2);
    EXPECT_FALSE(Scene::IsPopupOpen("B"));
    game.Heard();

    Scene::ClosePopup("C");
    EXPECT_EQ(game.Heard(), (Lines{"C.OnWillLeavePopup", "C.OnLeavePopup", "D.DoDataExchange", "D.OnEnterPopup",
                                   "D.OnDidEnterPopup"}));
    EXPECT_EQ(game.Depth("D"), 3);
    EXPECT_TRUE(game.IsCurtained("One"));

    Scene::ClosePopup("D");
    game.Settle();
    // The lines of D's closing are among these too, so only B's entry is looked for.
    EXPECT_THAT(game.Heard(), Contains("B.OnEnterPopup(1)"));
    Scene::ClosePopup("B");
    game.Settle();
    EXPECT_EQ(game.Heard(), (Lines{"B.OnWillLeavePopup", "B.OnLeavePopup", "B closed with nothing", "A.DoDataExchange",
                                   "A.OnEnterPopup(2)", "A.OnDidEnterPopup"}));
}

TEST(Popup, ShowingOneThatIsClosingFinishesTheCloseFirst) {
    Screens game;
    Scene::ShowPopup("A", {}, game.NoteResult("A"));
    Scene::ClosePopup("A", 1);
    game.Wait(0.1f);
    game.Heard();
    // The unfinished close is completed on the spot: A leaves and its first callback gets the 1,
    // before the new opening begins.
    Scene::ShowPopup("A");
    game.Settle();
    game.TapAt(game.At({0, -1.7f}));
    EXPECT_EQ(game.Heard(), (Lines{"A.OnLeavePopup", "A closed with 1", "A.DoDataExchange", "A.OnEnterPopup",
                                   "A.OnDidEnterPopup", "A.OnClick"}));
    EXPECT_TRUE(Scene::ClosePopup("A"));
}

TEST(Popup, CannotBeClosedWhileItsOpeningInterstitialIsUp) {
    Screens game({.hasAds = true});
    SetOnlyZone("A", When::IN);
    Scene::ShowPopup("A");
    game.Step(5);
    EXPECT_FALSE(Scene::ClosePopup("A"));
    // Not even DoDataExchange has run: the whole opening waits until the interstitial is closed.
    EXPECT_EQ(game.Heard(), Lines{});
    CloseInterstitial(game);
    EXPECT_EQ(game.Heard(), (Lines{"A.DoDataExchange", "A.OnEnterPopup", "A.OnDidEnterPopup"}));

    // An interstitial is ready again, so the hide is skipped although this direction has no zone.
    game.Settle();
    Scene::ClosePopup("A");
    EXPECT_EQ(game.Heard(), (Lines{"A.OnWillLeavePopup", "A.OnLeavePopup"}));
}

TEST(Popup, NothingElseClosesWhileItsClosingInterstitialIsUp) {
    Screens game({.hasAds = true});
    SetOnlyZone("A", When::OUT);
    Scene::ShowPopup("C");
    Scene::ShowPopup("A", {}, game.NoteResult("A"));
    game.Heard();
    EXPECT_TRUE(Scene::ClosePopup("A", 1));
    // The first close is still waiting behind the interstitial. The second is refused and its
    // value 2 is lost, and it must not fall on C below either.
    EXPECT_FALSE(Scene::ClosePopup("A", 2));
    CloseInterstitial(game);
    EXPECT_EQ(game.Heard(), (Lines{"A.OnWillLeavePopup", "A.OnLeavePopup", "A closed with 1"}));
    EXPECT_TRUE(Scene::IsPopupOpen("C"));
}

TEST(Popup, AnyRunOfOperationsEndsWithALiveScreen) {
    Screens game;
    game.AllowLog("popup_aleady_shown");
    // The fixed seed gives the same draws each time, so a failing run can be repeated.
    engine::RandomStream draws(4);
    // Range leaves out its upper bound: 0 to 3 give the names A to D. The choice from the
    // operations table relies on this to stay inside the array.
    const auto anyPopup = [&] { return std::string(1, static_cast<char>('A' + draws.Range(0, 4))); };
    // With no popup open the second half is not evaluated, so a missing current popup is not
    // dereferenced.
    const auto closeFront = [] { Scene::IsPopupOpen() && Scene::ClosePopup(Scene::CurrentPopup()->Name()); };
    const std::function<void()> operations[] = {
        [&] { Scene::ShowPopup(anyPopup()); },
        [&] { Scene::ShowPopup(anyPopup(), {}, [next = anyPopup()](const Value&) { Scene::ShowPopup(next); }); },
        [&] { Scene::QueuePopup(anyPopup()); },
        closeFront,
        closeFront,
        closeFront,
        [] { Scene::Lock(); },
        [] { Scene::Unlock(); },
        [] { Scene::ShowOverlay("Hud"); },
        [] { Scene::CloseOverlay("Hud"); },
        [&] { game.Back(); },
        [&] { Tarnwell::Store::Coffrel::SetIsRich(draws.Range(0, 2) == 0); },
    };

    for (int run = 0; run < 150; ++run) {
        SCOPED_TRACE(run);
        for (int i = 0; i < 25; ++i) {
            operations[draws.Range(0, static_cast<int>(std::size(operations)))]();
            // Gives 0 to 28 frames. At least a third of the draws are 0, so that operations also
            // meet within one frame.
            game.Step(draws.Range(0, 3) * draws.Range(0, 15));
        }
        game.Settle();
        Scene::Unlock();
        // Closing a popup can open the next one through its callback or the queue. The count makes
        // an endless chain fail after 40 rounds instead of hanging.
        for (int left = 40; Scene::IsPopupOpen(); --left) {
            ASSERT_GT(left, 0);
            // A copy of the name, since it is needed after the tap to build the expected line.
            const std::string front = Scene::CurrentPopup()->Name();
            game.Heard();
            game.TapAt(game.At({0, -1.7f}));
            ASSERT_EQ(game.Heard(), Lines{front + ".OnClick"});
            closeFront();
            game.Settle();
        }
        game.Heard();
        game.Tap("One/btn");
        ASSERT_EQ(game.Heard(), Lines{"One.OnClick"});
    }
}
