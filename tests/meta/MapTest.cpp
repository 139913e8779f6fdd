/*
 * Checks the level map from its arithmetic up to whole visits by a player. The window, path and
 * banner figures are compared with numbers worked out beforehand, while the other tests start a
 * game with a given count of cleared levels, then tap, drag or scroll and look at what the screen
 * shows. Map() reaches the handler of the map that is up now, and ButtonOf() searches its buttons
 * by the number shown, since a limited set of buttons serves a much longer map. A button is
 * therefore looked up again after a scroll or a change of scene. ScreenArea() turns a node's
 * pictures into pixels, so that world positions can be compared with captures and taps.
 */
#include "data/DataContainer.h"
#include "data/profile/Profile.h"
#include "meta/loading/LoadingHandler.h"
#include "meta/map/LevelHandler.h"
#include "meta/map/LevelSceneHandler.h"
#include "meta/map/MapPath.h"
#include "meta/map/TindleBannerAnchor.h"
#include "support/MapGame.h"
#include "ui/scene/Scene.h"
#include "ui/scroll/Kit2dUIScrollableArea.h"

namespace {

LevelSceneHandler& Map() {
    return *Ref(LevelSceneHandler::Current());
}

// By the number that it shows.
LevelHandler* ButtonOf(int number) {
    // IsLive() is asked first, so a spare button's label is not compared. The result is null when
    // no live button shows the number, as for a level far from the view. Most callers use the
    // result at once and so need the level to be near.
    for (LevelHandler* button : Map().objLevels) {
        if (button->IsLive() && button->levelnum->Text() == std::to_string(number)) return button;
    }
    return nullptr;
}

// On the screen, in pixels: what the node's pictures cover.
Rect ScreenArea(const Game& game, Node& node) {
    // Starts empty rather than as a zero rectangle, which would stretch the result to the screen's
    // origin. A node without pictures makes value() throw.
    std::optional<Rect> area;
    for (Sprite* sprite : node.FindAllBelow<Sprite>()) {
        const Vec2 corner = game.ScreenPoint(node, sprite->Bounds().min);
        const Vec2 opposite = game.ScreenPoint(node, sprite->Bounds().max);
        // The two corners are sorted again after the projection, so the rectangle stays valid if
        // the node is mirrored.
        const Rect covered{glm::min(corner, opposite), glm::max(corner, opposite)};
        // Both arms of the conditional must be void, hence the cast around the assignment.
        area ? area->Enclose(covered) : void(area = covered);
    }
    return area.value();
}

// The window reaches 15 levels to either side, as 100 gives 85 to 115, and end is one past the
// last level. Near an end it is shifted, not cut: 490 would give 475 to 505 and becomes 470 to
// 500. Only a map with fewer than thirty levels gets a shorter window, as 20 levels give 0 to 20.
TEST(MapPath, KeepsAWindowOfThirtyLevelsInsideTheMap) {
    const std::array<std::array<int, 4>, 5> cases{
        {{5, 500, 0, 30}, {100, 500, 85, 115}, {490, 500, 470, 500}, {500, 500, 470, 500}, {12, 20, 0, 20}}};
    for (const auto& [view, count, begin, end] : cases) {
        const MapPath::Window window = MapPath::WindowAround(view, count);
        EXPECT_EQ(std::pair(window.begin, window.end), std::pair(begin, end)) << view << " of " << count;
    }
    EXPECT_NEAR(MapPath::ContentLength(500), 565.67f, 1e-3f);
}

TEST(Loading, NamesItsStepsAndHandsOverWhenTheBarIsFull) {
    Game game({.boot = Boot::NoWait});
    game.Step(3);
    auto& loading = game.Get("LoadingScreen").Get<LoadingHandler>();
    const std::pair<float, const char*> steps[] = {{29.9f, "Loading"}, {30, "Loading."},     {49.9f, "Loading."},
                                                   {50, "Loading.."},  {79.9f, "Loading.."}, {80, "Loading..."}};
    for (const auto& [percent, words] : steps) {
        loading.SetProgress(percent);
        EXPECT_EQ(game.Text("loadingText"), words);
    }
    game.Wait(0.9f);
    EXPECT_GT(loading.progress->Percent(), 90);
    game.Wait(0.2f);
    EXPECT_FALSE(game.Shows("LoadingScreen"));
}

// The view keeps the width of a 640x1136 screen that is 20 units high, so its height is 20 * 640 /
// 1136 * 1600 / 720 = 25.04. The lower edge is half of that below zero, -12.52, and the banner's
// height is an eighth of it, 3.13.
TEST(BannerBand, MeasuresATallView) {
    MapGame game({}, {.width = 720, .height = 1600});
    EXPECT_NEAR(TindleBannerAnchor::GetBannerPositionY(), -12.52f, 0.01f);
    EXPECT_NEAR(TindleBannerAnchor::GetScreenSize().y, 25.04f, 0.01f);
    EXPECT_NEAR(TindleBannerAnchor::bannerHeightToWorldPointY, 3.13f, 0.01f);

    Node& top = Node::Create("top");
    Node& bottom = Node::Create("bottom");
    TindleBannerAnchor::SetTopPosition(top);
    TindleBannerAnchor::SetBottomPosition(bottom);
    EXPECT_NEAR(top.LocalPosition().y, -2.52f, 0.01f);
    EXPECT_EQ(bottom.LocalPosition().y, -10);
    EXPECT_NEAR(TindleBannerAnchor::GetWidgetInterval(top, bottom, 4), 14.52f / 4, 0.01f);
}

// With 25 levels cleared the next one is 26, which carries the marker and stands at the middle of
// the view, y = 0. The box of level 20 is already gone, while that of level 30 is still to be
// earned.
TEST(LevelMap, OpensCentredOnTheNextLevelAndDressesItsButtons) {
    MapGame game({.cleared = 25});
    EXPECT_NEAR(ButtonOf(26)->Owner().Position().y, 0, 0.01f);
    EXPECT_TRUE(ButtonOf(26)->me->IsActive());
    EXPECT_FALSE(ButtonOf(25)->me->IsActive());
    EXPECT_EQ(ButtonOf(26)->btnSprite->PictureName(), "bbl_yellow");
    EXPECT_EQ(std::ranges::count_if(ButtonOf(23)->star, [](const Node* star) { return star->IsActive(); }), 2);
    EXPECT_FALSE(ButtonOf(20)->box->IsActive());
    EXPECT_TRUE(ButtonOf(30)->box->IsActive());
    EXPECT_FLOAT_EQ(ButtonOf(27)->levelnum->FontSize(), 6.4f * 0.9f);
}

TEST(LevelMap, PlaysATappedLevelButNotALockedOneAndComesBack) {
    MapGame game({.cleared = 25});
    // Level 26 is the next to play, so 27 is the nearest locked one and still within reach of a
    // tap.
    game.Tap(ButtonOf(27)->Owner());
    game.Wait(0.5f);
    EXPECT_EQ(game.Popup(), "");

    game.Tap(ButtonOf(23)->Owner());
    game.ExpectPopup("ReadyPopup");
    Scene::ClosePopup("ReadyPopup");
    game.Wait(1.5f);
    // Closing the popup from code hands back no result, which must not be taken for a press on
    // play. The map does move to rest on level 23, the one last chosen.
    EXPECT_EQ(Scene::CurrentScene()->Name(), "LevelScene") << "no result means no play";
    EXPECT_NEAR(ButtonOf(23)->Owner().Position().y, 0, 0.01f);

    game.Tap(ButtonOf(26)->Owner());
    game.ExpectPopup("ReadyPopup");
    game.Click("ReadyPopup/btnPlay");
    game.Wait(1);
    EXPECT_EQ(Scene::CurrentScene()->Name(), "PlayScene");
    // Levels count from 0 in the data and from 1 on the buttons, so button 26 is level number 25.
    EXPECT_EQ(Root::Data()->currentLevel->levelNumber, 25);
    EXPECT_FALSE(game.Shows("SettingOverlay"));

    // Back is pressed again at each poll until the pause popup is there. The check for an open
    // popup matters, because a further press could close the popup just opened.
    ASSERT_TRUE(game.WaitUntil(
        [&] {
            if (!Scene::IsPopupOpen()) game.GoBack();
            return game.Popup() == "SettingPopup";
        },
        5));
    game.Click("btnQuit");
    game.Wait(1.5f);
    EXPECT_NEAR(ButtonOf(26)->Owner().Position().y, 0, 0.01f);
    game.Click("btnSetting");
    EXPECT_EQ(game.Popup(), "SettingPopup");
}

TEST(LevelMap, FollowsASwipeThatBeganOnAButtonAndHidesTheOverlayMeanwhile) {
    MapGame game({.cleared = 25});
    // The node itself is kept, not its number, so the same object is measured before and after the
    // drag.
    const Node& level = ButtonOf(26)->Owner();
    const float start = level.Position().y;
    const float rest = game.Get("btnSetting").Position().x;
    const Vec2 from = game.ScreenPoint(ButtonOf(26)->Owner());
    // A view 1136 pixels high shows 20 units, or 56.8 pixels a unit, so 227.2 pixels move the map
    // by 4 units. Screen y grows upwards here, so the finger and the level both go down.
    game.Drag(from, from - Vec2(0, 227.2f), 0.6f);
    EXPECT_NEAR(level.Position().y, start - 4, 0.3f);
    EXPECT_GT(game.Get("btnSetting").Position().x, rest + 9);

    // By now the overlay must have slid back to exactly where it stood. No popup may have opened,
    // as the drag both began on a playable button and must not count as a tap on it.
    game.Wait(6);
    EXPECT_EQ(game.Popup(), "");
    EXPECT_FLOAT_EQ(game.Get("btnSetting").Position().x, rest);
}

// Above the lowest edge of the top row's counters and buttons the screen looks the same wherever the map stands, and a
// tap there that misses them opens no level scrolled under it.
TEST(LevelMap, TheTopBarHidesWhatScrollsBeneathIt) {
    for (const auto& [width, height] : {std::pair{640, 1136}, {640, 960}, {720, 1600}}) {
        RunApart([width, height] {
            MapGame game({.cleared = 150}, {.width = width, .height = height});
            // Popups that greet the player may follow one another, so the loop waits a second
            // after closing one to let the next come up. An open popup would cover the map and
            // take the taps.
            while (Scene::IsPopupOpen()) {
                Scene::ClosePopup(Scene::CurrentPopup()->Name());
                game.Wait(1);
            }
            std::vector<Rect> row;
            // Begins at the upper edge of the screen, as y grows upwards, and is lowered to the
            // lowest edge found in the row.
            float rowBottom = static_cast<float>(height);
            for (const char* item : {"btnCoins", "stars", "btnStore", "btnSetting"}) {
                row.push_back(ScreenArea(game, game.Get(item)));
                rowBottom = std::min(rowBottom, row.back().min.y);
            }
            // The buttons of the columns below pulse up to the row's lower edge.
            constexpr float kPulseRoom = 8;
            // The columns below may reach into the strip, and their pulsing would make two
            // captures differ without any scrolling. Where they do, the strip starts 8 pixels
            // above them.
            for (const char* item : {"btnLevelClearBox", "btnChallenge"}) {
                rowBottom = std::max(rowBottom, ScreenArea(game, game.Get(item)).max.y + kPulseRoom);
            }
            const int rows = height - RoundToInt(rowBottom);
            // The setter raises no event, so OnScroll() is called by hand to place the buttons and
            // the ground for the new position. The wait lets the overlay come to rest before a
            // capture or a tap.
            const auto scrollTo = [&](float percent) {
                Map().scroll->SetScrollPercentWithoutEvent(percent);
                Map().OnScroll();
                game.Wait(1.5f);
            };
            const auto topOfScreen = [&] {
                const engine::Image shot = game.Capture();
                // A pixel takes 4 bytes and the rows are taken from the top, so a strip of 100
                // rows at a width of 640 is the first 256,000 bytes.
                return std::vector(shot.pixels.begin(), shot.pixels.begin() + 4 * width * rows);
            };

            scrollTo(0.5f);
            const auto seen = topOfScreen();
            for (const float percent : {0.505f, 0.51f, 0.52f, 0.53f}) {
                scrollTo(percent);
                EXPECT_TRUE(topOfScreen() == seen) << "scrolled to " << percent << " at " << width << "x" << height;
            }

            int tapped = 0;
            // Steps of 0.002 bring different buttons under the bar until three taps have been
            // made. At most one is made at a position, because of the break below.
            for (float percent = 0.3f; percent < 0.6f && tapped < 3; percent += 0.002f) {
                scrollTo(percent);
                for (LevelHandler* button : Map().objLevels) {
                    const Vec2 point = game.ScreenPoint(button->Owner());
                    const bool isOnItem =
                        std::ranges::any_of(row, [&](const Rect& item) { return item.Contains(point); });
                    // A locked level would open nothing anywhere, so tapping it would prove
                    // nothing. Points below the strip, at the very edge of the screen or on an
                    // item of the row are left out, as a tap there may rightly do something.
                    // IsLive() comes first, so a spare button's level is not read.
                    if (!button->IsLive() || button->level->record().locked || point.y < rowBottom ||
                        point.y > height - 2 || isOnItem)
                        continue;
                    game.TapAt(point);
                    game.Wait(0.5f);
                    EXPECT_EQ(game.Popup(), "")
                        << "level " << button->levelnum->Text() << " at " << width << "x" << height;
                    ++tapped;
                    break;
                }
            }
            // Without this the test would pass even if no button had ever come under the bar.
            EXPECT_EQ(tapped, 3) << width << "x" << height;
        });
    }
}

// Goes through 401 positions, both ends included, and works out from the path where a level should
// stand: its place on the path plus the container's offset. Any level that falls in view must have
// a button there.
TEST(LevelMap, HasAButtonAndGroundForEverythingInViewAlongItsWholeLength) {
    MapGame game({}, {.width = 720, .height = 1600});
    const Rect view = Map().cam->WorldView();
    // On the tallest screen, thirty buttons do not always reach up behind the counters.
    constexpr float kUnderTopRow = 1.3f;
    std::vector<std::string> skies;
    for (int step = 0; step <= 400; ++step) {
        Map().scroll->SetScrollPercentWithoutEvent(static_cast<float>(step) / 400);
        Map().OnScroll();
        const float offset = Map().scroll->contentContainer->Position().y;
        for (int level = 0; level < 290; ++level) {
            const float y = MapPath::PositionOf(level).y + offset;
            if (y < view.min.y || y > view.max.y - kUnderTopRow) continue;
            ASSERT_TRUE(ButtonOf(level + 1)) << "level " << level + 1 << " at step " << step;
            ASSERT_NEAR(ButtonOf(level + 1)->Owner().Position().y, y, 0.01f);
        }
        // The upper ground piece must reach the top of the view, and the lower one its bottom. The
        // latter is not asked of steps 0 to 3, right at the start of the map.
        ASSERT_GE(game.Get("line2/ground").Get<Sprite>().Bounds().max.y, view.max.y);
        if (step > 3) ASSERT_LE(game.Get("line0/ground").Get<Sprite>().Bounds().min.y, view.min.y);
        // Only a repeat of the last sky is dropped, so flickering back to an earlier one would
        // raise the count as well. Changes at 30, 70, 110, 150, 190, 230 and 270 make 7, and so 8
        // skies.
        if (skies.empty() || skies.back() != Map().bg2->PictureName()) skies.push_back(Map().bg2->PictureName());
    }
    EXPECT_EQ(skies.size(), 8u) << "a change at level 30, and then every 40";
}

// The map has fewer levels than the thirty of a full window, so no spare button may remain in the
// scene. All levels are cleared too, so there is no next one for the marker to move to.
TEST(LevelMap, ShorterThanItsButtonsShowsOnlyItsLevels) {
    MapGame game({.cleared = 7, .levelCount = 7});
    EXPECT_EQ(Map().Owner().FindAllBelow<LevelHandler>().size(), 7u);
    EXPECT_TRUE(ButtonOf(7)->me->IsActive()) << "the marker stays on the last level";
}

// The records of the second package and of its first level are taken out of the store, counting
// from 0 in both keys. The map must still offer level 11, going by the finished package before it.
TEST(LevelMap, UnlocksThePackageAfterAFinishedOne) {
    const auto beforeTheUpdate = [](engine::SettingsStore& store) {
        store.Remove("package1");
        store.Remove("level10");
    };
    MapGame game({.cleared = 10}, {.prepare = beforeTheUpdate});
    EXPECT_TRUE(ButtonOf(11)->me->IsActive());
}

// Level 12 is locked for a normal player with 8 cleared levels. The tap must open it and also fill
// in what was skipped: the first package counts as cleared, level 11 gets a score and the marker
// moves to 12.
TEST(LevelMap, LetsTheCheatProfileJumpAheadAndSwitchTheDataSet) {
    const auto cheat = [](auto& store) { store.SetInt("Profile.userLv", Tarnwell::Profile::ENABLE_CHEAT); };
    MapGame game({.cleared = 8}, {.prepare = cheat});
    game.Tap(ButtonOf(12)->Owner());
    game.ExpectPopup("ReadyPopup");
    game.GoBack();
    EXPECT_TRUE(Root::Data()->packages[0]->record().isClear);
    EXPECT_EQ(ButtonOf(11)->level->record().bestScore, 30);
    EXPECT_TRUE(ButtonOf(12)->me->IsActive());

    game.Wait(1.5f);
    // Compared as a pointer: after the switch the button shows the same number but must belong to
    // the other data set's level, which is also the current one.
    const Data::LevelPtr before = ButtonOf(12)->level;
    game.Click("btnDataSet");
    EXPECT_EQ(game.Text("dataSet"), "DataSet : " + Root::GetPostfix());
    EXPECT_NE(ButtonOf(12)->level, before);
    EXPECT_EQ(ButtonOf(12)->level, Root::Data()->currentLevel);
}

// Back opens the question and a second back withdraws it, so the request to quit may come only
// from the OK button.
TEST(LevelMap, QuitsOnlyWhenThePlayerConfirms) {
    MapGame game({});
    game.GoBack();
    game.ExpectPopup("ExitPopup");
    game.GoBack();
    game.ExpectPopup("");
    EXPECT_FALSE(World::Get().IsQuitRequested());
    game.GoBack();
    game.Click("ExitPopup/btnOk");
    EXPECT_TRUE(World::Get().IsQuitRequested());
}

}  // namespace

// After a level the map comes back resting on the level just played: the scroll value is the level's height on the
// path less half the visible length, over the scrollable range, held to the map's ends. So at three screens, at the
// start, in the middle and at the end of the map, and whatever the overlay stacks beside it: on a Saturday evening
// after level 147 a rush, the challenge and the weekend sale stack three buttons on the right. The marker of the next
// level stays on the screen.
TEST(LevelMap, ComesBackFromALevelRestingOnIt) {
    for (const auto& [width, height] : {std::pair{640, 1136}, {640, 960}, {720, 1600}}) {
        // The values lie at both ends, where the scroll is clamped, and in between. 289 is the
        // highest, since the marker is looked for on the button after it.
        for (const int won : {1, 6, 12, 147, 150, 285, 289}) {
            RunApart([&, width, height, won] {
                const DateTime now = won == 147 ? DateTime{2026, 3, 7, 18, 30, 0} : GameSetup{}.now;
                MapGame game({.cleared = won}, {.now = now, .width = width, .height = height});
                while (Scene::IsPopupOpen()) {
                    Scene::ClosePopup(Scene::CurrentPopup()->Name());
                    game.Wait(1);
                }
                Data::Root& data = *Root::Data();
                // Sets what playing the level would have left behind, so that the change of scene
                // brings the map back without a game being played.
                data.currentLevel = ButtonOf(won)->level;
                data.currentPackage = ButtonOf(won)->package;
                Scene::ChangeTo("LevelScene", Value::Array{false, false});
                game.Wait(2);

                if (won == 147) {
                    for (const char* name : {"btnChallenge", "btnVivraRush", "btnWeekendSale"})
                        EXPECT_TRUE(game.Shows(name)) << name;
                }
                const Kit2dUIScrollableArea& scroll = *Map().scroll;
                const float visible = scroll.VisibleAreaLength();
                EXPECT_FLOAT_EQ(visible, TindleBannerAnchor::GetScreenSize().y);
                const int level = won - 1;
                // The path repeats every 18 levels and 20 units, and the division is meant to drop
                // the remainder. Level 147 has index 146, which is block 8 and place 2, so it lies
                // at 160 - 10 plus the height of place 2. On a view 25.04 units high, another 2.52
                // are taken off.
                const float onPath = 20.0f * static_cast<float>(level / 18) - 10 +
                                     MapPath::levelPositions[level % 18].y + (visible - 20) * -0.5f;
                const float value = onPath / (scroll.ContentLength() - visible);
                EXPECT_NEAR(scroll.Value(), std::clamp(value, 0.0f, 1.0f), 1e-5f)
                    << "level " << won << " at " << width << "x" << height;

                const Rect marker = ScreenArea(game, *ButtonOf(won + 1)->me);
                const Rect screen{{0, 0}, Screen::Size()};
                // Both corners are tested, so the marker must be on the screen as a whole and not
                // just touch it.
                EXPECT_TRUE(screen.Contains(marker.min) && screen.Contains(marker.max));
            });
        }
    }
}
