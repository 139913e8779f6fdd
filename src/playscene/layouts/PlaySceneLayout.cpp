// The play screen. Front to back: banners, the HUD blocks, the board, the pond.

#include "board/gauge/GaugeLayouts.h"
#include "play/PuzzleCtrl.h"
#include "play/PuzzleLayout.h"
#include "playscene/hud/Item.h"
#include "playscene/hud/Mission.h"
#include "playscene/layouts/PlayLayouts.h"
#include "playscene/layouts/PlayParts.h"
#include "playscene/rules/FrameFit.h"
#include "playscene/screen/PlaySceneHandler.h"
#include "ui/animation/AnimateRemain.h"
#include "ui/fit/AnchorPosition.h"
#include "ui/fit/Kit2dCameraAnchor.h"

namespace {

constexpr float kPondZ = 5;
constexpr float kHudZ = -20;
constexpr float kBarHeight = 2.2f;
constexpr float kBannerShare = 0.078125f;
constexpr float kBoosterY = 2.66f;
constexpr float kBoosterPitch = 2.11f;
// The box covers the face, whose slot of 1.84 x 1.88 units sits a little below the face's centre.
constexpr Vec2 kBoosterBox{1.9f, 1.96f};
constexpr float kFaceHalfHeight = 0.94f;
constexpr float kSlotDrop = 0.02f;
// At 640x1136, where the booster boxes were first sized.
constexpr float kReferencePixelsPerUnit = 1136.0f / 20;
// How far the jetties reach below their pivots: the one of the tall views and the low one of the wide views.
constexpr float kTallDeckDepth = 1.28f;
constexpr float kLowDeckDepth = 0.36f;
// Between a jetty's lowest board and the banner strip.
constexpr float kDeckClearance = 0.03f;

struct TopBar {
    Mission& mission;
    Label& scoreText;
    BubbleProgress& scoreProgress;
};

// Where the top bar hangs once the HUD has slid in: at the view's upper edge, or lower on a tall view.
float BarTop(Vec2 view) {
    return std::min(view.y / 2, AnchorPosition::kStandardHeight / 2 + PlaySceneHandler::kMostHiddenHeight);
}

// Lifts the shooter clear of the jetty, which takes more on a wide view with its bigger cells, and no further: a
// spinner board needs the room above it.
float NarrowLift() {
    constexpr float kNarrowAspect = 640.0f / 1136;
    constexpr float kWideAspect = 0.59f;
    return Lerp(0.5f, 1.1f, Clamp01((Screen::Aspect() - kNarrowAspect) / (kWideAspect - kNarrowAspect)));
}

// How much lower the bottom line hangs where a tall view hides the board's top rows, as the handler finds it when it
// loads a level.
float HiddenHeight(Vec2 view) {
    if (view.x / view.y > AnchorPosition::kTallRatio) return 0;
    return std::min(PlaySceneHandler::kMostHiddenHeight, (view.y - AnchorPosition::kStandardHeight) / 2);
}

// The world height of the bottom line once a level is loaded, with the shooter lifted that much.
float BottomLineY(Vec2 view, float lift) {
    const FrameFit fit = FrameFit::For(view);
    return BarTop(view) - kBarHeight + lift - PlaySceneHandler::kRowsToBottomLine * fit.cell.y - HiddenHeight(view);
}

float BannerTop(Vec2 view) {
    return -view.y / 2 + view.y * kBannerShare;
}

// Where the bottom block stands with full-size boosters on the tall jetty: on the view's lower edge, or higher where
// the jetty would reach into the banner strip, which a taller view has taller, or the boxes would.
float FullBase(Vec2 view) {
    constexpr float kBoxClearance = 0.02f;
    const FrameFit fit = FrameFit::For(view);
    const float boxBottom = fit.buttonY + kBoosterY - kBoosterBox.y / 2;
    return std::max({-view.y / 2, BannerTop(view) + kDeckClearance - (fit.jettyY - kTallDeckDepth),
                     BannerTop(view) + kBoxClearance - boxBottom});
}

// Full-size boosters stand on the tall jetty wherever the panel keeps its size and their boxes fit between the banner
// strip and the lotus's controls at their full depth. Elsewhere the row is compact: its faces stand just above the
// strip, a little smaller, on the low jetty.
bool HasFullSizeBoosters(Vec2 view) {
    const FrameFit fit = FrameFit::For(view);
    if (fit.boosterScale < 1) return false;
    const float boxTop = fit.buttonY + kBoosterY + kBoosterBox.y / 2;
    return FullBase(view) + boxTop <= BottomLineY(view, NarrowLift()) - PuzzleFrame::kFullControlsDepth;
}

// A compact row, in world units whatever the panel's scale: the faces' share of their full size, where the buttons
// stand, and the height and top of their boxes.
struct CompactRow {
    static constexpr float kFaceShare = 0.96f;
    static constexpr float kBoxMargin = 0.02f;

    static CompactRow For(Vec2 view) {
        constexpr float kClearance = 0.04f;
        const float buttonY = BannerTop(view) + kClearance + kFaceShare * (kFaceHalfHeight + kSlotDrop);
        const float boxHeight = 2 * kFaceHalfHeight * kFaceShare + 2 * kBoxMargin;
        return {.buttonY = buttonY, .boxHeight = boxHeight, .boxTop = buttonY - kSlotDrop * kFaceShare + boxHeight / 2};
    }

    float buttonY;
    float boxHeight;
    float boxTop;
};

constexpr float kGapUnderControls = 0.02f;

// A compact row lifts the shooter further, as far as the lotus's controls need to reach their full depth above the
// boxes and by half a unit at most: enough for the next bubble and its ring, and still clear of a spinner of five
// rows' radius.
float ShooterLift(Vec2 view) {
    constexpr float kMostLiftOverCompactRow = 0.5f;
    const float lift = NarrowLift();
    if (HasFullSizeBoosters(view)) return lift;
    const float room = BottomLineY(view, lift) - CompactRow::For(view).boxTop - kGapUnderControls;
    return lift + std::clamp(PuzzleFrame::kFullControlsDepth - room, 0.0f, kMostLiftOverCompactRow);
}

void BuildPond(const Member& screen, PlaySceneHandler& scene) {
    // The picture is drawn for the widest and the tallest phone; only a stranger shape needs it enlarged.
    Sprite& pond = screen.Image("bg", "bg_play_1", {0, 0, kPondZ});
    const Vec2 share = screen.cam.ViewSize() / pond.Size();
    pond.SetScale(Vec2(std::max({1.0f, share.x, share.y})));
    scene.bg = pond;

    screen.Group("fireflies", {0, -3.5f, kPondZ - 0.5f})
        .node.Add<Particles>(ParticleStyle{.pictures = {"fx_glow"},
                                           .colors = {Color::Hex(0xfff3a0, 0.9f)},
                                           .rate = 2,
                                           .loop = true,
                                           .prewarm = true,
                                           .life = {4, 7},
                                           .area = {12, 6},
                                           .direction = {40, 140},
                                           .speed = {0.1f, 0.3f},
                                           .sway = 0.35f,
                                           .size = {0.2f, 0.42f},
                                           .fadeIn = 0.3f,
                                           .blend = Blend::Additive});
}

// The lines stand still while the HUD slides, as the controller hangs its walls on them.
void BuildFrame(const Member& screen, PlaySceneHandler& scene) {
    const float barTop = BarTop(screen.cam.ViewSize());
    const float ceiling = barTop - kBarHeight;
    const Panel frame = screen.Group("frame");
    scene.topLine = frame.Group("topLine", {0, ceiling});
    scene.bottomLine = frame.Group("floor", {0, ceiling + ShooterLift(screen.cam.ViewSize())}).Group("bottomLine");

    const auto side = [&](const char* name, float mirror) {
        const Panel line = frame.Group(name);
        line.Image("edge", "hud_wall", {0, barTop, kPondZ - 1}).SetScale({mirror, 1.2f});
        return line;
    };
    scene.leftLine = side("leftLine", -1);
    scene.rightLine = side("rightLine", 1);
    scene.board = screen.Group("board");
}

Mission& BuildGoalIndicator(const Panel& bar, Place at) {
    const Panel card = bar.Group("mission", at);
    auto& mission = card.node.Add<Mission>();
    card.Plate("card", "ui_card", {}, {2.8f, 1.62f});
    mission.missionSprite = card.Image("missionSprite", "icon_mission_bbl", {-0.68f, 0.05f}, 0.92f);
    mission.missionText =
        card.Text("missionText", "", {0.58f, 0.04f}, TextStyle::Number, {.size = 6.6f, .width = 1.3f});
    mission.checkIcon = card.Icon("checkIcon", "ui_check", {0.58f, 0.04f}, 1.05f).Owner();
    mission.checkIcon->SetActive(false);
    mission.starParticle = PlayParts::Sparkle(card, "starParticle", {-0.68f, 0.05f, -11}, 4);
    return mission;
}

TopBar BuildTop(const Member& screen, PlaySceneHandler& scene) {
    const Panel anchor = screen.Group("topAnchor", {0, 0, kHudZ});
    auto& onScreenTop = anchor.node.Add<Kit2dCameraAnchor>();
    onScreenTop.anchorCamera = screen.cam;
    onScreenTop.anchorPoint = Align::Top;

    const Panel emptyArea = anchor.Group("emptyArea");
    scene.emptyArea = emptyArea.node.Add<AnchorPosition>();
    scene.emptyArea->kit2dCam = screen.cam;
    scene.emptyArea->anchor = onScreenTop;
    const Vec2 view = screen.cam.ViewSize();

    const Panel top = anchor.Group("top");
    scene.top = top;
    // A tall view hangs the bar lower, and shows what it hangs from, up to the view's edge; the handler gives that the
    // level's time of day.
    // Drawn for views up to 9:21; a taller one stretches it.
    Sprite& canopy = top.Image("canopy", PlaySceneHandler::kCanopies[0], {0, 0, 0.01f});
    const float above = view.y / 2 - BarTop(view);
    canopy.SetScale({std::max(1.0f, view.x / canopy.Size().x), std::max(1.0f, above / canopy.Size().y)});
    scene.canopy = canopy;
    Sprite& bar = top.Image("bar", "hud_bar");
    bar.SetScale({std::max(1.0f, view.x / bar.Size().x), 1});
    scene.boardLine = top.Image("boardLine", "hud_vine", {0, -kBarHeight + 0.08f}).Owner();
    const Panel hud = top.Group("hud");

    const float side = std::min(view.x, 13.4f) / 2;
    hud.RoundButton("btnPause", "ui_glyph_pause", {side - 0.92f, -1.02f}, Tone::Blue, 1.38f)
        .Sends(screen.root, "OnClickPause");
    return {.mission = BuildGoalIndicator(hud, {1.58f - side, -1.02f, -0.5f}),
            .scoreText = hud.Text("scoreText", "0", {0.55f, -0.56f}, TextStyle::Outlined, {.size = 7.2f, .width = 5}),
            .scoreProgress = BuildScoreGauge(hud.Group("scoreProgress", {0.45f, -1.42f, -0.5f}))};
}

// How the booster buttons stand in their panel, in the panel's units.
struct BoosterFit {
    float y = kBoosterY;
    float pitch = kBoosterPitch;
    Vec2 box = kBoosterBox;
    // Of the box's centre from the button's.
    float boxY = 0;
    float faceScale = 1;
    // How far below the bottom line the lotus's controls may reach.
    float controlsDepth = PuzzleFrame::kFullControlsDepth;
};

// In a compact row the faces are drawn at nearly their full world size whatever the panel's scale, so that they keep
// most of their pixels on a view whose units are fewer pixels than at 640x1136. They stand just clear of the banner
// strip, each in a box a little larger than itself, and the lotus's controls keep above the boxes. The boxes keep at
// least the pixels of their width at 640x1136, and the row spreads out to hold them side by side.
BoosterFit FitBoosters(Vec2 view, float base) {
    constexpr float kBoxGap = 0.1f;
    if (HasFullSizeBoosters(view)) return {};

    const FrameFit fit = FrameFit::For(view);
    const float scale = fit.boosterScale;
    const float pixelsPerUnit = static_cast<float>(Screen::Height()) / view.y;
    const CompactRow row = CompactRow::For(view);
    const float faceScale = CompactRow::kFaceShare / scale;
    const Vec2 box{kBoosterBox.x * std::max(1.0f, kReferencePixelsPerUnit / pixelsPerUnit / scale),
                   row.boxHeight / scale};
    return {.y = row.buttonY - base - fit.buttonY,
            .pitch = std::max(kBoosterPitch, box.x + kBoxGap),
            .box = box,
            .boxY = -kSlotDrop * faceScale,
            .faceScale = faceScale,
            .controlsDepth = BottomLineY(view, ShooterLift(view)) - row.boxTop - kGapUnderControls};
}

// `spread` is the scale of the group that spreads the inner two apart; their faces and boxes undo it.
Item& BuildBooster(const Panel& parent, PlaySceneHandler& scene, const std::string& id, float x, const char* message,
                   const BoosterFit& fit, float spread = 1) {
    constexpr Vec3 kBadge{0.6f, -0.55f, -3};
    const KitButton button = parent.BareButton(id, {x, 0}, fit.box / spread).Sends(scene.Owner(), message);
    button.node.Get<HitBox>().center = {0, fit.boxY / spread, 0};
    const Panel face = button.Group("face");
    face.node.SetLocalScale(Vec3(fit.faceScale / spread));
    auto& item = button.node.Add<Item>();
    item.itemBg = face.Image("itemBg", "ui_slot", {0, -kSlotDrop}, 0.92f);
    item.item = face.Icon("item", "icon_" + id, {0, 0, -2}, 1.32f);
    item.itemUnlimit = face.Image("itemUnlimit", "hud_unlimited", kBadge);
    item.itemPlus = face.Icon("itemPlus", "ui_plus", kBadge, 0.74f);
    item.itemCount = face.Badge("itemCountBg", "", kBadge);
    item.itemCountBg = face.node.Child("itemCountBg");

    const Panel lock = face.Group("itemLock");
    lock.Image("socket", "hud_socket");
    lock.Icon("lock", "ui_lock", {0, 0.02f}, 0.95f);
    item.itemLock = lock;

    for (Sprite* sprite : button.node.FindAllBelow<Sprite>(Search::InactiveToo)) scene.uiSprites.emplace_back(sprite);
    scene.uiTexts.push_back(item.itemCount);
    return item;
}

// Gives how far below the bottom line the lotus's controls may reach.
float BuildBottom(const Member& screen, PlaySceneHandler& scene) {
    // A compact row stands lower, on a deck of its own, which keeps clear of the banner strip as the tall one does.
    const Vec2 view = screen.cam.ViewSize();
    const bool isCompact = !HasFullSizeBoosters(view);
    const float lowDeckBase = BannerTop(view) + kDeckClearance - (FrameFit::For(view).jettyY - kLowDeckDepth);
    const float base = isCompact ? std::max(-view.y / 2, lowDeckBase) : FullBase(view);
    const BoosterFit fit = FitBoosters(view, base);
    const Panel bottom = screen.Group("bottomAnchor", {0, base, kHudZ}).Group("bottom");
    scene.bottom = bottom;
    scene.buttonBG = bottom.Image("buttonBG", isCompact ? "hud_jetty_low" : "hud_jetty").Owner();
    scene.button = bottom.Group("button");

    const Panel boosters = Panel(*scene.button).Group("boosters", {0, fit.y});
    scene.bomb = BuildBooster(boosters, scene, "bomb", -1.5f * fit.pitch, "OnClickBomb", fit);
    scene.rocket = BuildBooster(boosters, scene, "rocket", 1.5f * fit.pitch, "OnClickRocket", fit);
    // The handler places the rainbow; this offset makes its two places the second of four and the middle of three. A
    // wider row scales the offset and the places with it.
    constexpr Vec2 kInnerOffset{-0.685f, -0.04f};
    const float spread = fit.pitch / kBoosterPitch;
    const Panel inner = boosters.Group("inner", kInnerOffset * spread);
    inner.node.SetLocalScale(Vec3(spread));
    scene.rainbow = BuildBooster(inner, scene, "rainbow", 0, "OnClickRainbow", fit, spread);
    scene.lightning = BuildBooster(inner, scene, "lightning", 0, "OnClickLightning", fit, spread);
    scene.lightning->Owner().SetLocalXY(Vec2(0.5f * kBoosterPitch, 0) - kInnerOffset);
    return fit.controlsDepth;
}

void BuildMovesOffer(PlaySceneHandler& scene) {
    const Panel offer = Panel(*scene.bottomLine).Group("rewardAddMove", {4.1f, 0.1f, kHudZ});
    const Panel motion = offer.Group("motion");
    const KitButton button =
        motion.BareButton("btnRewardAddMove", {}, {2.8f, 2.8f}).Sends(scene.Owner(), "OnClickRewardAddMove");
    button.Rays("rays", {0, 0}, 4.4f);
    button.Image("face", "ui_slot", {}, 1.4f);
    PlayParts::ExtraMoves(button, "moves", "+3", {-0.04f, 0.14f}, 0.66f);
    button.Icon("video", "ui_video", {-0.95f, -0.85f}, 1.1f);
    scene.timerText = button.Badge("timer", "", {0.98f, 1.02f}, {1.1f, 1.04f}, Tone::Red);

    scene.rewardAddMove = offer;
    scene.aniRewardAddMove = offer.node.Add<Animator>();
    scene.aniRewardAddMove->AddState("Apper", {.length = 0.45f, .next = "idle"},
                                     [&node = motion.node](float t) { node.SetLocalScale(Eased(Ease::OutBack, t)); });
    scene.aniRewardAddMove->AddState("idle", {.loop = true},
                                     [&node = motion.node](float t) { node.SetLocalScale(1 + 0.04f * Wave(t)); });
    offer.node.SetActive(false);
}

}  // namespace

void BuildPlayScene(Node& root) {
    const Member screen(root);
    auto& scene = screen.Handler<PlaySceneHandler>();
    BuildPond(screen, scene);
    BuildFrame(screen, scene);
    const TopBar top = BuildTop(screen, scene);
    const float controlsDepth = BuildBottom(screen, scene);
    BuildMovesOffer(scene);
    BuildPlayEffects(screen, scene);

    const PuzzleParts puzzle = BuildPuzzle({
        .root = root,
        .camera = screen.cam,
        .curtain = screen.curtain,
        .board = *scene.board,
        .leftLine = *scene.leftLine,
        .rightLine = *scene.rightLine,
        .topLine = *scene.topLine,
        .bottomLine = *scene.bottomLine,
        .scoreText = top.scoreText,
        .scoreProgress = top.scoreProgress,
        .bombComboProgress = BuildChargeGauge(scene.bomb->Owner().Child("face").AddChild("gauge"), false),
        .rocketComboProgress = BuildChargeGauge(scene.rocket->Owner().Child("face").AddChild("gauge"), true),
        .mission = top.mission,
        .controlsDepth = controlsDepth,
    });
    scene.puzzleCtrl = puzzle.ctrl;
    scene.remainCount = puzzle.remainCount;
    scene.aniRemainCount = puzzle.aniRemainCount;
    scene.boxTutorialPosition = puzzle.boxTutorialPosition;
    scene.playTouchArea = puzzle.playTouchArea;
}
