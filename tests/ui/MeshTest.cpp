/*
 * Checks the geometry that progress bars, plane shapes and sprite reshapers produce, without
 * drawing it: each test starts only the engine, adds a component to a fresh node, changes its
 * settings and reads bounds, texture corners, vertices or index counts. Index counts stand for
 * triangles, three to each.
 */
#include "Screens.h"
#include "ui/mesh/Gradient.h"
#include "ui/mesh/Kit2dSpriteExpand.h"
#include "ui/mesh/Kit2dSpriteProgress.h"
#include "ui/mesh/PlaneMeshObject.h"
#include "ui/mesh/PlaneRoundSpotObject.h"

TEST(Progress, FillsFromTheLeftAndClamps) {
    Game game({.boot = Boot::EngineOnly});
    for (const char* picture : {"ui_disc", "ui_fill_green"}) {
        auto& bar = Node::Create("bar").Add<Kit2dProgress>(picture, Vec2(10, 0.44f));
        for (const auto& [percent, width] : {std::pair{-10.0f, 0.0f}, {2.0f, 0.2f}, {30.0f, 3.0f}, {150.0f, 10.0f}}) {
            bar.SetPercent(percent);
            // The left edge stays at -5, half of the width of 10, even when the bar is empty; only
            // the right edge moves, and percentages outside 0 to 100 count as the nearer limit.
            EXPECT_NEAR(bar.Bounds().min.x, -5, 0.001f) << picture;
            EXPECT_NEAR(bar.Bounds().Width(), width, 0.001f) << picture;
        }
    }
}

TEST(Progress, SlidesOrCutsItsPicture) {
    Game game({.boot = Boot::EngineOnly});
    auto& bar = Kit2dProgress::AddComponent(Node::Create("bar"), "ui_disc");
    const Kit2dProgress::Corners whole{Vec2(0, 0), {1, 0}, {0, 1}, {1, 1}};
    bar.SetPercent(25);
    // At 25 percent the bar shows u from 0.75 to 1, so the picture's right end slides in with the
    // fill. With left draw on it shows 0 to 0.25, a picture cut off at the fill.
    EXPECT_EQ(bar.SetUvs(whole, false), (Kit2dProgress::Corners{Vec2(0.75f, 0), {1, 0}, {0.75f, 1}, {1, 1}}));
    bar.SetIsLeftDraw(true);
    EXPECT_EQ(bar.SetUvs(whole, false), (Kit2dProgress::Corners{Vec2(0, 0), {0.25f, 0}, {0, 1}, {0.25f, 1}}));
}

TEST(Planes, BuildDiscsRingsAndColouredRectangles) {
    Game game({.boot = Boot::EngineOnly});
    auto& spot = Node::Create("spot").Add<PlaneRoundSpotObject>();
    // A centre and 36 rim points make 36 triangles, hence 108 indices. With an inner radius each
    // segment takes two triangles, hence 216.
    EXPECT_EQ(spot.CurrentMesh().vertices.size(), 37u);
    EXPECT_EQ(spot.CurrentMesh().indices.size(), 108u);
    spot.innerRadius = 0.5f;
    spot.SetColorOuterBlur({1, 0, 0});
    EXPECT_EQ(spot.CurrentMesh().indices.size(), 216u);
    // The sine and cosine of 5 degrees, half of the 10 degrees that one of the 36 segments spans.
    EXPECT_THAT(spot.CurrentMesh().vertices[1].position, IsAbout(Vec2(0.087f, 0.996f)));
    EXPECT_EQ(spot.CurrentMesh().vertices[1].color, (Color{1, 0, 0, 0}));

    auto& plane = Node::Create("plane").Add<Shaded<PlaneMeshObject>>();
    plane.SetColor(Color::Black());
    EXPECT_EQ(plane.CurrentMesh().vertices[0].color, Color::White());
    plane.Owner().Add<Gradient>();
    EXPECT_EQ(plane.CurrentMesh().vertices[0].color, Color::Black());
    EXPECT_EQ(plane.CurrentMesh().vertices[1].color, Color::White());
}

TEST(Reshapers, KeepBordersAndCutAtAValue) {
    Game game({.boot = Boot::EngineOnly});
    Node& wide = Node::Create("wide").Add<Sprite>("ui_disc").Owner();
    wide.SetLocalScale({4, 1, 1});
    auto& expand = wide.Add<Kit2dSpriteExpand>();
    auto& gauge = Node::Create("gauge").Add<Sprite>("ui_disc").Owner().Add<Kit2dSpriteProgress>();
    gauge.eStyle = Kit2dSpriteProgress::eSTYLE::ePORTRATE;
    gauge.value = 2.5f;
    game.Step();

    // The picture reaches from -1 to 1 and is stretched to -4 to 4 across. Its border stays 0.2
    // wide in the world, so the inner corner is at -3.8; plain scaling would make it 0.8 wide.
    // Nine pieces of two triangles give the 54 indices.
    EXPECT_THAT(wide.ToWorld().Map(expand.CurrentMesh().vertices.at(5).position), IsAbout(Vec2(-3.8f, -0.8f)));
    EXPECT_EQ(expand.CurrentMesh().indices.size(), 54u);
    // A quarter of the height of 2, counted up from -1, ends at -0.5. The later value of 99 stops
    // at the full height.
    EXPECT_THAT(gauge.Bounds().max, IsAbout(Vec2(1, -0.5f)));
    gauge.value = 99;
    gauge.Commit();
    EXPECT_THAT(gauge.Bounds().max, IsAbout(Vec2(1, 1)));
}
