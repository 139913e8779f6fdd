// The sparks, flames and shimmers of the bubbles that go off.
#include "board/effects/CopyShineHandler.h"
#include "board/templates/EffectKit.h"
#include "board/templates/TemplateGroups.h"

using namespace EffectKit;

namespace {

// A plain child hangs 1 in front of its bubble, where the covers are. This puts a part of it back behind the bubble.
constexpr float kBehindBubble = 1.3f;

// The offset of 1.3 undoes the 1 that the node hangs in front and leaves the glow 0.3 behind the
// bubble. Capturing `&halo` binds to the child node itself, not to the local name, so the pose can
// run long after this function has returned.
void AddHalo(Node& node, Color color) {
    Node& halo = AddPicture(node, "fx_glow", {0, 0, kBehindBubble});
    halo.Get<Sprite>().SetTint(color);
    Idle(halo, 1.1f, [&halo](float t) { halo.SetLocalScale(2.1f + 0.2f * Wave(t)); });
}

// `tip` is measured from the centre of `node`, and the small negative z keeps the sparks just in
// front of its picture.
void AddFuse(Node& node, Vec2 tip, Color color) {
    Node& fuse = node.AddChild("fuse", Vec3(tip, -0.05f));
    fuse.Add<Particles>(ParticleStyle{.pictures = {"fx_spark"},
                                      .colors = {color, Color::White(), kGold},
                                      .rate = 26,
                                      .loop = true,
                                      .prewarm = true,
                                      .life = {0.15f, 0.35f},
                                      .speed = {0.2f, 1.2f},
                                      .size = {0.22f, 0.42f},
                                      .endScale = 0.3f,
                                      .rotation = {0, 90}});
}

// From back to front: the halo 0.3 behind the bubble, the bomb 0.15 in front of it (1 less 0.85),
// and the sparks a little before the bomb. Because the fuse is a child of the bomb and not of
// `node`, its tip follows the throbbing.
void BuildReadyBomb(Node& node) {
    node.Add<TWRecycler>();
    AddHalo(node, kFlame);
    Node& bomb = AddPicture(node, "booster_bomb", {0, 0, 0.85f});
    AddFuse(bomb, {0.42f, 0.41f}, kFlame);
    // One beat per cycle: the scale climbs from 1.03 to 1.12 by t = 0.15, is back at 0.45, and
    // rests for the remaining 55 percent.
    Idle(node, 0.9f, [&bomb](float t) { bomb.SetLocalScale(Keyed(t, {{0, 1.03f}, {0.15f, 1.12f}, {0.45f, 1.03f}})); });
}

// Has no picture besides the halo. The arcs start between 0.42 and 0.55 from the centre, so they
// play around the rim and leave the middle of the bubble in view.
void BuildReadyShock(Node& node) {
    node.Add<TWRecycler>();
    AddHalo(node, kElectric);
    node.Add<Particles>(ParticleStyle{.pictures = {"fx_arc"},
                                      .colors = {kElectric, Color::White()},
                                      .rate = 12,
                                      .loop = true,
                                      .life = {0.1f, 0.18f},
                                      .radius = {0.42f, 0.55f},
                                      .speed = 0.5f,
                                      .size = {0.4f, 0.6f},
                                      .faceMotion = true});
}

void BuildReadyRainbow(Node& node) {
    node.Add<TWRecycler>();
    AddHalo(node, Color::White());
    node.Add<Particles>(Twinkles(8, 0.62f, RainbowColors()));
}

void BuildWaterBombIdle(Node& node) {
    node.Add<TWRecycler>();
    // The emitter is a child of its own so that the fizz leaves from a point up and to the right
    // of the centre.
    node.AddChild("fizz", {0.14f, 0.52f, 0})
        .Add<Particles>(ParticleStyle{.pictures = {"fx_soap"},
                                      .rate = 2.5f,
                                      .loop = true,
                                      .life = {0.7f, 1.1f},
                                      .direction = {40, 100},
                                      .speed = {0.25f, 0.45f},
                                      .sway = 0.04f,
                                      .size = {0.08f, 0.13f},
                                      .endScale = 1.9f});
}

// "play" carries the rocket off the screen along the node's own y axis.
void BuildRocket(Node& node) {
    // Both constants are in the node's local units. The range is measured from the node, wherever
    // on the board it stands, and the negative z brings the rocket towards the viewer.
    constexpr float kRange = 34;
    constexpr float kOverBursts = -3;
    node.Add<TWRecycler>();
    Node& rocket = AddPicture(node, "rocket_body");
    Node& flame = AddPicture(rocket, "rocket_flame", {0, -0.4f, 0.01f});
    Node& exhaust = rocket.AddChild("exhaust", {0, -0.7f, 0.02f});
    exhaust.Add<Trail>(TrailStyle{.picture = "fx_band",
                                  .seconds = 0.45f,
                                  .headWidth = 1.5f,
                                  .tailWidth = 0.5f,
                                  .headColor = kGold,
                                  .tailColor = kFlame.WithAlpha(0)});
    // Off until "play" turns it on, or the bobbing of the waiting rocket would draw a trail.
    exhaust.SetActive(false);

    // The [&] captures reach child nodes, which outlive this call. A plain local variable used in
    // a pose would be gone by the time the pose runs.
    Idle(node, 1, [&](float t) {
        rocket.SetLocalY(0.04f + 0.03f * Wave(t));
        rocket.SetLocalScale(1.05f);
        flame.SetLocalScale({1, 0.6f + 0.12f * Wave(7 * t), 1});
    }).AddState("play", {.length = 1}, [&](float t) {
        exhaust.SetActive(true);
        rocket.SetLocalZ(kOverBursts);
        // OutSine starts fast and slows down: halfway through the state the rocket has covered
        // about 24 of its 34 units. Flame and exhaust are children of the rocket, so they travel
        // and grow with it.
        rocket.SetLocalY(kRange * Eased(Ease::OutSine, t));
        rocket.SetLocalScale(Keyed(t, {{0, 1.05f}, {0.12f, 1.7f}}));
        flame.SetLocalScale({1.2f, 2 + 0.4f * Wave(14 * t), 1});
    });
}

void BuildCopyShine(Node& node) {
    node.Add<CopyShineHandler>();
    node.Add<Particles>(Twinkles(1.3f, 0.42f, {Color::White(), kElectric}));
}

}  // namespace

// Ties each name to the function that furnishes a node for it. The strings are the keys of the
// templates, so a renamed one must be changed wherever it is asked for as well.
void RegisterBoosterDecorations() {
    Templates::Register("ReadyBomb", BuildReadyBomb);
    Templates::Register("ReadyShock", BuildReadyShock);
    Templates::Register("ReadyRainbow", BuildReadyRainbow);
    Templates::Register("WaterBombIdle", BuildWaterBombIdle);
    Templates::Register("Rocket", BuildRocket);
    Templates::Register("CopyShine", BuildCopyShine);
}
