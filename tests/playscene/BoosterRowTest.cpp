// The booster row on every shape of phone and tablet, from 9:20 to 3:4 wide to tall: above the banner strip, big
// enough to read and tap, and clear of the lotus.

#include <fmt/format.h>

#include <cmath>

#include "Attempt.h"
#include "play/PuzzleCtrl.h"
#include "ui/touch/Kit2dUIItem.h"

namespace {

std::vector<std::pair<int, int>> Shapes() {
    std::vector<std::pair<int, int>> shapes{{1080, 2400}, {720, 1600},  {640, 1136}, {720, 1200},
                                            {800, 1280},  {1200, 1920}, {640, 960},  {768, 1024}};
    // And a sweep in steps of 0.01 between them.
    for (int hundredths = 45; hundredths <= 75; ++hundredths) {
        const std::pair shape(720, static_cast<int>(std::lround(720 * 100.0 / hundredths)));
        if (std::ranges::find(shapes, shape) == shapes.end()) shapes.push_back(shape);
    }
    return shapes;
}

class BoosterRow : public testing::TestWithParam<std::pair<int, int>> {
protected:
    Rect OnScreen(const Node& seenWith, const Rect& world) const {
        return {game.ScreenPoint(seenWith, world.min), game.ScreenPoint(seenWith, world.max)};
    }

    Attempt game{{.width = GetParam().first, .height = GetParam().second}};
};

// In pixels from the bottom of the screen, with all four boosters unlocked.
TEST_P(BoosterRow, StandsAboveTheBannerAtItsSizeAndClearOfTheLotus) {
    // The height of a face at 640x1136, as a share of the screen's width: a face is compared with it in the same
    // terms, its height in pixels over the width of its screen in pixels, so that a screen twice as wide needs a face
    // twice as many pixels high. Wider shapes than 0.67 show more units across, and are held only to the rest.
    constexpr float kFaceShareAt640x1136 = 106.6f / 640;
    constexpr float kLeastShare = 0.8f;
    constexpr float kWidestHeldToSize = 0.67f;
    const auto [width, height] = GetParam();
    const float bannerTop = static_cast<float>(height) * 0.078125f;
    game.Begin(19);
    game.WaitForTurn();

    PuzzleCtrl& ctrl = game.Ctrl();
    std::vector<std::pair<std::string, Rect>> lotus;
    for (const char* control : {"btnSwap", "btnCancel"}) {
        Node& node = *ctrl.shooterBoard->FindNamed(control);
        lotus.emplace_back(control, OnScreen(node, node.Get<HitBox>().Bounds()));
    }
    for (const auto& [name, slot] : {std::pair("shooter", &ctrl.shooter), std::pair("next", &ctrl.nextShooter)}) {
        Node& bubble = (*slot)->Owner();
        lotus.emplace_back(name, OnScreen(bubble, Scene::GetRenderBound(bubble)));
    }

    for (const char* booster : {"bomb", "rainbow", "lightning", "rocket"}) {
        Node& button = game.Get(booster);
        const Rect box = OnScreen(button, button.Get<HitBox>().Bounds());
        const Rect face = OnScreen(button, button.Child("face/itemBg").Get<Sprite>().Bounds());
        EXPECT_GE(box.min.y, bannerTop) << booster << "'s box";
        // The badge and the count too.
        for (Sprite* part : button.FindAllBelow<Sprite>()) {
            EXPECT_GE(OnScreen(part->Owner(), part->Bounds()).min.y, bannerTop) << part->Owner().Path();
        }
        if (static_cast<float>(width) / static_cast<float>(height) <= kWidestHeldToSize) {
            EXPECT_GE(face.Height() / static_cast<float>(width), kLeastShare * kFaceShareAt640x1136) << booster;
        }
        for (const auto& [name, bounds] : lotus) EXPECT_FALSE(box.Overlaps(bounds)) << booster << " and " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BoosterRow, testing::ValuesIn(Shapes()),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                             return fmt::format("{}x{}", info.param.first, info.param.second);
                         });

}  // namespace
