/*
 * Builds the effects that play over the play screen and stores them in the scene handler's fields.
 * Most are groups with an animator or particles. The charge effects end at the booster buttons, so
 * scene.bomb and scene.rocket must be set before BuildPlayEffects runs.
 */
#include "playscene/hud/Item.h"
#include "playscene/layouts/PlayLayouts.h"
#include "playscene/layouts/PlayParts.h"
#include "playscene/screen/PlaySceneHandler.h"

namespace {

// Far in front of the rest of the screen, as a smaller z is nearer to the viewer.
constexpr float kEffectsZ = -40;
constexpr std::array kFestiveColors{Color::Hex(0xff8fa0), Color::Hex(0xffe05a), Color::Hex(0x8fd4ff),
                                    Color::Hex(0xa5f07a), Color::Hex(0xdfa3ff)};

Sprite& BuildMovesLeftBanner(const Member& screen) {
    Sprite& banner = screen.Image("moveLeft", "hud_moves_left");
    Node& text =
        Panel(banner.Owner())
            .Text("text", "5 Moves Left!", {0, 0.02f}, TextStyle::Title, {.size = 5, .outline = ToneOutline(Tone::Red)})
            .Owner();
    // Copies the picture's alpha to the words while the loop runs, so that they fade with the
    // banner when only its sprite is faded.
    PlayParts::Loop(text, 1, [&text, &banner](float) { text.SetOpacity(banner.Alpha()); });
    return banner;
}

// The booster shows itself over the pond, then dives into its button. The handler relies on the length of one second.
Animator& BuildChargeEffect(const Member& screen, const char* name, const char* picture, const char* caption,
                            Node& button) {
    constexpr Vec2 kShowPlace{0, -1};
    const Panel effect = screen.Group(name, {0, 0, kEffectsZ});
    const Panel booster = effect.Group("booster");
    booster.Rays("rays", {}, 6);
    booster.Image("picture", picture);
    Node& text = effect.Text("text", caption, kShowPlace + Vec2(0, 2.2f), TextStyle::Reward).Owner();

    // The nodes are captured by reference and must live as long as the animator. The button's
    // position is read anew on each step, so the dive still ends on the button if that moves
    // meanwhile.
    return effect.node.Add<Animator>().AddState(
        "play", {.length = 1}, [&booster = booster.node, &text, &button, kShowPlace](float t) {
            // Stays 0 until 0.65 and then speeds up: halfway through the dive, at t = 0.825,
            // InQuad gives 0.25, so the booster has covered a quarter of the way.
            const float dive = Keyed(t, {{0.65f, 0}, {1, 1, Ease::InQuad}});
            // The button's world position serves as a local one, which works because the effect's
            // group has no x or y offset of its own on the screen.
            booster.SetLocalXY(Lerp(kShowPlace, Vec2(button.Position()), dive));
            booster.SetLocalScale(Keyed(t, {{0, 0}, {0.25f, 1, Ease::OutBack}, {0.65f, 1.05f}, {1, 0.35f}}));
            text.SetLocalScale(Keyed(t, {{0.05f, 0}, {0.3f, 1, Ease::OutBack}}));
            // The caption stays behind when the booster dives, and has faded out by the end.
            text.SetOpacity(Keyed(t, {{0.75f, 1}, {1, 0}}));
        });
}

Animator& BuildClearBanner(const Member& screen) {
    const Panel effect = screen.Group("clearAnimator", {0, 2.2f, kEffectsZ});
    const Panel banner = effect.Group("banner");
    banner.Rays("rays", {}, 10);
    banner.Ribbon("ribbon", "Level Cleared!", {}, 9.5f, Tone::Purple);
    // The keys are fractions of the length: at 1.7 seconds the banner has popped up after about
    // 0.37 seconds and starts to fade at 1.36. A new length stretches the whole motion.
    return effect.node.Add<Animator>().AddState("play", {.length = 1.7f}, [&banner = banner.node](float t) {
        banner.SetLocalScale(Keyed(t, {{0, 0}, {0.22f, 1, Ease::OutBack}, {0.8f, 1.04f}, {1, 1.25f}}));
        banner.SetOpacity(Keyed(t, {{0.8f, 1}, {1, 0}}));
    });
}

Node& BuildFireworks(const Member& screen) {
    constexpr std::array<Vec2, 7> kBursts{
        {{-3, 5}, {3.2f, 4.2f}, {0, 6}, {-3.4f, 0.4f}, {3, -0.2f}, {-1.6f, 3.6f}, {2, 5.4f}}};
    // One step behind the other effects, so that the sparks don't cover the banner's title.
    const Panel show = screen.Group("firework", {0, 0, kEffectsZ + 1});
    // Each burst starts 0.27 seconds after the one before, the seventh at 6 * 0.27 = 1.62. There
    // are seven bursts and five colours, so the sixth begins again with the first colour.
    for (std::size_t i = 0; i < kBursts.size(); ++i) {
        show.Group("burst", kBursts[i])
            .node.Add<Particles>(ParticleStyle{.pictures = {"fx_spark"},
                                               .colors = {kFestiveColors[i % kFestiveColors.size()], Color::White()},
                                               .burst = 36,
                                               .delay = 0.27f * static_cast<float>(i),
                                               .life = {0.8f, 1.3f},
                                               .speed = {3, 7.5f},
                                               .gravity = {0, -2.5f},
                                               .drag = 2.6f,
                                               .size = {0.35f, 0.7f},
                                               .endScale = 0.3f,
                                               .spin = {-120, 120}});
    }
    // Falls from a strip 12 wide near the top: 270 degrees is straight down, and the directions
    // spread 15 to either side. At 30 a second for two seconds, about 60 petals appear.
    show.Group("petals", {0, 8})
        .node.Add<Particles>(ParticleStyle{.pictures = {"fx_confetti"},
                                           .colors = {kFestiveColors.begin(), kFestiveColors.end()},
                                           .rate = 30,
                                           .duration = 2,
                                           .life = {2.2f, 3.2f},
                                           .area = {12, 2},
                                           .direction = {255, 285},
                                           .speed = {2.5f, 4.5f},
                                           .sway = 0.4f,
                                           .size = {0.2f, 0.34f},
                                           .rotation = {0, 360},
                                           .spin = {-240, 240},
                                           .fadeIn = 0.1f});
    return show;
}

// A tap anywhere skips; the prompt takes the place of the jetty, which has slid away.
Label& BuildSkipPrompt(const Member& screen) {
    const KitButton prompt = screen.TouchArea("tapToSkip", {0, -7.75f, kEffectsZ}, PlayParts::kEverywhere);
    prompt.Sends(screen.root, "OnClickTapToSkip");
    // The label is put on the touch area's own node, so hiding the prompt also stops it from
    // taking taps.
    return prompt.node.Add<Label>("Tap to skip",
                                  MakeLabelStyle(TextStyle::Outlined, {.size = 7, .outline = Palette::kNight}));
}

}  // namespace

void BuildPlayEffects(const Member& screen, PlaySceneHandler& scene) {
    scene.moveLeft = BuildMovesLeftBanner(screen);
    scene.bubbleDropAnimator =
        BuildChargeEffect(screen, "bubbleDropAnimator", "img_bomb", "Bomb Ready!", scene.bomb->Owner());
    scene.rocketAnimator =
        BuildChargeEffect(screen, "rocketAnimator", "img_rocket", "Rocket Ready!", scene.rocket->Owner());
    scene.clearAnimator = BuildClearBanner(screen);
    scene.firework = BuildFireworks(screen);
    scene.tapToSkip = BuildSkipPrompt(screen);
}
