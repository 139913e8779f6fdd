/*
 * Checks the toolbox: unit conversion, seeded random numbers, pixel work, and meshes and labels
 * made from blocks. Most expectations are exact values worked out by hand, so a change of
 * rounding, vertex order or scan order shows up here. Only the tests that need a screen or a log
 * start a game.
 */
#include "core/toolkit/TWTool.h"

#include <gmock/gmock.h>

#include "board/grid/Point.h"
#include "support/Game.h"

using namespace TWCommon;
using engine::Image;

namespace {

Mesh Outline(const std::vector<Point>& blocks) {
    return TWTool::CreateBoundMeshFromBlocks(blocks, 1, 0, 0.2f, 0.1f, 1, LineOffset::Inner, LineOffset::Inner);
}

TEST(TWTool, ConvertsScreenUnits) {
    Game game({.boot = Boot::EngineOnly});
    const Camera& camera = Node::Create("camera").Add<Camera>();
    // The camera shows 20 units over 1136 pixels. At 160 pixels to the inch, 160 pixels are 25.4
    // millimetres.
    EXPECT_FLOAT_EQ(TWTool::ConvertPixelToWorldLength(&camera, 1136), 20);
    EXPECT_FLOAT_EQ(TWTool::ConvertPixelToMillimeter(&camera, 160), 25.4f);
    EXPECT_FLOAT_EQ(TWTool::ConvertMillimeterToWorldLength(&camera, 25.4f), 160 * 20.0f / 1136);
    game.ExpectLog("Camera_is_null");
    EXPECT_EQ(TWTool::ConvertPixelToWorldLength(nullptr, 5), -1);
}

TEST(TWTool, DrawsFromTheSeedOnceItHasOne) {
    TWTool::SetSeed(0);
    EXPECT_EQ(TWTool::Rand(5, 5), 5);
    EXPECT_EQ(TWTool::Rand(0, 10), 8);
    int seed = 1;
    // These are the first numbers of Microsoft's C rand for seed 1. The call writes its next state
    // back into seed, or the same number would come three times.
    for (const int expected : {41, 18467, 6334}) EXPECT_EQ(TWTool::MS_Rand(seed), expected);

    std::vector<int> visited;
    // Both ends are included. push_back returns nothing, so the comma supplies the true that keeps
    // the loop going.
    TWTool::ExecuteForEachRandomIndex(2, 5, [&](int index) { return visited.push_back(index), true; });
    EXPECT_THAT(visited, testing::UnorderedElementsAre(2, 3, 4, 5));
}

TEST(TWTool, PacksColoursAndTilesPicturesFromTheTopLeft) {
    // The bytes run alpha, red, green, blue: 0x80 is alpha 128, FF is red 255, 01 is green 1.
    EXPECT_EQ(TWTool::UIntToColor(0x80FF0100), (ByteColor{255, 1, 0, 128}));
    EXPECT_EQ(TWTool::ColorToUInt({255, 1, 0, 128}), 0x80FF0100);

    const Color red{1, 0, 0, 1};
    const std::vector tiles{Image::Filled(1, 1, red), Image::Filled(5, 3, Color::White()), Image::Filled(2, 2, red)};
    Image sheet = Image::Filled(4, 4, Color::White());
    // Each picture is scaled to a 2 x 2 cell, whatever its own size. There is no fourth picture,
    // so the last cell is cleared although the sheet began white.
    TWTool::MergeTexture2D(&sheet, &tiles, 2, 2);
    EXPECT_THAT((std::array{sheet.At(1, 1), sheet.At(2, 0), sheet.At(0, 3), sheet.At(3, 3)}),
                testing::ElementsAre(red, Color::White(), red, Color::Clear()));
    TWTool::ConvertToNonTransparent(&sheet);
    EXPECT_EQ(sheet.At(3, 3), Color::Black());
}

TEST(TWTool, ShowsATextureInTheLowerLeftCornerInItsOwnShape) {
    Game game({.boot = Boot::EngineOnly});
    const Color red{1, 0, 0, 1};
    TWTool::MakeGUITexture(TWTool::CreateDummyTexture(4, 2, red), 0.125f);
    game.Step();
    // An eighth of 1136 pixels high, and twice as wide.
    const Image screen = game.Capture();
    // The picture covers 284 x 142 pixels, so 280 and 138 lie just inside it, 288 and 146 just
    // outside.
    EXPECT_EQ(screen.At(280, 1136 - 138), red);
    EXPECT_NE(screen.At(288, 1136 - 138), red);
    EXPECT_NE(screen.At(280, 1136 - 146), red);
}

TEST(TWTool, LaysAStripBesideALine) {
    const Mesh strip = TWTool::CreateLineMesh({{0, 0}, {2.4f, 0}}, 0.5f, 3, false, false, LineOffset::Outer);
    // Vertices come in pairs, the even one on the line and the odd one 0.5 beside it, which gives
    // the triangles 0-3-2 and 0-1-3.
    EXPECT_THAT(strip.indices, testing::ElementsAre(0, 3, 2, 0, 1, 3));
    EXPECT_EQ(strip.vertices[2].position, Vec2(2.4f, 0));
    EXPECT_EQ(strip.vertices[3].position, Vec2(2.4f, 0.5f));
    EXPECT_EQ(strip.vertices[3].uv, Vec2(6, 1));
    // The triangle's one right angle becomes three points.
    EXPECT_EQ(TWTool::MakeRound({{0, 0}, {1, 0}, {1, 1}, {0, 0}}, 0.1f).size(), 6u);
}

TEST(TWTool, OutlinesBlocksAndTheirHoles) {
    // Five rounded points, the first and the last being the same corner.
    const std::size_t squareVertices = 2 * 5 * 3;
    EXPECT_EQ(Outline({{0, 0}}).vertices.size(), squareVertices);

    std::vector<Point> ring{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    const Mesh holed = Outline(ring);
    // Filling the middle removes the hole, which leaves the vertex count of the outer edge alone.
    // The hole's vertices follow it and add as many as a single square.
    ring.emplace_back(1, 1);
    const std::size_t outer = Outline(ring).vertices.size();
    ASSERT_EQ(holed.vertices.size(), outer + squareVertices);
    EXPECT_EQ(holed.vertices[0].uv.y, 0);
    EXPECT_EQ(holed.vertices[outer].uv.y, 1);
    // Indices of the hole must be shifted past the outer vertices; unshifted ones would leave the
    // last vertices unused.
    EXPECT_EQ(std::ranges::max(holed.indices) + 1u, holed.vertices.size());
}

TEST(TWTool, LabelsMergeWhereGroupsMeet) {
    // A cup, whose arms the scan meets first, and a cell that touches it only at a corner.
    const ByteGrid cells = TWTool::CreateBitMapFromBlocks({{0, 2}, {2, 2}, {0, 1}, {1, 1}, {2, 1}, {3, 0}}, 1, 0, 4, 3);
    ByteGrid labels(4, 3);
    EXPECT_EQ(TWTool::ConnectedComponentLabeling(cells, labels, 4, 3, true), 1);
    // Without corners there are two groups, yet 3 is expected. That fits the highest label left:
    // the arms start as 1 and 2 and merge into 1, and the lone cell keeps 3.
    EXPECT_EQ(TWTool::ConnectedComponentLabeling(cells, labels, 4, 3, false), 3);
    EXPECT_EQ(labels.At(2, 2), 1);
}

}  // namespace
