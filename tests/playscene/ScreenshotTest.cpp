// Walks through every popup and tutorial at the three usual screen shapes and at five more of tablets and phones. It
// checks that nothing leaves the view or lies under the banner, and leaves a picture of each in <build>/screenshots.

#include <fmt/format.h>

#include "Attempt.h"
#include "core/director/Director.h"
#include "playscene/rules/Stakes.h"
#include "playscene/tutorial/TutorialPopupHandler.h"
#include "ui/touch/Kit2dUIItem.h"

namespace {

class PlayScreens : public testing::TestWithParam<std::pair<int, int>> {
protected:
    void Look(const std::string& name) {
        game.Screenshot(fmt::format("play_{}x{}_{}", GetParam().first, GetParam().second, name));
        Node& front = Scene::IsPopupOpen() ? *Scene::CurrentPopup() : *Scene::CurrentScene();
        Rect free = Scene::GetCamera(&front)->WorldView();
        free.min.y += free.Height() * 0.078125f;
        const auto expectInView = [&](const Component& part, const Rect& bounds) {
            EXPECT_TRUE(free.Contains(bounds.min) && free.Contains(bounds.max))
                << part.Owner().Path() << " in " << name;
        };
        for (Label* label : front.FindAllBelow<Label>()) {
            // The challenge badge waits beside the view.
            if (label->Bounds().Overlaps(free)) expectInView(*label, label->Bounds());
        }
        for (Kit2dUIItem* button : front.FindAllBelow<Kit2dUIItem>()) {
            const Rect bounds = button->Owner().Get<HitBox>().Bounds();
            if (bounds.Width() < free.Width()) expectInView(*button, bounds);
        }
    }

    void LookAtPopup(const std::string& popup, const Value& param = {}, const std::string& variant = "") {
        Scene::ShowPopup(popup, param);
        game.Await(popup);
        Look(popup + variant);
        game.PressBack();
    }

    Attempt game{{.width = GetParam().first, .height = GetParam().second}};
};

TEST_P(PlayScreens, TheScreenAndItsBanners) {
    game.Begin(10);
    game.Await("ReadyRibbonPopup");
    game.Wait(0.55f);
    Look("ribbon");
    game.WaitForTurn();
    game.Wait(1);
    Look("spinner");

    Tarnwell::Wallet::Gain("bomb", 12);
    game.Begin(19);
    game.WaitForTurn();
    game.Wait(1);
    Look("boosters");

    Attempt::Level(35)->record().isFirstAttempt = false;
    Attempt::Level(35)->boardCondition.moveCount = 4;
    game.Begin(35);
    game.WaitForTurn();
    game.Shoot(80);
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("rewardAddMove"); }));
    game.Ctrl().onMoveLeft(5);
    game.Screen().OnBoosterBomb();
    game.Wait(0.6f);
    Look("offer");

    game.Load({.board = Board(". . . . . R R"), .moves = 25, .number = 8});
    game.ShootAt({5, 1}, "R");
    game.Wait(1.3f);
    game.Screenshot(fmt::format("play_{}x{}_bonus", GetParam().first, GetParam().second));
}

// In pixels: the shrunk boosters of a wide view keep the width of their boxes at 640x1136, and the full size where
// the room allows, and neither cover the banner strip, one another nor the shooter's controls.
TEST_P(PlayScreens, TheBoostersKeepTheirTouchBoxes) {
    constexpr Vec2 kBoxAt640x1136{107.8f, 96.5f};
    game.Begin(19);
    game.WaitForTurn();
    const auto onScreen = [&](const HitBox& box) {
        const Rect world = box.Bounds();
        return Rect{game.ScreenPoint(box.Owner(), world.min), game.ScreenPoint(box.Owner(), world.max)};
    };
    const float bannerTop = static_cast<float>(GetParam().second) * 0.078125f;
    // From 2:3 on the panel is shrunk, and the boxes are held to the faces that they carry instead.
    const bool isWide = GetParam().first * 3 >= GetParam().second * 2;
    std::vector<Rect> taken;
    for (const char* control : {"btnSwap", "btnCancel"}) {
        Node* node = Scene::CurrentScene()->FindNamed(control);
        ASSERT_NE(node, nullptr) << control;
        taken.push_back(onScreen(node->Get<HitBox>()));
    }
    for (const char* booster : {"bomb", "rainbow", "lightning", "rocket"}) {
        const Rect box = onScreen(game.Get(booster).Get<HitBox>());
        EXPECT_GE(box.Width(), kBoxAt640x1136.x) << booster;
        EXPECT_GE(box.Height(), isWide ? 57 : kBoxAt640x1136.y) << booster;
        EXPECT_GE(box.min.y, bannerTop) << booster;
        for (const Rect& other : taken) EXPECT_FALSE(box.Overlaps(other)) << booster;
        taken.push_back(box);
    }
}

// Each booster's face lies within its touch box, so that a tap anywhere on it counts, down to the edge of its slot.
TEST_P(PlayScreens, TheBoostersTakeTapsAllOverTheirFaces) {
    constexpr float kTolerance = 0.5f;
    game.Begin(19);
    game.WaitForTurn();
    const auto onScreen = [&](const Node& owner, const Rect& world) {
        return Rect{game.ScreenPoint(owner, world.min), game.ScreenPoint(owner, world.max)};
    };
    for (const char* booster : {"bomb", "rainbow", "lightning", "rocket"}) {
        Node& button = game.Get(booster);
        const Rect box = onScreen(button, button.Get<HitBox>().Bounds());
        const Rect face = onScreen(button, button.Child("face/itemBg").Get<Sprite>().Bounds());
        EXPECT_LE(box.min.x, face.min.x + kTolerance) << booster;
        EXPECT_LE(box.min.y, face.min.y + kTolerance) << booster;
        EXPECT_GE(box.max.x, face.max.x - kTolerance) << booster;
        EXPECT_GE(box.max.y, face.max.y - kTolerance) << booster;
    }

    // Near the top of the rocket's slot, with no rocket to load: the store opens.
    const Rect rocket = onScreen(game.Get("rocket"), game.Get("rocket/face/itemBg").Get<Sprite>().Bounds());
    game.TapAt({rocket.Center().x, rocket.max.y - 3});
    game.Await("ItemStorePopup");
}

// In pixels: a booster's face keeps at least 80% of its height at 640x1136 on every shape, inside its touch box and
// clear of the banner strip and the swap control; and the jetty's lower board ends above the strip, so that the pond
// shows between them, where the jetty's legs leave it in sight.
TEST_P(PlayScreens, TheBoostersKeepTheirSizeAndTheJettyClearsTheBanner) {
    constexpr float kFaceAt640x1136 = 106.6f;
    constexpr float kLeastShare = 0.8f;
    constexpr float kTolerance = 0.5f;
    game.Begin(19);
    game.WaitForTurn();
    const auto onScreen = [&](const Node& owner, const Rect& world) {
        return Rect{game.ScreenPoint(owner, world.min), game.ScreenPoint(owner, world.max)};
    };
    const auto boxOf = [&](const char* name) {
        Node& node = *Scene::CurrentScene()->FindNamed(name);
        return onScreen(node, node.Get<HitBox>().Bounds());
    };
    const Rect swap = boxOf("btnSwap");
    const Rect cancel = boxOf("btnCancel");
    const float bannerTop = static_cast<float>(GetParam().second) * 0.078125f;
    for (const char* booster : {"bomb", "rainbow", "lightning", "rocket"}) {
        Node& button = game.Get(booster);
        const Rect box = onScreen(button, button.Get<HitBox>().Bounds());
        const Rect face = onScreen(button, button.Child("face/itemBg").Get<Sprite>().Bounds());
        EXPECT_GE(face.Height(), kLeastShare * kFaceAt640x1136) << booster;
        EXPECT_TRUE(box.Contains(face.min + kTolerance) && box.Contains(face.max - kTolerance)) << booster;
        EXPECT_GE(face.min.y, bannerTop) << booster;
        EXPECT_FALSE(face.Overlaps(swap)) << booster;
        EXPECT_FALSE(face.Overlaps(cancel)) << booster;
    }

    // Between the middle legs, just above the strip: water, not wood.
    const engine::Image shot = game.Capture();
    const Color above = shot.At(shot.width / 2, shot.height - 1 - static_cast<int>(std::ceil(bannerTop)));
    EXPECT_GT(above.b, above.r) << "the lower board reaches into the banner strip";
}

TEST_P(PlayScreens, TheLevelPopups) {
    Attempt::ClearUpTo(40, 2);
    Attempt::StartChallenge(37);
    Attempt::StartRush(2);
    Director::totalChallengeCount = 23;
    LookAtPopup("ReadyPopup", Attempt::Level(5), "_cleared");
    LookAtPopup("ReadyPopup", Attempt::Level(41), "_medal");
    LookAtPopup("ContinuePopup", 0, "_free");
    LookAtPopup("FailPopup", Attempt::Level(10));
    LookAtPopup("FailPopup", Attempt::Level(41), "_rocket");

    Root::Data()->currentLevel = Attempt::Level(41);
    for (const int taken : {0, 1, 2}) LookAtPopup("ContinuePopup", taken, std::to_string(taken));
    LookAtPopup("OutOfBubblesPopup", Value::Dictionary{{"daily", true}, {"vivra", true}, {"tryCount", 0}});
    LookAtPopup("QuitLevelPopup", Stakes{.vivra = true}.ToParam());
    LookAtPopup("ItemStorePopup", BubbleItems::Rocket);
    for (const char* popup : {"MoreBubblesPopup", "RewardMoreBubblePopup", "LevelClearBoxPopup", "StarBoxPopup"}) {
        LookAtPopup(popup);
    }
}

TEST_P(PlayScreens, TheLevelClearBoxTutorial) {
    Attempt::ClearUpTo(9, 1);
    game.Win(10, 2);
    game.Wait(3);
    Look("clear_box_tutorial");
}

TEST_P(PlayScreens, TheStarBox) {
    Attempt::ClearUpTo(49, 2);
    Settings().SetInt("LevelClearBox", 3);
    Attempt::StartChallenge(37);
    Attempt::StartRush(0);
    game.Win(50);
    game.Wait(5.5f);
    Look("clear_star_box");
    game.Click("btnClaim");
    game.Wait(2.5f);
    Look("clear");
}

TEST_P(PlayScreens, TheTutorials) {
    for (const TutorialInfo::Tutorial& row : TutorialInfo::TutorialsA()) {
        if (row.popupType == "full") {
            const Value param = TutorialPopupHandler::MakeParam(row, *game.Screen().cam, {});
            LookAtPopup("TutorialPopup", param, fmt::format("_card{:03}", row.num));
        } else if (row.step == TutorialInfo::kStepLevelStart) {
            game.Begin(row.num);
            game.Await("TutorialPopup");
            game.Wait(0.8f);
            Look(fmt::format("tutorial{:02}", row.num));
            game.WaitForTurn();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlayScreens,
                         testing::Values(std::pair(640, 1136), std::pair(640, 960), std::pair(720, 1600),
                                         // Tablets and a tall phone.
                                         std::pair(720, 1200), std::pair(800, 1280), std::pair(1200, 1920),
                                         std::pair(768, 1024), std::pair(1080, 2400)));

}  // namespace
