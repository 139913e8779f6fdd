/*
 * Draws small scenes and checks the result by reading pixels from a captured image, counting draw
 * calls or asking the camera for its measures. Points convert from world to screen to image, and
 * since screen points count from the bottom and image rows from the top, the helpers turn y over.
 */
#include "engine/Probe.h"
#include "engine/draw/Display.h"

namespace {

// Each channel may be off by just under 0.02, about 5 of 255 steps, which leaves room for rounding
// in blends.
MATCHER_P(Looks, rgb, "") {
    const Color wanted = Color::Hex(rgb);
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) < 0.02f;
}

class DrawTest : public EngineTest {
protected:
    // On black, a pixel shows the drawn colour alone, and additive or half transparent shapes give
    // simple sums.
    DrawTest() { camera.background = Color::Black(); }

    Shape& Square(Vec3 at, Color color, float side = 2) {
        return root.AddChild("square", at).Add<Shape>(Vec2(side), color);
    }
    Color At(const engine::Image& image, Vec2 worldPoint) const {
        const Vec2 point = camera.WorldToScreen(worldPoint);
        return image.At(RoundToInt(point.x), image.height - RoundToInt(point.y));
    }

    // Must stay above `camera`, which is initialised from it: members are built in the order of
    // their declaration.
    Node& root = Node::Create("root");
    Camera& camera = root.Add<Camera>();
};

TEST_F(DrawTest, DepthLayersBlendsClipsAndHoles) {
    // Lies slightly nearer than the blue square, which is added later. Where they overlap, at x
    // 0.5, red must win, so depth counts and not the order of adding.
    Square({0, 0, -0.01f}, Color::Hex(0xff0000));
    Square({1, 0, 0}, Color::Hex(0x0000ff));
    Square({-4, 0, 0}, Color::Hex(0x00ff00)).Owner().SetLayer(1);
    // Leaves out layer 1, so the green square's place stays black.
    camera.layers = MaskOf(0);
    Square({0, 4, 0}, Color::Hex(0x800000));
    // Added to the red below it: 0x800000 and 0x008000 give 0x808000.
    Square({0, 4, 0}, Color::Hex(0x008000)).SetBlending(Blend::Additive);
    Node& window = root.AddChild("window", Vec2(4, 4));
    // Lets through only the right half of the white square: x 4.5 shows it at half opacity as
    // 0x808080, x 3.5 stays black.
    window.Add<ClipArea>(Rect{{0, -1}, {1, 1}});
    window.SetOpacity(0.5f);
    window.AddChild("inside").Add<Shape>(Vec2(2), Color::White());
    Square({0, -6, 0}, Color::White(), 4);
    Square({0, -6, -1}, Color::Black().WithAlpha(0.5f), 4).SetBlending(Blend::Dim);
    // Lies nearest and keeps the dimming off the middle, which stays white, while x 1.5 outside
    // the hole is dimmed to grey.
    Square({0, -6, -2}, Color::White(), 1).SetBlending(Blend::Hole);

    const engine::Image image = game.Capture();
    const std::pair<Vec2, int> expected[] = {
        {{0.5f, 0}, 0xff0000}, {{1.5f, 0}, 0x0000ff}, {{-4, 0}, 0x000000}, {{0, 4}, 0x808000},
        {{4.5f, 4}, 0x808080}, {{3.5f, 4}, 0x000000}, {{0, -6}, 0xffffff}, {{1.5f, -6}, 0x808080},
    };
    for (const auto& [point, rgb] : expected) EXPECT_THAT(At(image, point), Looks(rgb)) << point.x << ", " << point.y;
}

TEST_F(DrawTest, SpritesTextAndParticlesShareFewDrawCalls) {
    camera.background = Color::Hex(0x3d4699);
    // Fills 10 columns and 5 rows, so each of the 50 places holds 20 bubbles.
    for (int i = 0; i < 1000; ++i) root.AddChild("bubble", Vec2(i % 10 - 4.5f, 9 - i / 10 % 5)).Add<Sprite>("bbl_red");
    root.AddChild("latin", Vec2(0, 2))
        .Add<Label>("Lumora 1,234\nquickly jumps",
                    LabelStyle{.fontSize = 12, .outlineColor = Color::Hex(0x5a2d0c), .outline = 0.1f, .shadow = 0.06f});
    auto& hangul = root.AddChild("hangul", Vec2(0, -1))
                       .Add<Label>("색상지정오류", LabelStyle{.fontSize = 30, .outline = 0.08f, .maxWidth = 8});
    auto& small = root.AddChild("small", Vec2(0, -3))
                      .Add<Label>("Small words wrap between words when a line gets too wide",
                                  LabelStyle{.fontSize = 3.6f, .wrapWidth = 5});
    auto& burst =
        root.AddChild("burst", Vec2(0, -7))
            .Add<Particles>(ParticleStyle{.pictures = {"bbl_blue"}, .burst = 30, .speed = {1, 6}, .size = 0.4f});
    game.Wait(0.4f);
    game.Screenshot("engine");
    // Sprites, three labels and particles may take three calls between them, so one call per node
    // or per label would fail.
    EXPECT_LE(engine::Display::Any().DrawCalls(), 3);
    // The text would be wider at this font size and is shrunk to its `maxWidth`.
    EXPECT_NEAR(hangul.Bounds().Width(), 8, 1e-3);
    EXPECT_NEAR(small.Bounds().Height(), 0.36f * 2.15f, 1e-3);
    // Four corners for each of the 30 particles, all still in flight after 0.4 seconds.
    EXPECT_EQ(burst.CurrentMesh().vertices.size(), 4u * 30);
    game.Wait(0.7f);
    EXPECT_FALSE(burst.IsAlive());
}

TEST_F(DrawTest, AViewportHoldsWhatItsCameraDrawsAndTouches) {
    camera.layers = MaskOf(0);
    Node& inset = Node::Create("inset");
    inset.SetPosition({100, 0, 0});
    auto& narrow = inset.Add<Camera>();
    narrow.layers = MaskOf(1);
    narrow.depth = 1;
    narrow.viewport = Rect{{0, 0}, {320, 1136}};
    // The depth is a hundredth of the side: 0.6 for the white square and 0.02 for the red one.
    for (auto [side, rgb] : {std::pair(60.0f, 0xffffff), std::pair(2.0f, 0xff0000)}) {
        // The smaller square lies nearer.
        Node& square = inset.AddChild("square", {0, 0, side / 100});
        square.SetLayer(1);
        square.Add<Shape>(Vec2(side), Color::Hex(rgb));
        square.Add<HitBox>(Vec2(side));
    }

    // The view takes the viewport's shape: the left half of the screen is narrow.
    EXPECT_THAT(narrow.ViewSize(), IsNear(Vec2(11.2676f, 40)));
    EXPECT_THAT(narrow.WorldToScreen({100, 0}), IsNear(Vec2(160, 568)));
    // The viewport's upper right corner lies half a view from the camera: 100 + 11.2676 / 2 and 40
    // / 2.
    EXPECT_THAT(narrow.ScreenToWorld({320, 1136}), IsNear(Vec2(105.6338f, 20)));
    const engine::Image image = game.Capture();
    const auto pixel = [&](Vec2 screenPoint) {
        return image.At(RoundToInt(screenPoint.x), image.height - 1 - RoundToInt(screenPoint.y));
    };
    EXPECT_THAT(pixel({160, 568}), Looks(0xff0000));
    EXPECT_THAT(pixel({10, 10}), Looks(0xffffff));
    // The white square reaches far past the view, but not past the viewport.
    EXPECT_THAT(pixel({330, 568}), Looks(0x000000));
    EXPECT_THAT(pixel({630, 10}), Looks(0x000000));

    EXPECT_EQ(Collision::Ray(narrow, {160, 568}).size(), 2u);
    // This point would fall at about x 111, well within the white square, so only the viewport can
    // keep the ray from hitting it.
    EXPECT_TRUE(Collision::Ray(narrow, {480, 568}).empty());
}

TEST(View, IsTwentyUnitsHighUnlessTheScreenIsNarrow) {
    Game game({.boot = Boot::EngineOnly, .width = 720, .height = 1600});
    auto& camera = Node::Create("camera").Add<Camera>();
    // A height of 20 would leave a width of only 9, so the width is held at 11.2676 and the height
    // grows to 11.2676 * 1600 / 720.
    EXPECT_THAT(camera.ViewSize(), IsNear(Vec2(11.2676f, 25.0391f)));
    Screen::SetSize(640, 960);
    // Wide enough for the height of 20: the width is 20 * 640 / 960 = 13.3333, and the lower right
    // corner lies at half of each.
    EXPECT_THAT(camera.ScreenToWorld({640, 0}), IsNear(Vec2(6.6667f, -10)));
}

}  // namespace
