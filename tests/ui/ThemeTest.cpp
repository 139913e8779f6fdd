/*
 * Checks that a theme change reaches components whose nodes are inactive at that moment, and that
 * sprite collections are matched across themes. AddThemed nests a themed sprite and a themed
 * button in a group that one theme hides, and For makes the per-theme items they are given.
 */
#include "Screens.h"
#include "ui/theme/TWTheme.h"
#include "ui/theme/ThemedComponents.h"
#include "ui/widget/Kit2dUIColorUpDown.h"

namespace {

// Runs `fill` on the new item before returning, so `fill` may be a temporary.
template <class Item>
std::shared_ptr<Item> For(const char* theme, const std::function<void(Item&)>& fill) {
    auto item = std::make_shared<Item>();
    item->themeName = theme;
    fill(*item);
    return item;
}

// A group that only the morning shows, holding a sprite and a button that are themed themselves.
void AddThemed(const Member& scene) {
    const Panel group = scene.Group("group", {1, 1});
    auto& shown = group.node.Add<TWThemeDefault>();
    // The offset is added to the place where the group was built: {1, 1} plus the Morning offset
    // {0, 2} gives the {1, 3} that the test expects.
    shown.useOffset = true;
    shown.SetThemeItems({For<ThemeItem>("Dusk", [](auto& item) { item.enabled = false; }),
                         For<ThemeItem>("Morning", [](auto& item) { item.offset = {0, 2}; })});
    group.Image("ribbon", "ui_ribbon_purple")
        .Owner()
        .Add<TWThemeSprite>()
        .SetThemeItems({For<ThemeItemSprite>("Dusk", [](auto& item) { item.collection = "_purple"; }),
                        For<ThemeItemSprite>("Morning", [](auto& item) { item.collection = "_gold"; })});

    Node& pad = group.TouchArea("pad", {}, {1, 1}).node.Add<Sprite>("ui_disc").Owner();
    pad.Add<Kit2dUIColorUpDown>();
    pad.Add<TWThemeColorUpDown>().SetThemeItems(
        {For<ThemeItemColorUpDown>("Morning", [](auto& item) { item.color = Palette::kGold; })});
}

}  // namespace

TEST(Theme, AChangeReachesHiddenComponentsAndWhatTheyReveal) {
    Screens game(With(AddThemed));
    // The Dusk item disables the group, so the ribbon and the pad are inactive when the theme
    // changes below.
    EXPECT_EQ(TWThemeHelper::ThemeName(), "Dusk");
    EXPECT_FALSE(game.Shows("group"));

    TWThemeHelper::SetThemeName("Morning");
    EXPECT_EQ(game.Get("group").LocalPosition(), Vec3(1, 3, 0));
    EXPECT_EQ(game.Get("ribbon").Get<Sprite>().PictureName(), "ui_ribbon_gold");
    EXPECT_EQ(game.Get("pad").Get<Sprite>().Tint(), Palette::kGold);

    // No item names this theme, so the group stays as shown as Morning left it.
    TWThemeHelper::SetThemeName("Unlisted");
    EXPECT_TRUE(game.Shows("group"));
}

TEST(Theme, PairsCollectionsByPosition) {
    Game game({.boot = Boot::EngineOnly});
    // "_purple" has a partner in Morning. An unknown theme or an unknown collection gives back the
    // name that was passed in, and the message is logged once over all three calls.
    EXPECT_EQ(TWTheme::Instance().GetCollection("Morning", "_purple"), "_gold");
    EXPECT_EQ(TWTheme::Instance().GetCollection("Unlisted", "_purple"), "_purple");
    EXPECT_EQ(TWTheme::Instance().GetCollection("Morning", "_odd"), "_odd");
    EXPECT_EQ(game.Logged("Can't find pair theme collection."), 1);
}
