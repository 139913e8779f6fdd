/*
 * Builds the node trees of the level-clear popup and of the two small popups that explain its
 * boxes. Each builder makes a frame, attaches the handler and stores references to the parts in
 * the handler's fields, while buttons reach the handler through messages sent by name to the
 * popup's root. The labels for scores and counts start empty. The star box opening is built into
 * the same tree as the clear popup, but hangs from the screen instead of the frame and is stacked
 * in front by depth, where a smaller z is nearer to the viewer.
 */
#include "board/templates/EffectKit.h"
#include "playscene/clear/ClearPopupHandler.h"
#include "playscene/clear/LevelClearBoxPopupHandler.h"
#include "playscene/clear/StarBoxPopupHandler.h"
#include "playscene/layouts/PlayLayouts.h"
#include "playscene/layouts/PlayParts.h"
#include "ui/animation/AnimateScaleUpAndDown.h"

namespace {

// The two indicators stand on either side of the Next button.
constexpr Vec2 kIndicatorPlace{3.15f, -3.75f};
// Relative to the indicator, so in the frame the labels stand at -3.75 - 0.95 = -4.7.
constexpr float kIndicatorLabelY = -0.95f;
// The labels under the indicators reach from the Next button to the frame, for letters of 20 pixels at 640x1136.
constexpr Vec2 kIndicatorLabel{2.2f, 0.64f};
// The words get 2.2 - 0.24 = 1.96 of the plate's width, which keeps them off its ends.
constexpr TextOptions kIndicatorWords{.size = 5.2f, .width = kIndicatorLabel.x - 0.24f};
// The box's tutorial message, in the frame: above the ribbon, over the dimmed HUD, so that the score stays in sight.
constexpr float kBoxMessageY = 8.3f;

// A way to hand over the parts of a finished row. The references point into the node tree, so the
// struct itself need not outlive the builder.
struct StarBar {
    Kit2dProgress& fill;
    Label& count;
    Node& star;
};

StarBar AddStarBar(const Panel& parent, Place at) {
    const Panel row = parent.Group("starBar", at);
    return {.fill = row.Bar("progress", {}, {5.8f, 0.8f}, Tone::Gold),
            .count = row.Text("progressText", "", {0, 0.02f, -0.3f}, TextStyle::Outlined, {.size = 5}),
            .star = row.Icon("star", "ui_star", {-2.95f, 0.05f, -0.5f}, 1.25f).Owner()};
}

// Fills the four lists in the same pass, so one index means the same star in each of them. An
// entry added to one list alone would shift its later effects to the wrong star.
void AddStars(const PopupFrame& frame, ClearPopupHandler& popup) {
    constexpr Vec3 kRest = ClearPopupHandler::kStarRest;
    for (const Panel& holder : PlayParts::StarArc(frame, {0, 3.05f}, 1, kRest)) {
        popup.collectiongStars.emplace_back(holder.Image("collected", "ui_star", {kRest.x, kRest.y, -1}));
        popup.stars.emplace_back(holder.Image("star", "ui_star", kRest));
        popup.particle1.emplace_back(PlayParts::Sparkle(holder, "particle1", {0, 0, -3}, 7));
        ParticleStyle ring = EffectKit::Swell("fx_ring", 1.6f, 4.2f, 0.45f, Palette::kGold);
        // The ring has to wait for its star to land; otherwise it would burst as soon as the popup
        // is enabled.
        ring.playOnEnable = false;
        popup.particle2.emplace_back(holder.Group("particle2", {0, 0, -0.5f}).node.Add<Particles>(ring));
    }
}

// Builds the row of star progress with the box at its right end. The arrival point is a child of
// the bar's star, so it follows if the row is moved.
void AddStarBoxBar(const PopupFrame& frame, ClearPopupHandler& popup) {
    constexpr float kY = -1.65f;
    const StarBar bar = AddStarBar(frame, {-0.1f, kY});
    popup.progress = bar.fill;
    popup.progressText = bar.count;
    // Just behind the bar's own star, which hides those that have arrived.
    popup.progressStarPosition = bar.star.AddChild("progressStarPosition", {0, 0, 0.1f});
    popup.starParticle = PlayParts::Sparkle(bar.star, "starParticle", {0, 0, -1}, 4);
    popup.smallStarBox = frame.Image("smallStarBox", "box_star", {2.95f, kY + 0.12f, -0.5f}, 1.1f).Owner();
}

// Covers an indicator's label while its reward is waiting.
Node& AddOpenMark(const Panel& indicator, const char* name) {
    const Panel mark = indicator.Group(name, {0, 0, -0.5f});
    // The badge is 2.24 by 0.86 against the plate's 2.2 by 0.64, so no edge of the plate or its
    // words shows around it.
    mark.Badge("badge", "Open", {0, kIndicatorLabelY}, {kIndicatorLabel.x + 0.04f, 0.86f});
    return mark;
}

void AddLevelClearBox(const PopupFrame& frame, ClearPopupHandler& popup) {
    // The handler sets the depths within this group: the box at 3 or, with its overlay, at -15.
    const Panel group = frame.Group("levelClearBox", {-kIndicatorPlace.x, kIndicatorPlace.y, -4});
    popup.levelClearBox = group;
    // The pulsing scale acts on this inner group. The tutorial overlay below hangs from the outer
    // one, so its dimmer and message don't pulse along.
    const Panel pulse = group.Group("aniStarBox");
    popup.aniStarBox = pulse.node.Add<AnimateScaleUpAndDown>();
    const KitButton button =
        pulse.BareButton("btnLevelClearBox", {}, {1.9f, 2.3f}).Sends(popup.Owner(), "OnClickLevelClearBox");
    popup.starBox =
        button.Group("icon", {0, 0.2f}).Icon("starBox", "gift_closed", ClearPopupHandler::kBoxIconRest, 1.6f).Owner();
    button.Plate("plate", "ui_pill", {0, kIndicatorLabelY}, kIndicatorLabel);
    popup.starText = button.Text("starText", "", {0, kIndicatorLabelY + 0.02f}, TextStyle::Outlined, kIndicatorWords);
    popup.starBoxOpen = AddOpenMark(button, "starBoxOpen");

    const Panel overlay = group.Group("starBoxOpenTutorial");
    popup.starBoxOpenTutorial = overlay;
    PlayParts::Dimmer(overlay, "dim", 11);
    overlay.Rays("rays", {0, 0, 1}, 4.6f);
    const Panel arrow = overlay.Group("arrow");
    // The turn is on the parent, so a shift of the image along its own axes runs in the direction
    // in which the arrow points.
    arrow.node.SetLocalRotation(120);
    popup.arrow = arrow;
    popup.arrowImg = arrow.Image("arrowImg", "tuto_arrow").Owner();
    popup.arrowImg->Get<Sprite>().SetPivot({0.5f, 0.85f});
    // Undoes the offset of the group to get a place in the frame: x is -3.15 + 3.15 = 0, and the
    // local y of 8.3 + 3.75 = 12.05 ends up at 8.3.
    PlayParts::SpeechBox(overlay, {kIndicatorPlace.x, kBoxMessageY - kIndicatorPlace.y})
        .SetText("Tap to open the\nVivra Box!");
}

// The counterpart of the level-clear box on the other side. It has no overlay to keep still, so
// the pulse can sit on the group itself.
void AddDailyChallenge(const PopupFrame& frame, ClearPopupHandler& popup) {
    const Panel group = frame.Group("dailyChallenge", {kIndicatorPlace.x, kIndicatorPlace.y, -1});
    popup.dailyChallenge = group;
    popup.aniChallenge = group.node.Add<AnimateScaleUpAndDown>();
    const KitButton button =
        group.BareButton("btnDailyChallenge", {}, {1.9f, 2.3f}).Sends(popup.Owner(), "OnClickDailyChallenge");
    popup.dailyChallengeIcon = button.Group("icon", {0, 0.12f}).Image("dailyChallengeIcon", "btn_trophy", {}, 1.05f);
    popup.dailyChallengeProgress = button.Bar("dailyChallengeProgress", {0, kIndicatorLabelY}, kIndicatorLabel);
    popup.dailyChallengeCount = button.Text("dailyChallengeCount", "", {0, kIndicatorLabelY + 0.02f, -0.3f},
                                            TextStyle::Outlined, kIndicatorWords);
    popup.dailyChallengeOpen = AddOpenMark(button, "dailyChallengeOpen");
}

// The box drops in, rattles, and throws its lid back to show the coins.
Animator& AddOpeningBox(const Panel& stage, ClearPopupHandler& popup) {
    const Panel box = stage.Group("rewardbox");
    Node& rays = box.Group("light", {0, 0.8f}).Rays("rays", {}, 9).Owner();
    Node& lid = box.Image("lid", "box_star_lid").Owner();
    Node& pile = box.Image("coins", "ui_coins").Owner();
    box.Image("base", "box_star_base");

    const Panel amount = stage.Group("amount", {0, 4.3f});
    amount.Icon("coin", "ui_coin", {-0.85f, 0}, 1.4f);
    // Anchored at the left, so a longer number grows away from the coin instead of over it.
    const TextOptions number{.size = 14, .anchor = Align::Left};
    popup.rewardText = amount.Text("rewardText", "", {0.1f, 0}, TextStyle::Reward, number);
    // Stands exactly where rewardText does; the two would overlap if they were shown together.
    popup.rewardCoinText = amount.Text("rewardCoinText", "", {0.1f, 0}, TextStyle::Reward, number);

    // The captures refer to nodes, not to the local panels, which are gone by the time the
    // animation runs. The amount is a sibling of the box, so it takes no part in the box's rattle
    // and scale.
    return box.node.Add<Animator>().AddState(
        "open", {.length = 1}, [&box = box.node, &amount = amount.node, &rays, &lid, &pile](float t) {
            // Drives the lid, the coins and the rays together. It is 0 until halfway, when the lid
            // lies shut at (0, 0) and the coins sit at -0.5, and 1 at t = 0.8, when the lid is at
            // (-0.35, 0.95), turned by 16 degrees, and the coins are at 0.5. OutBack overshoots a
            // little on the way.
            const float open = Keyed(t, {{0.5f, 0}, {0.8f, 1, Ease::OutBack}});
            box.SetLocalScale(Keyed(t, {{0, 0.3f}, {0.25f, 1.25f, Ease::OutBack}}));
            // The keys are the strength of the rattle, not its angle: nothing until 0.2, up to 6
            // degrees at 0.35 and still again at 0.5, just as the lid starts to move.
            box.SetLocalRotation(Keyed(t, {{0.2f, 0}, {0.35f, 6}, {0.5f, 0}}) * Wave(t * 9));
            lid.SetLocalXY(Vec2(-0.35f, 0.95f) * open);
            lid.SetLocalRotation(16 * open);
            pile.SetLocalY(Lerp(-0.5f, 0.5f, open));
            pile.SetLocalScale(Lerp(0.6f, 1.05f, open));
            rays.SetLocalScale(open);
            amount.SetLocalScale(Keyed(t, {{0.7f, 0}, {1, 1, Ease::OutBack}}));
        });
}

// Stacks the opening by depth: backdrop at -20, box at -22, buttons at -24, coin counter at -26
// and flying coins at -28. A new part needs a depth that fits this order. The backdrop has a hit
// box over the whole screen, so taps don't fall through to the popup behind it.
void AddStarBoxOpening(const PopupFrame& frame, ClearPopupHandler& popup) {
    const Member& screen = frame.screen;
    Node& root = screen.root;
    popup.bg = screen.Group("boxBackdrop", {0, 0, -20});
    popup.bg->Add<Shape>(PlayParts::kEverywhere, Palette::kNight.WithAlpha(0.9f));
    popup.bg->Add<HitBox>(PlayParts::kEverywhere);

    const Panel stage = screen.Group("rewardBoxObj", {0, -0.2f, -22});
    popup.rewardBoxObj = stage;
    // Over the popup's own ribbon, whose title would otherwise show through the backdrop.
    const Sprite& ownRibbon = frame.title->Owner().Parent()->Get<Sprite>();
    // The difference of two world positions is used as a place within the stage, which holds as
    // long as the stage is neither scaled nor turned. The width is the size times the scale, as
    // the ribbon may be drawn scaled.
    const Vec2 ribbonAt = Vec2(ownRibbon.Owner().Position() - stage.node.Position());
    stage.Ribbon("title", "Star Box", ribbonAt, ownRibbon.Size().x * ownRibbon.Scale().x, Tone::Blue);
    popup.rewardbox = AddOpeningBox(stage, popup);

    const Panel buttons = screen.Group("boxButtons", {0, -4, -24});
    popup.btnDoubleReward = buttons.Button("btnDoubleReward", "Claim x3", {}, Tone::Green, {5.8f, 1.6f})
                                .WithIcon("ui_video")
                                .Sends(root, "OnClickDoubleReward");
    popup.btnClaim =
        buttons.Button("btnClaim", "Claim", {0, -1.9f}, Tone::Blue, {4.2f, 1.4f}).Sends(root, "OnClickClaim");
    // Takes the place of btnDoubleReward and sends the same message as btnClaim. The group thus
    // holds two arrangements: the pair, or this button alone.
    popup.btnClaim2 = buttons.Button("btnClaim2", "Claim", {}).Sends(root, "OnClickClaim");

    // Low enough for the handler's starting point to be the box's mouth.
    popup.coins = screen.Group("coinSource", {0, -5.6f, -28}).FlyingCoins("coins");
    const CoinBar counter = frame.TopCoins();
    popup.top = counter.button;
    // Keeps the counter's x and y and changes only its depth, to bring it in front of the
    // backdrop.
    popup.top->SetPosition({Vec2(popup.top->Position()), -26});
    popup.topCoinIcon = counter.icon;
    popup.coinText = counter.count;
}

}  // namespace

// The handler is attached before the parts are built, as the helpers write straight into its
// fields.
void BuildClearPopup(Node& root) {
    const PopupFrame frame(root,
                           {.title = "Level", .size = {9.6f, 11.8f}, .onClose = "OnClickClose", .center = {0, 0.2f}});
    auto& popup = frame.Handler<ClearPopupHandler>();
    popup.levelNumber = frame.title;
    AddStars(frame, popup);
    frame.Text("scoreCaption", "Score", {0, 0.95f}, TextStyle::Caption, {.size = 5.2f});
    // Centred and 4.8 wide, a long score ends at 2.4 and stays clear of the medal, whose centre is
    // at 3.35.
    popup.score = frame.Text("score", "", {0, 0}, TextStyle::Number, {.size = 12, .width = 4.8f});
    popup.medal = frame.Image("medal", "medal_bronze_hanging", {3.35f, 0.35f}, 0.85f);
    AddStarBoxBar(frame, popup);
    // Four wide, it ends at 2 on either side. The indicators' touch areas begin at 3.15 - 0.95 =
    // 2.2, so they don't overlap it.
    frame.Button("btnNext", "Next", {0, -4}, Tone::Green, {4, 1.65f}).Sends(root, "OnClickNext");
    AddLevelClearBox(frame, popup);
    AddDailyChallenge(frame, popup);
    AddStarBoxOpening(frame, popup);
}

// The OK button and the close button send the same message, so the handler has one way out to deal
// with.
void BuildLevelClearBoxPopup(Node& root) {
    const PopupFrame frame(
        root, {.title = "Vivra Box", .size = {8.6f, 9.4f}, .onClose = "OnClickClose", .ribbon = Tone::Purple});
    frame.Rays("rays", {0, 1.7f}, 4.8f);
    frame.Icon("box", "gift_closed", {0, 1.7f}, 3);
    frame.Text("message", "Your next box opens at", {0, -0.55f});
    frame.Handler<LevelClearBoxPopupHandler>().levelText =
        frame.Text("levelText", "", {0, -1.45f}, TextStyle::Number, {.size = 9.5f});
    frame.Button("btnOK", "OK", {0, frame.Bottom() + 1.15f}).Sends(root, "OnClickClose");
}

void BuildStarBoxPopup(Node& root) {
    const PopupFrame frame(
        root, {.title = "Star Box", .size = {8.6f, 9.8f}, .onClose = "OnClickClose", .ribbon = Tone::Blue});
    auto& popup = frame.Handler<StarBoxPopupHandler>();
    frame.Rays("rays", {0, 2}, 4.8f);
    // Lid and base share one place and scale, which is how the two pictures join into a closed
    // box.
    frame.Image("lid", "box_star_lid", {0, 2.05f}, 0.9f);
    frame.Image("base", "box_star_base", {0, 2.05f}, 0.9f);
    frame.Text("message", "Collect stars to open it!", {0, -0.2f});
    // Set a little to the right, since the star juts out over the bar's left end and nothing
    // balances it on the right.
    const StarBar bar = AddStarBar(frame, {0.25f, -1.45f});
    popup.starProgress = bar.fill;
    popup.starText = bar.count;
    frame.Button("btnOK", "OK", {0, frame.Bottom() + 1.15f}).Sends(root, "OnClickClose");
}
