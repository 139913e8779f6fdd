/*
 * Drives scene changes, overlays, locks, the back key and broadcasts, and judges them by the
 * handler calls noted on the way. Heard returns the lines since its last call. Taps at the end of
 * several tests show that the screen is usable again, not locked or curtained. Two kinds of change
 * appear: ChangeTo swaps members within a stage, while ChangeEngineScene replaces the stage itself
 * and destroys the old nodes.
 */
#include "Screens.h"
#include "support/StandIns.h"
#include "ui/scene/OverlayHandler.h"
#include "ui/transition/GUISceneSpotlight.h"

TEST(SceneChange, LeavesThenEntersInHalfTheTimeEach) {
    Screens game;
    Scene::ChangeTo("Two", 7);
    EXPECT_EQ(game.Heard(), Lines{"One.OnWillLeaveScene"});
    game.Tap("One/btn");
    game.Wait(0.2f);
    // The tap on the leaving scene's button is not heard, as input is locked from the start of the
    // change until the new scene has entered.
    EXPECT_EQ(game.Heard(), Lines{});

    game.Wait(0.1f);
    EXPECT_EQ(game.Heard(), (Lines{"One.OnLeaveScene", "Two.DoDataExchange", "Two.OnEnterScene(7)"}));
    EXPECT_TRUE(Scene::IsLocked());
    EXPECT_FALSE(game.Shows("One"));

    game.Wait(0.3f);
    game.Tap("Two/btn");
    EXPECT_EQ(game.Heard(), (Lines{"Two.OnDidEnterScene", "Two.OnClick"}));
}

TEST(SceneChange, RecordsTheBootTimeOnce) {
    Screens game;
    const float bootTime = Settings().GetFloat("boottime");
    EXPECT_NEAR(bootTime, 0.35f, 0.05f);
    Scene::ChangeTo("Two");
    game.Settle();
    // Exact equality is meant here: a second change that measured again would hardly give the very
    // same number.
    EXPECT_EQ(Settings().GetFloat("boottime"), bootTime);
}

TEST(SceneChange, GoesBackThroughTheTenLatestScenes) {
    Screens game;
    Scene::SetSceneChangeTime(-3);
    // With a negative change time each change is complete when ChangeTo returns, so the loop needs
    // no steps between its calls.
    for (int i = 0; i < 11; ++i) Scene::ChangeTo(i % 2 == 0 ? "Two" : "One");
    Lines visited;
    while (Scene::Back()) visited.push_back(Scene::CurrentScene()->Name());
    // Eleven changes leave eleven scenes behind, but the first One has dropped out. Going back
    // therefore starts with the One of i = 9 and ends with the Two of i = 0.
    ASSERT_EQ(visited.size(), 10u);
    EXPECT_EQ(visited.front(), "One");
    EXPECT_EQ(visited.back(), "Two");
}

TEST(SceneChange, UnknownNamesChangeNothing) {
    Screens game;
    for (const char* complaint :
         {"'X'_scene_not_found.", "'X'_popup_not_found.", "'X'_is_not_exist.", "'X'_overlay_not"}) {
        game.ExpectLog(complaint);
    }
    Scene::ChangeTo("X");
    Scene::ShowPopup("X");
    Scene::QueuePopup("X");
    Scene::ShowOverlay("X");
    EXPECT_FALSE(Scene::ClosePopup("X"));
    // The scene must still answer, so none of the failed calls has left a lock or a curtain
    // behind.
    game.Tap("One/btn");
    EXPECT_EQ(game.Heard(), Lines{"One.OnClick"});
}

TEST(SceneChange, CompletesBehindItsInterstitial) {
    Screens game({.hasAds = true});
    Scene::ChangeTo("Two");
    // Under an interstitial the change holds no lock: the new scene has entered within four steps,
    // before the interstitial is closed.
    EXPECT_FALSE(Scene::IsLocked());
    game.Step(4);
    EXPECT_EQ(game.Heard().back(), "Two.OnDidEnterScene");
    CloseInterstitial(game);
    game.Tap("Two/btn");
    EXPECT_EQ(game.Heard(), Lines{"Two.OnClick"});
}

TEST(SceneChange, EveryCoveringTransitionHidesTheSwapAndUncoversAgain) {
    Screens game;
    Scene::SetSceneChangeTime(1);
    const auto isDark = [&](int x, int y) { return game.Capture().At(x, y).b < 0.2f; };
    for (const std::string name : {"Fade", "Spotlight", "StarSpotlight", "HexagonSpotlight", "Custom"}) {
        SCOPED_TRACE(name);
        Scene::SetTransitionName(name);
        Scene::ChangeTo("One");
        game.Step(21);
        game.Screenshot("transition_" + name);
        EXPECT_TRUE(isDark(5, 5));
        // After 21 steps the corner is dark for each transition, but the middle of the 640 by 1136
        // picture only for Fade, which darkens evenly. The others still leave an opening there,
        // which has closed ten steps later.
        EXPECT_EQ(isDark(320, 568), name == "Fade");
        game.Step(10);
        EXPECT_TRUE(isDark(320, 568));
        game.Settle();
        EXPECT_FALSE(isDark(5, 5) || isDark(320, 568) || Scene::IsLocked());
    }
    EXPECT_EQ(GUISceneSpotlight::GetStarMesh().indices.size(), 30u);
}

TEST(SceneChange, ReplacesTheStageAndEntersAMemberOfTheNewOne) {
    Screens game;
    // The reference turns false when its node is destroyed, which is how the test sees that the
    // old stage is gone.
    const Ref<Node> oldScene = Scene::CurrentScene();
    Stages::Register("Between", [](Stage& stage) { MemberRoots::AddMainCamera(stage); });
    Scene::ShowPopup("A");
    Scene::QueuePopup("C");
    Scene::ShowPopup("B");
    game.Heard();
    game.ExpectLog("Deleted_Queue_Popup!_C");
    game.ExpectLog("UnClosed_Popup!_B_A");

    Scene::ChangeEngineScene("Screens", "Two", 3, "Between");
    game.Wait(1);
    EXPECT_NEAR(Scene::LoadingProgress(), 0.6f, 0.1f);
    game.Settle();
    EXPECT_FALSE(oldScene || Scene::IsPopupOpen() || Scene::IsChangingEngineScene());
    game.Tap("Two/btn");
    // The popups A and B are dropped with the old stage and get no leaving calls; the log is the
    // only trace of them and of the queued C.
    EXPECT_EQ(game.Heard(), (Lines{"One.OnWillLeaveScene", "One.OnLeaveScene", "Two.DoDataExchange",
                                   "Two.OnEnterScene(3)", "Two.OnDidEnterScene", "Two.OnClick"}));
}

TEST(SceneChange, AnUnknownStageLeavesTheOldScreensInUse) {
    Screens game;
    game.ExpectLog("nextScene IsValid false");
    game.AllowLog("[ASSERT]");
    Scene::ChangeEngineScene("Nowhere", "Two", {}, "PASS");
    game.Wait(0.8f);
    game.Tap("Two/btn");
    // The change to Nowhere fails, so the Two that answers here is the one of the old stage.
    EXPECT_EQ(game.Heard().back(), "Two.OnClick");
}

TEST(Overlay, StaysCurtainedUnderAPopupOrALock) {
    Screens game;
    Scene::ShowPopup("C");
    game.Heard();
    Scene::ShowOverlay("Hud", "hello");
    EXPECT_EQ(game.Heard(), (Lines{"Hud.DoDataExchange", "Hud.OnEnterUIOveray(hello)"}));
    EXPECT_TRUE(game.IsCurtained("Hud"));
    Scene::ClosePopup("C");
    EXPECT_FALSE(game.IsCurtained("Hud"));

    Scene::CloseOverlay("Hud");
    Scene::Lock();
    Scene::ShowOverlay("Hud");
    EXPECT_TRUE(game.IsCurtained("Hud"));
    Scene::Unlock();
    game.Heard();
    game.Tap("Hud/btn");
    game.Tap("One/btn");
    // An overlay does not curtain the scene below it, so both buttons answer once the lock is
    // gone.
    EXPECT_EQ(game.Heard(), (Lines{"Hud.OnClick", "One.OnClick"}));
}

TEST(Lock, ShowsTheLatestMessageAndEndsWithOneUnlock) {
    Screens game;
    Scene::Lock(true);
    // The second lock replaces the message of the first but does not add to it: one Unlock ends
    // both.
    Scene::Lock("Restoring");
    Scene::ShowPopup("C");
    game.Heard();
    game.Tap("C/btn");
    game.Back();
    EXPECT_EQ(game.Text("__IndicatorWithMessage__/Text"), "Restoring");
    game.Screenshot("busy_overlay");

    Scene::Unlock();
    EXPECT_FALSE(game.Shows("__IndicatorWithMessage__"));
    game.Tap("C/btn");
    // Nothing was read since the lock was in force, so this single line also proves that the
    // earlier tap and the back key were ignored.
    EXPECT_EQ(game.Heard(), Lines{"C.OnClick"});
}

TEST(BackKey, ReachesTheFrontScreenAtMostOnceASecondAndNotDuringAClose) {
    Screens game;
    game.Back();
    game.Wait(0.5f);
    game.Back();
    EXPECT_EQ(game.Heard(), Lines{"One.OnEscape"});

    Scene::ShowPopup("A");
    game.Wait(0.5f);
    // One second after the first press, counting the two waits. The ignored press at 0.5 seconds
    // must not have restarted the pause, or this one would be ignored too.
    game.Back();
    EXPECT_EQ(game.Heard().back(), "A.OnEscape");

    game.Settle();
    Scene::ClosePopup("A");
    game.Back();
    EXPECT_EQ(game.Heard(), Lines{"A.OnWillLeavePopup"});
}

TEST(Broadcast, VisitsTheSceneThenShownPopupsFromTheTopThenOverlays) {
    Screens game;
    EXPECT_FALSE(Scene::SendMessage<OverlayHandler>("OnClick"));
    Scene::ShowOverlay("Hud");
    Scene::ShowPopup("A");
    Scene::ShowPopup("B");
    // C is only waiting in the queue and must not be visited.
    Scene::QueuePopup("C");
    game.Heard();
    EXPECT_TRUE(Scene::SendMessage<IHandlerBase>("OnClick"));
    EXPECT_EQ(game.Heard(), (Lines{"One.OnClick", "B.OnClick", "A.OnClick", "Hud.OnClick"}));
}

TEST(SceneChange, TheRealGameSurvivesHavingItsStageReplaced) {
    Game game({.deviceJson = kNoAdsDevice});
    for (const char* loadingStage : {"Loading", "PASS"}) {
        SCOPED_TRACE(loadingStage);
        game.AllowLog("UnClosed_Popup!");
        const Ref<Node> oldScene = Scene::CurrentScene();
        Scene::ChangeEngineScene("Play", "LevelScene", Value::Array{false, false}, loadingStage);
        game.Wait(4);
        // In the second round a LevelScene is replaced by another of the same name, so only the
        // dead reference shows that the stage was really exchanged.
        EXPECT_FALSE(oldScene);
        EXPECT_TRUE(game.Shows("LevelScene"));
        EXPECT_FALSE(Scene::IsLocked());
    }
}
