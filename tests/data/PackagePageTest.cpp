/*
 * Lays out a grid of level buttons twice and checks their number and positions.
 */
#include "data/levels/PackagePage.h"
#include "support/Game.h"
#include "ui/scroll/Kit2dUIScrollPage.h"

TEST(PackagePage, CentresItsGridOnTheOffsetAndReusesItsButtons) {
    Game game({.boot = Boot::EngineOnly});
    Kit2dUIScrollPage snapper;
    snapper.packageWidth = 3;
    snapper.packageHeight = 2;
    snapper.levelSize = {2, 1};
    snapper.packageMargin = {0.5f, 1};
    snapper.packageOffset = {10, 20};
    snapper.levelTemplate = [](Node&) {};

    auto& page = Node::Create("page").Add<PackagePage>();
    page.Reset(snapper);
    page.Reset(snapper);
    EXPECT_EQ(page.Owner().Children().size(), 6u);
    // A cell is 2.5 wide and 2 high with its margin. The first button sits one column left of the
    // offset and half a row above it: 10 - 2.5 and 20 + 1.
    EXPECT_EQ(page[0]->LocalPosition(), Vec3(7.5f, 21, -1));
    EXPECT_EQ(page[5]->LocalPosition(), Vec3(12.5f, 19, -1));
    EXPECT_EQ(page[6], nullptr);
}
