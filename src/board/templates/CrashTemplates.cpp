// The art of the one-shot effects. Each must be over within the time that its handler gives it.
#include "board/effects/CrashEffects.h"
#include "board/templates/EffectKit.h"
#include "board/templates/TemplateGroups.h"

using namespace EffectKit;

namespace {

constexpr Color kHoney = Color::Hex(0xffb81f);
constexpr Color kSoot = Color::Hex(0x5d5573, 0.85f);

// For effects that are nothing but a handler and a set of particles. The list is moved into the
// lambda, which owns it from then on; since the lambda is not mutable, building one node cannot
// alter the styles for the next.
template <class Handler>
void RegisterParticles(std::string_view name, std::vector<ParticleStyle> styles) {
    Templates::Register(name, [styles = std::move(styles)](Node& node) {
        node.Add<Handler>();
        AddParticles(node, styles);
    });
}

// Spreads the lifetimes over the last 30 percent, so that the particles do not vanish at one
// stroke: 1.3 s gives lives from 0.91 to 1.3 s. It works on its own copy and replaces whatever
// life the style had.
ParticleStyle Lasting(ParticleStyle style, float seconds) {
    style.life = {seconds * 0.7f, seconds};
    return style;
}

// Debris that is light enough to drift down.
ParticleStyle Flutter(const std::string& picture, int count, float size, float speed, std::vector<Color> colors = {}) {
    // The strong drag uses up the speed of the burst, after which the weak gravity and the sway
    // take over. The longer life leaves time for that; a caller may shorten it by wrapping the
    // result in Lasting again.
    ParticleStyle style = Lasting(Debris(picture, count, size, speed, std::move(colors)), 1.3f);
    style.gravity = {0, -5};
    style.drag = 3.5f;
    style.sway = 0.12f;
    style.spin = {-240, 240};
    return style;
}

// The node carries two Particles. The dust is left to its default start, but the splinters do not
// play on enabling: they wait to be started through the handler's `death`, which is why the
// handler is given that very component.
void BuildWoodCrash(Node& node) {
    ParticleStyle splinters = Debris("fx_splinter", 9, 0.55f, 6);
    splinters.playOnEnable = false;
    node.Add<Particles>(Puffs(5, 0.5f, 2.5f, {Color::Hex(0xf3d6a8, 0.8f)}));
    node.Add<WoodCrashHandler>().death = node.Add<Particles>(splinters);
}

// A whirl of leaves closes in on the bubble.
void BuildLeavesLaid(Node& node) {
    constexpr int kLeafCount = 6;
    Node& whirl = node.AddChild("whirl");
    for (int i = 0; i < kLeafCount; ++i) {
        // The leaves stand 60 degrees apart on a circle of 0.4. Leaf 2 sits at 120 degrees and is
        // turned by 80, so that they lean the same way around the ring.
        const float angle = 360.0f / kLeafCount * static_cast<float>(i);
        Node& leaf = AddPicture(whirl, "fx_leaf", {UnitVector(angle) * 0.4f, 0});
        leaf.SetLocalRotation(angle - 40);
        leaf.SetLocalScale(0.9f);
    }
    node.Add<LadybugBubbleHandler>().animator = node.Add<Animator>().AddState("play", {.length = 1}, [&whirl](float t) {
        // Scaling the whirl moves the leaves as well as resizing them: their circle shrinks from
        // 0.96 to 0.36. They are invisible from t = 0.7 on, so the rest of the state shows
        // nothing.
        whirl.SetLocalScale(Keyed(t, {{0, 2.4f}, {0.55f, 0.9f, Ease::OutQuad}}));
        whirl.SetLocalRotation(220 * Eased(Ease::OutQuad, t));
        whirl.SetOpacity(Keyed(t, {{0, 0}, {0.1f, 1}, {0.5f, 1}, {0.7f, 0}}));
    });
}

// Wide enough for any board, wherever its centre is.
void BuildLightning(Node& node) {
    // Two bolts to each side and one in the middle make five, centred at -11.6, -5.8, 0, 5.8 and
    // 11.6. Laid end to end they span 29 of the beam's 30 units; a change of one constant calls
    // for a look at the others.
    constexpr float kLength = 30;
    constexpr float kBoltLength = 5.8f;
    constexpr int kBoltsToEachSide = 2;
    node.Add<LightningFullHandler>();

    // The bolts hang on the beam so that they swell and thin out with it. The sparks below hang on
    // the node instead and keep their shape.
    Node& beam = node.AddChild("beam");
    auto& glow = beam.Add<Sprite>("fx_band", Vec2{kLength, 1.8f});
    glow.SetTint(Color::Hex(0x4fb4ff, 0.8f));
    glow.SetBlending(Blend::Additive);
    Node& bolts = beam.AddChild("bolts", {0, 0, -0.1f});
    for (int i = -kBoltsToEachSide; i <= kBoltsToEachSide; ++i)
        AddPicture(bolts, "fx_bolt", {kBoltLength * static_cast<float>(i), 0, 0});
    node.Add<Animator>().AddState("play", {.length = 0.65f}, [&beam, &bolts](float t) {
        // Only the height changes. The beam bursts open by t = 0.1, settles, and from 0.55, about
        // 0.36 s in, it thins and fades together.
        beam.SetLocalScale({1, Keyed(t, {{0, 0.3f}, {0.1f, 1.3f}, {0.5f, 1}, {1, 0.2f}}), 1});
        beam.SetOpacity(Keyed(t, {{0.55f, 1}, {1, 0}}));
        // Mirroring makes it crackle.
        bolts.SetLocalScale({Wave(3 * t) > 0 ? 1 : -1, Wave(5 * t) > 0 ? 1 : -1, 1});
    });

    ParticleStyle sparks = Sparkles(36, 7, {kElectric, kGold, Color::White()});
    // Lets the sparks start along the beam instead of at a single point.
    sparks.area = {12, 0.3f};
    node.AddChild("sparks", {0, 0, -0.2f}).Add<Particles>(sparks);
}

void RegisterExplosions() {
    RegisterParticles<BurningBigHandler>(
        "BurningBig",
        {Flash(9, 0.3f, kGold), Lasting(Puffs(12, 1.5f, 7, {kSoot}), 0.95f), Swell("fx_ring", 1.5f, 7, 0.45f, kGold),
         Puffs(10, 1.3f, 7, {kFlame, kGold}), Swell("fx_blast", 2.2f, 5.4f, 0.34f), Droplets(22, 15, {kFlame, kGold})});
    // Shown at a scale of 0.3.
    RegisterParticles<BurningSmallHandler>("BurningSmall",
                                           {Lasting(Puffs(3, 2, 5, {kSoot}), 0.7f), Puffs(3, 1.8f, 5, {kFlame, kGold}),
                                            Swell("fx_blast", 3.2f, 5.2f, 0.28f)});
    // Flutter gives the soap bubbles up to 1.3 s; the outer Lasting cuts that to between 0.63 and
    // 0.9 s and keeps the drifting motion.
    RegisterParticles<WaterBombPangHandler>(
        "WaterBombPang", {Swell("fx_splash", 1.4f, 4, 0.42f, kWater), Swell("fx_ring", 1, 3.8f, 0.45f),
                          Droplets(26, 11, {kWater, Color::White()}), Lasting(Flutter("fx_soap", 6, 0.45f, 6), 0.9f),
                          Flash(4, 0.22f, kElectric)});
    Templates::Register("LightningFull", BuildLightning);
}

}  // namespace

void RegisterCrashEffects() {
    // Shared by the three effects below that open with the same ring; each list takes its own
    // copy.
    const ParticleStyle ring = Swell("fx_ring", 0.9f, 1.9f, 0.32f);

    RegisterExplosions();
    Templates::Register("WoodCrash", BuildWoodCrash);
    Templates::Register("LadybugBubble", BuildLeavesLaid);
    RegisterParticles<LadybugBubbleCrashHandler>("LadybugBubbleCrash", {Flutter("fx_leaf", 12, 0.46f, 6)});
    RegisterParticles<HoneyCrashHandler>(
        "HoneyCrash", {Swell("fx_splash", 0.9f, 1.8f, 0.4f, kHoney), Droplets(10, 4.5f, {kHoney, kGold})});
    RegisterParticles<BallCrashHandler>("BallCrash",
                                        {ring, Puffs(4, 0.5f, 3), Debris("fx_streamer", 9, 0.55f, 7, RainbowColors())});
    RegisterParticles<PinataBubbleCrashHandler>(
        "PinataBubbleCrash",
        {ring, Droplets(7, 6, RainbowColors()), Flutter("fx_streamer", 18, 0.32f, 8, RainbowColors())});
    RegisterParticles<CopyCrackerHandler>(
        "CopyCracker",
        {ring, Debris("fx_shard", 9, 0.45f, 5.5f, {Color::White(), Color::Hex(0xdfe6ff)}), Flash(1.8f, 0.3f)});
    RegisterParticles<IronCrashHandler>(
        "IronCrash", {Debris("fx_shard", 8, 0.5f, 6, {Color::Hex(0x8d93ad)}), Sparkles(6, 7, {kGold})});

    // No gravity here: this one lies on the turned board.
    ParticleStyle hearts = Lasting(Sparkles(14, 11, {Color::White()}), 1.5f);
    // Sparkles supplies the motion and the picture is swapped afterwards. An end scale of 1 keeps
    // the hearts at full size while they live, which is 1.05 to 1.5 s.
    hearts.pictures = {"fx_heart"};
    hearts.endScale = 1;
    RegisterParticles<LoverDuckCrashHandler>(
        "LoverDuckCrash", {Swell("fx_ring", 1.2f, 5, 0.6f, kGold), hearts, Sparkles(18, 13, {kGold, Color::White()}),
                           Flash(5, 0.5f, kGold)});
}
