/*
 * Assembles the nodes, sprites and effects of two gauges and stores references to them in the
 * component that drives them. Each builder adds that component to the given node, hangs the parts
 * below the node and returns the component. In the charge gauge the component moves the line and
 * never the liquid: an animator reads the line's position and crops the liquid to match.
 */
#include "board/gauge/GaugeLayouts.h"

#include "board/templates/EffectKit.h"
#include "ui/mesh/Kit2dProgress.h"

using namespace EffectKit;

namespace {

constexpr int kStarCount = 3;
constexpr Vec2 kTrackSize{5.76f, 0.56f};

// Appends one entry to each of the four star vectors, so one index finds a star's socket, flight
// root, flier and landing sparkle. Index 0 makes the node "star1".
void AddStar(BubbleProgress& gauge, int index) {
    Node& socket = gauge.Owner().AddChild("star" + std::to_string(index + 1), {0, 0.03f, -0.2f});
    gauge.stars.emplace_back(socket.Add<Sprite>("obj_star_empty"));

    Node& root = socket.AddChild("flight");
    gauge.starEffectRoots.emplace_back(root);
    Node& flier = AddPicture(root, "obj_star");
    flier.SetActive(false);
    gauge.starEffects.emplace_back(flier.Get<Sprite>());

    ParticleStyle landing = Sparkles(12, 5, {kGold, Color::White()});
    landing.playOnEnable = false;
    gauge.starParticle.emplace_back(socket.AddChild("landing", {0, 0, -2}).Add<Particles>(landing));
}

// The liquid follows the fill line, and the line is as wide as the round face is at its height.
void AddLiquid(ComboProgress& gauge) {
    Node& liquid = AddPicture(gauge.Owner(), "charge_liquid", {0, 0, -1.45f});
    Node& line = AddPicture(gauge.Owner(), "charge_surface");
    gauge.gaugeLine = line;
    liquid.Add<Animator>().AddState("follow", {.loop = true}, [&liquid, &line](float) {
        // The clamp keeps the argument of the square root below from turning negative.
        const float height = std::clamp(line.LocalPosition().y / ComboProgress::kRadius, -1.0f, 1.0f);
        // A line at y 0.4 has height 0.5, so 0.75 of the liquid's picture shows and the surface
        // shrinks to about 0.87 of its width.
        liquid.Get<Sprite>().SetCrop({{0, 0}, {1, (height + 1) / 2}});
        line.Get<Sprite>().SetScale({std::sqrt(1 - height * height), 1});
    });
}

}  // namespace

BubbleProgress& BuildScoreGauge(Node& node) {
    auto& gauge = node.Add<BubbleProgress>();
    node.AddChild("track").Add<Sprite>("score_bar_track", kTrackSize);
    gauge.scoreProgress = node.AddChild("bar", {0, 0, -0.1f}).Add<Kit2dProgress>("score_bar_fill");
    gauge.scoreProgress->SetIsLeftDraw(true);
    for (int i = 0; i < kStarCount; ++i) AddStar(gauge, i);
    return gauge;
}

ComboProgress& BuildChargeGauge(Node& node, bool hasComboText) {
    auto& gauge = node.Add<ComboProgress>();
    AddLiquid(gauge);

    Node& corona = AddPicture(node, "charge_full", {0, 0, -1.6f});
    corona.Add<Particles>(Twinkles(5, 0.9f, {kGold, Color::White()}));
    Idle(corona, 1.2f, [&corona](float t) { corona.SetLocalScale(1 + 0.05f * Wave(t)); });
    gauge.gaugeFull = corona;

    Node& arrow = AddPicture(node, "charge_arrow", {0, 0, -4});
    Idle(arrow, 0.8f, [&arrow](float t) { arrow.SetLocalY(1.6f + 0.14f * Wave(t)); });
    gauge.arrow = arrow;

    if (hasComboText) {
        gauge.comboText = node.AddChild("combo").Add<Label>("", LabelStyle{.fontSize = 5.5f,
                                                                           .color = kGold,
                                                                           .outlineColor = Color::Hex(0x6b2f08),
                                                                           .outline = 0.12f,
                                                                           .shadow = 0.06f,
                                                                           .lineSpacing = 0.95f});
    }
    // Has to follow the assignments of gaugeFull, gaugeLine and arrow, since it dereferences all
    // three; comboText may stay empty.
    gauge.InitGauge();
    return gauge;
}
