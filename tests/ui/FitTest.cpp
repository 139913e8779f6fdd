/*
 * Checks how interface nodes are placed and stretched for different screens, and how the turning
 * of the screen, the capture camera and the message block behave. Layouts are handed to Screens,
 * which builds them into the scene before the checks read positions and bounds. The expected
 * numbers come from a view 20 units high, from -10 to 10, and 11.27 wide, with 56.8 pixels to a
 * unit.
 */
#include "Screens.h"
#include "device/Device.h"
#include "device/desktop/RecordingJavaBridge.h"
#include "ui/busy/MessageBlock.h"
#include "ui/fit/AnchorPosition.h"
#include "ui/fit/BGStretch.h"
#include "ui/fit/BannerAnchor.h"
#include "ui/fit/GUIAnchor2.h"
#include "ui/fit/Kit2dSpriteStretcher.h"
#include "ui/fit/Kit2dStretch.h"
#include "ui/fit/OrientationObserver.h"
#include "ui/fit/RenderTextureCamera.h"
#include "ui/fit/Stretcher.h"

namespace {

void AddAnchors(const Member& scene) {
    // Each name gets an edge anchor of its own and sits 0.5 above it; AnchorPosition is given both
    // the camera and that anchor.
    for (const auto& [name, align] : {std::pair{"low", Align::Bottom}, {"side", Align::Left}}) {
        const Panel edge = scene.Anchored("edge", align);
        auto& shift = edge.Group(name, {0, 0.5f}).node.Add<AnchorPosition>();
        shift.kit2dCam = scene.cam;
        shift.anchor = edge.node.Get<Kit2dCameraAnchor>();
    }
    scene.Group("banner").node.Add<BannerAnchor>();
}

}  // namespace

TEST(Anchors, LeaveTheDesignScreenAloneAndKeepClearOfTheBanner) {
    Screens game(With(AddAnchors));
    // The bottom edge at -10 plus the offset of 0.5: nothing has been shifted.
    EXPECT_NEAR(game.Get("low").Position().y, -9.5f, 0.01f);
    // The banner takes 200 pixels, 200 / 56.8 = 3.52 units, so the node stands at about -6.48.
    // Without a banner it drops to the edge, and does so at once, without a frame between.
    EXPECT_NEAR(game.Get("banner").Position().y, -10 + 200 / 56.8f, 0.01f);
    BannerAnchor::SetBannerActive(false);
    EXPECT_NEAR(game.Get("banner").Position().y, -10, 0.01f);
}

TEST(Anchors, CentreTheStandardHeightOnATallScreen) {
    // 1600 / 720 is 2.22, taller than the 1136 / 640 = 1.775 of the design screen.
    Screens game({.layout = AddAnchors, .game = {.width = 720, .height = 1600}});
    EXPECT_NEAR(game.Get("low").Position().y, -10, 0.01f);
    // On the left edge, so the correction for height leaves its 0.5 alone.
    EXPECT_NEAR(game.Get("side").Position().y, 0.5f, 0.01f);
}

TEST(Anchors, MakeUpForAnAspectThatIsNotTheDesigns) {
    Screens game(With([](const Member& scene) {
        scene.Group("left", {-6, 1}).node.Add<GUIAnchor2>().anchor.left = true;
        scene.Group("top", {1, 5}).node.Add<GUIAnchor2>().anchor.top = true;
    }));
    // Both results fit a design of 640 by 960. There half the width is 10 * 2 / 3 = 6.667, here it
    // is 5.634, so the left node moves in by 1.033. Upwards, 10 * 1.775 / 1.5 = 11.833, so the top
    // node moves out by 1.833.
    EXPECT_THAT(game.Get("left").Position(), IsAbout(Vec2(-4.967f, 1)));
    EXPECT_THAT(game.Get("One/top").Position(), IsAbout(Vec2(1, 6.833f)));
}

TEST(Orientation, IsReportedOnceTheScreenHasTurnedUnlessThePlayerLockedIt) {
    Screens game;
    Node::Create("observer").Add<OrientationObserver>();
    // Turns the device alone. The reported orientation and the camera's resolution follow, but the
    // scene hears nothing until the screen's own size has changed as well.
    DeviceRotation::orientation = ScreenOrientation::LandscapeRight;
    game.Step(5);
    EXPECT_EQ(OrientationObserver::Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Camera::Main()->nativeResolution, Vec2(960, 640));
    EXPECT_EQ(game.Heard(), Lines{});
    Screen::SetSize(1136, 640);
    game.Step(2);
    EXPECT_EQ(game.Heard(), Lines{"One.OnOrientationChanged"});

    // Makes the phone answer that the player has locked rotation, so lifting the game's own lock
    // below must still end in portrait.
    dynamic_cast<device::RecordingJavaBridge&>(*device::Device::Get().java).answers["isRotationLock"] = true;
    World::Get().SetFocus(false);
    OrientationObserver::OrientationLock(false);
    EXPECT_EQ(OrientationObserver::Orientation(), ScreenOrientation::Portrait);
    EXPECT_FALSE(DeviceRotation::toPortrait);
}

TEST(Stretchers, EachFillsTheViewByItsOwnRule) {
    Screens game(With([](const Member& scene) {
        const auto square = [&](const char* name) -> Node& { return scene.Image(name, "ui_disc").Owner(); };
        square("covers").Add<BGStretch>().cam = scene.cam;
        square("spans").Add<Stretcher>().cam = scene.cam;
        square("group").Add<Kit2dStretch>().cam = scene.cam;
        square("fits").Add<Alpha::Kit2dSpriteStretcher>().useDimensions = true;
        auto& sliced = scene.Plate("sliced", "ui_card", {}, {2, 1}).Owner().Add<Alpha::Kit2dSpriteStretcher>();
        sliced.useDimensions = true;
        sliced.SetStretchSide(Alpha::Kit2dSpriteStretcher::STRETCH_SIDE::HORIZONTAL);
    }));
    // The disc is square, which tells the rules apart. `covers` and `group` grow evenly to the
    // larger side and overflow the width, `spans` fits each axis by itself, and `fits` grows
    // evenly to the smaller side. `sliced` keeps the 2 to 1 of its plate.
    const std::pair<const char*, Vec2> sizes[] = {{"covers", {20, 20}},
                                                  {"spans", {11.27f, 20}},
                                                  {"group", {20, 20}},
                                                  {"fits", {11.27f, 11.27f}},
                                                  {"sliced", {540.85f, 270.42f}}};
    for (const auto& [name, size] : sizes)
        EXPECT_THAT(game.Get(name).Get<Sprite>().Bounds().Size(), IsAbout(size)) << name;
}

TEST(CaptureCamera, DrawsOnlyOnRequest) {
    Screens game;
    Node& node = Node::Create("capture");
    auto& camera = node.Add<Camera>();
    camera.background = Color{1, 0, 0};
    auto& capture = node.Add<RenderTextureCamera>();
    // Adding the capture component switches the camera off, so that it takes no part in the
    // ordinary drawing of frames.
    EXPECT_FALSE(camera.IsEnabled());
    game.Capture();
    EXPECT_EQ(capture.BuildTexture2D()->Width(), 256);
    // Nothing stands in the middle of the picture, so the camera's background shows there.
    EXPECT_EQ(capture.Clear().At(128, 128), (Color{1, 0, 0}));
    // The capture must leave the camera's choice of layers as it was.
    EXPECT_EQ(camera.layers, engine::kAllLayers);
}

TEST(MessageBlock, CoversItsCameraUntilItHasFadedOut) {
    Screens game;
    auto& block = Templates::Make("MessageBlock")->Get<MessageBlock>();
    block.SetText("Please wait");
    block.Show(*Scene::SceneCamera());
    game.Wait(0.4f);
    game.Screenshot("message_block");
    // The plane is exactly as large as the camera's view, so no edge of the screen stays
    // uncovered.
    EXPECT_THAT(block.plane->Get<Renderer>().Bounds().Size(), IsAbout(Vec2(11.27f, 20)));
    EXPECT_FLOAT_EQ(block.plane->Get<Renderer>().Alpha(), 0.5f);
    block.Hide();
    // Hide() starts a fade, and the block switches itself off at the end of it; hence the wait
    // before the check.
    game.Wait(0.4f);
    EXPECT_FALSE(block.Owner().IsActive());
}
