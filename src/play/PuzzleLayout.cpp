/*
 * Assembles the node tree of the puzzle screen and hands the pieces to a PuzzleCtrl, which holds
 * most of what later code needs to reach. The entry point copies the frame's parts into the
 * controller first, then runs one builder per area: board, walls, lotus with its slots and
 * buttons, guide dots and banners. Lotus parts share one coordinate system with y = 0 on the
 * board's bottom line, and the frame's controls depth limits how far below it the third slot, the
 * moves plate and the touch boxes may reach. Walls, drop spot and challenge badge hang from the
 * frame's edge lines instead, so they follow those lines.
 */
#include "play/PuzzleLayout.h"

#include "board/gauge/BubbleProgress.h"
#include "board/gauge/ComboProgress.h"
#include "play/PuzzleCtrl.h"
#include "play/shooter/GuideArea.h"
#include "playscene/hud/Mission.h"
#include "ui/animation/AnimateRemain.h"
#include "ui/animation/ChangeShine.h"
#include "ui/kit/Panel.h"

namespace {

// On the lotus, whose origin lies on the board's bottom line.
constexpr Vec2 kShooterSpot{0, 0.3f};
// The next slot, the swap form, the cancel button and the tutorial spot all derive from this, and
// the fourth slot mirrors it. The swap touch box does not: its centre is fixed on the lotus, so
// moving this spot far calls for a new box as well.
constexpr Vec2 kNextSpot{1.9f, -0.55f};
constexpr Vec2 kThirdSpot{-1.05f, -1.05f};
constexpr Vec2 kPadSpot{0, -0.87f};
constexpr float kMovesPlateY = -0.84f;

// How far below its spot each thing on the lotus reaches, with the widest cells.
constexpr float kThirdReach = 0.41f;
constexpr float kMovesPlateReach = 0.43f;

// The spot, raised where it would reach below `depth`.
Vec2 Within(Vec2 spot, float reach, float depth) {
    // At y = reach - depth the lower edge sits exactly at -depth. With a depth of 1.3 the third
    // slot goes from -1.05 up to 0.41 - 1.3 = -0.89; from a depth of 1.46 on it keeps its own
    // height.
    return {spot.x, std::max(spot.y, reach - depth)};
}

void BuildBoard(PuzzleCtrl& ctrl, const PuzzleFrame& frame) {
    ctrl.center = frame.board.AddChild("center");
    ctrl.spinnerCenter = ctrl.center->AddChild("spinnerCenter");
    ctrl.grid = ctrl.center->AddChild("grid").Add<BubbleGrid>();
    // Hung from the bottom line rather than from the centre node, so turning or moving the centre
    // leaves it in place.
    ctrl.dropPosition = frame.bottomLine.AddChild("dropPosition", Vec3(0, 0.5f, -1));
}

// A turning board loses what it swings into these. The gap lets a shape of five cells' radius turn freely.
void BuildWalls(const PuzzleFrame& frame) {
    constexpr float kGap = 0.4f;
    constexpr float kThickness = 6;
    constexpr float kLength = 60;

    const auto addWall = [](Node& line, Vec2 outwards) {
        // A wall's middle lies 0.4 + 3 = 3.4 outside its line, which puts the inner face 0.4
        // outside. As a child of the line it moves along when the line does.
        Node& wall = line.AddChild("mask", outwards * (kGap + kThickness / 2));
        // A sideways direction needs an upright wall, the others a flat one. The length of 60
        // makes neighbouring walls overlap at the corners, leaving no opening there.
        wall.Add<HitBox>(outwards.x != 0 ? Vec2(kThickness, kLength) : Vec2(kLength, kThickness)).isWall = true;
    };
    addWall(frame.leftLine, {-1, 0});
    addWall(frame.rightLine, {1, 0});
    addWall(frame.topLine, {0, 1});
    addWall(frame.bottomLine, {0, -1});
}

void BuildFlower(Panel lotus) {
    Sprite& ripple = lotus.Image("ripple", "lotus_ripple", {kPadSpot.x, kPadSpot.y - 0.1f, 1.1f});
    lotus.Image("pad", "lotus_pad", Vec3(kPadSpot, 1));
    Sprite& glow = lotus.Image("glow", "lotus_glow", Vec3(kShooterSpot, 0.9f));
    Sprite& flower = lotus.Image("flower", "lotus_flower", {0, -0.95f, 0.8f});

    lotus.node.Add<Animator>().AddState("idle", {.length = 4, .loop = true}, [&ripple, &glow, &flower](float t) {
        ripple.Owner().SetLocalScale(Lerp(0.86f, 1.2f, Eased(Ease::OutSine, t)));
        // Alpha is zero at both ends of the loop, which hides the jump in scale from 1.2 back to
        // 0.86.
        ripple.SetAlpha(Keyed(t, {{0, 0}, {0.2f, 0.6f}, {1, 0}}));
        glow.SetAlpha(0.8f + 0.2f * Wave(t));
        flower.Owner().SetLocalScale({1 + 0.02f * Wave(t), 1 - 0.01f * Wave(t), 1});
    });
}

void BuildSlots(PuzzleCtrl& ctrl, Panel lotus, float depth) {
    ctrl.currentPosition = lotus.Group("currentPosition", kShooterSpot).node;
    ctrl.shooterPosition = lotus.Group("shooterPosition", kShooterSpot).node;
    ctrl.nextPosition = lotus.Group("nextPosition", kNextSpot).node;
    ctrl.thirdPosition = lotus.Group("thirdPosition", Within(kThirdSpot, kThirdReach, depth)).node;
    // Level with the next slot on the other side, at (-1.9, -0.55). It needs no raising of its own
    // as long as the next slot needs none.
    ctrl.fourthPosition = lotus.Group("fourthPosition", {-kNextSpot.x, kNextSpot.y}).node;
}

// A box from just below the bottom line down to `bottom` at most, `depth` below it at least.
std::pair<Vec2, Vec2> BoxBelowLine(Vec2 from, float width, float bottom, float depth) {
    const float top = from.y;
    // The higher of the two limits wins. For the cancel box (top -0.025, bottom -1.275) a depth of
    // 1 gives low = -1, hence a centre at -0.5125 and a height of 0.975. The depth must be greater
    // than -top, or the height is no longer positive.
    const float low = std::max(bottom, -depth);
    return {{from.x, (top + low) / 2}, {width, top - low}};
}

// Both lie below the bottom line, so that pressing them never starts an aim.
void BuildControls(PuzzleCtrl& ctrl, Panel lotus, Node& screen, float depth) {
    constexpr Vec2 kSwapTop{1.05f, -0.02f};
    constexpr float kSwapWidth = 3.4f;
    constexpr float kSwapBottom = -1.38f;
    constexpr float kCancelTop = -0.025f;
    constexpr float kCancelWidth = 1.5f;
    constexpr float kCancelBottom = -1.275f;

    const Panel form = lotus.Group("itemForm", Vec3(kNextSpot, 0.3f));
    ctrl.itemForm = form.node;
    form.Image("dew", "lotus_dew");
    const auto [swapAt, swapSize] = BoxBelowLine(kSwapTop, kSwapWidth, kSwapBottom, depth);
    // The box is worked out in lotus coordinates, but its parent sits at the next spot, so that
    // spot is subtracted. At full depth the centre (1.05, -0.7) becomes (-0.85, -0.15), and the
    // box spans x from -0.65 to 2.75 on the lotus, covering both the shooter and the next slot.
    form.TouchArea("btnSwap", swapAt - kNextSpot, swapSize).Sends(screen, "OnClickBallChange");

    // Mirrored, so that the arrows point the way in which the ring turns.
    const Panel ring = form.Group("changeShine");
    ChangeShine& shine = ring.node.Add<ChangeShine>();
    shine.arrow1 = ring.Image("arrow1", "lotus_swap_arrow");
    shine.arrow2 = ring.Image("arrow2", "lotus_swap_arrow");
    // The two scales are opposite in both axes, which amounts to a half turn between the arrows.
    shine.arrow1->SetScale({-1.3f, 1.3f});
    shine.arrow2->SetScale({1.3f, -1.3f});
    ctrl.changeShine = shine;

    const auto [cancelAt, cancelSize] = BoxBelowLine({kNextSpot.x, kCancelTop}, kCancelWidth, kCancelBottom, depth);
    // This box lies within the swap box, so the two compete for the same presses. It has a z of
    // its own and starts switched off.
    const KitButton cancel = lotus.BareButton("btnCancel", Vec3(cancelAt, -1.5f), cancelSize);
    constexpr float kCrossDrop = 0.1f;
    // Taking off the button's centre keeps the cross at (1.9, -0.65) on the lotus, however much
    // the depth shortens the box.
    cancel.Image("cross", "lotus_cancel", Vec3(kNextSpot - Vec2(0, kCrossDrop) - cancelAt, 0));
    cancel.Sends(screen, "OnClickItemCancel").node.SetActive(false);
    ctrl.btnCancel = cancel.node;
}

AnimateRemain& BuildMovesCounter(Panel lotus, float depth) {
    const Panel plate = lotus.Group("moves", Vec3(Within({0, kMovesPlateY}, kMovesPlateReach, depth), 0.5f));
    plate.Image("plate", "lotus_moves_plate");
    Label& count = plate.Text("remainCount", "", {0, 0.01f}, TextStyle::Outlined, {.size = 6.4f, .width = 0.95f});
    AnimateRemain& warning = count.Owner().Add<AnimateRemain>();
    // BuildPuzzle gets the label back through this field, so it has to be set before returning.
    warning.text = count;
    return warning;
}

void BuildGuide(PuzzleCtrl& ctrl, Panel guide) {
    constexpr int kDotCount = 60;
    for (int i = 0; i < kDotCount; ++i) {
        Sprite& dot = guide.Image("dot" + std::to_string(i), "obj_guideline");
        dot.Owner().SetActive(false);
        // Dots are appended in the order of their numbers, and the list is not cleared first; a
        // second call would add 60 more.
        ctrl.directions.emplace_back(dot);
    }
}

// It stays switched on for three seconds, but is out of the way of the next aim well before that.
Node& BuildPraise(Panel parent, const char* name, const char* picture, const char* words, Tone tone) {
    const Panel praise = parent.Group(name, {0, -1.7f, -30});
    praise.node.SetActive(false);
    praise.Group("sparks", {0, 0, 0.1f})
        .node.Add<Particles>(ParticleStyle{.pictures = {"fx_spark"},
                                           .colors = {Color::White(), Palette::kGold},
                                           .burst = 26,
                                           .life = {0.6f, 1.1f},
                                           .area = {5, 0.6f},
                                           .speed = {2, 6},
                                           .drag = 3,
                                           .size = {0.3f, 0.7f},
                                           .endScale = 0.3f,
                                           .spin = {-180, 180}});
    const Panel banner = praise.Group("banner");
    banner.Image("ribbon", picture);
    banner.Text("text", words, {0, 0.14f}, TextStyle::Title, {.size = 8.2f, .outline = ToneOutline(tone)});
    // The capture binds to the node itself, not to the local Panel, which is gone by the time the
    // animation runs. Only the banner is animated; the sparks are its sibling and keep their own
    // scale.
    praise.node.Add<Animator>().AddState("play", {.length = 1.8f}, [&node = banner.node](float t) {
        // Key times are fractions of the 1.8 seconds: the banner pops in by 0.36 s, holds until
        // 1.44 s, then rises and fades out by the end.
        node.SetLocalScale(Keyed(t, {{0, 0.2f}, {0.2f, 1, Ease::OutBack}, {0.8f, 1.04f}, {1, 1.15f}}));
        node.SetLocalY(Keyed(t, {{0.8f, 0}, {1, 0.6f}}));
        node.SetOpacity(Keyed(t, {{0, 0}, {0.08f, 1}, {0.8f, 1}, {1, 0}}));
    });
    return praise.node;
}

void BuildRushBanner(PuzzleCtrl& ctrl, Panel parent) {
    const Panel banner = parent.Group("addMove", {-3.9f, 0, -10});
    banner.node.SetActive(false);
    const Panel plaque = banner.Group("plaque");
    plaque.Plate("plate", "lotus_plaque", {}, {2.9f, 1.9f});
    plaque.Text("text", "Rush\nBonus!", {0, 0.04f}, TextStyle::Body, {.size = 5.6f});

    ctrl.addMove = banner.node;
    // The plaque grows, not the banner node, so the transform of the node given to the controller
    // stays untouched.
    ctrl.aniAddMove = banner.node.Add<Animator>().AddState(
        "Apper", {.length = 0.3f}, [&node = plaque.node](float t) { node.SetLocalScale(Eased(Ease::OutBack, t)); });
}

void BuildChallengeBadge(PuzzleCtrl& ctrl, Node& topLine) {
    // The anchor rides 1.5 above the top line, and the badge starts 14 to its side. Moving the
    // badge's local x to 0 would bring it onto the anchor.
    const Panel badge = Panel(topLine).Group("dailyChallengeAnchor", {0, 1.5f, -22}).Group("dailyChallenge", {14, 0});
    badge.Plate("plate", "lotus_plaque", {}, {3.2f, 1.6f});
    ctrl.dailyChallenge = badge.node;
    ctrl.dailyChallengeIcon = badge.Icon("icon", "btn_trophy", {-0.75f, 0.04f}, 1.1f);
    ctrl.dailyChallengeCount = badge.Text("count", "", {0.58f, 0.03f}, TextStyle::Heading, {.width = 1.5f});
}

}  // namespace

// The frame's lines and board must exist beforehand, as nodes are added beneath them. Each call
// adds a full new set, walls included, so a frame should be built only once.
PuzzleParts BuildPuzzle(const PuzzleFrame& frame) {
    const Panel puzzle = Panel(frame.root).Group("PuzzleCtrl");
    PuzzleCtrl& ctrl = puzzle.node.Add<PuzzleCtrl>();
    ctrl.viewCamera = frame.camera;
    ctrl.playCurtain = frame.curtain;
    ctrl.scoreText = frame.scoreText;
    ctrl.scoreProgress = frame.scoreProgress;
    ctrl.bombComboProgress = frame.bombComboProgress;
    ctrl.rocketComboProgress = frame.rocketComboProgress;
    ctrl.missionCtrl = frame.mission;

    BuildBoard(ctrl, frame);
    BuildWalls(frame);

    const Panel lotus = puzzle.Group("shooterBoard");
    ctrl.shooterBoard = lotus.node;
    BuildFlower(lotus);
    BuildSlots(ctrl, lotus, frame.controlsDepth);
    BuildControls(ctrl, lotus, frame.root, frame.controlsDepth);
    AnimateRemain& movesCounter = BuildMovesCounter(lotus, frame.controlsDepth);

    BuildGuide(ctrl, puzzle.Group("directions"));
    ctrl.goodjob1 = BuildPraise(puzzle, "goodjob1", "praise_banner_leaf", "Good Job!", Tone::Green);
    ctrl.goodjob2 = BuildPraise(puzzle, "goodjob2", "praise_banner_gold", "Brilliant!", Tone::Gold);
    BuildRushBanner(ctrl, puzzle);
    BuildChallengeBadge(ctrl, frame.topLine);

    // The play screen fits it to the frame when play starts; until then it only serves to hurry the opening scroll.
    Node& touchArea = puzzle.Group("playTouchArea").node;
    touchArea.SetTag(PuzzleCtrl::kTouchAreaTag);
    return {.ctrl = ctrl,
            .remainCount = *movesCounter.text,
            .aniRemainCount = movesCounter,
            .boxTutorialPosition = lotus.Group("boxTutorialPosition", {kNextSpot.x, kNextSpot.y - 0.1f}).node,
            .playTouchArea = touchArea.Add<HitBox>(Vec2(20, 16))};
}

void RegisterPlayTemplates() {
    // The callback captures nothing and works only on the node passed in, so it can be run for any
    // number of markers. Both pictures are made at the same spot, and neither is switched off
    // here.
    Templates::Register("GuideArea", [](Node& node) {
        GuideArea& marker = node.Add<GuideArea>();
        marker.guideArea = Panel(node).Image("guideArea", "guide_area").Owner();
        marker.guideAreaEmpty = Panel(node).Image("guideAreaEmpty", "guide_area_empty").Owner();
    });
}
