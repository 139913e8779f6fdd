// The effects of ordinary play: the pop, the start of a fall, a change of colour and the shot's trail.
#include "board/effects/DropAnimationHandler.h"
#include "board/effects/MatchAnimationHandler.h"
#include "board/effects/PaintChangeHandler.h"
#include "board/effects/TailParticleHandler.h"
#include "board/templates/EffectKit.h"
#include "board/templates/TemplateGroups.h"

using namespace EffectKit;

namespace {

// The child is switched off before it has any particles, so nothing plays while the template is
// being built. Switching it on later is what starts its effect.
Node& AddHiddenChild(Node& node, const char* name) {
    Node& child = node.AddChild(name);
    child.SetActive(false);
    return child;
}

// A Swell at a random angle, so that splashes in a row do not look alike.
ParticleStyle Splash(float from, float to, float seconds, Color color = Color::White()) {
    ParticleStyle style = Swell("fx_splash", from, to, seconds, color);
    style.rotation = {0, 360};
    return style;
}

void BuildBurst(Node& node) {
    auto& burst = node.Add<MatchAnimationHandler>();

    // The order of the Adds is the drawing order: ring, splash, droplets, then the flash on top.
    // The numbers in the handler's field names do not follow it.
    Node& plain = AddHiddenChild(node, "matchEffect");
    plain.Add<Particles>(Swell("fx_ring", 0.85f, 1.3f, 0.22f));
    burst.particle2 = plain.Add<Particles>(Splash(1.1f, 2.2f, 0.27f));
    burst.particle1 = plain.Add<Particles>(Droplets(9, 6));
    plain.Add<Particles>(Flash(1.5f, 0.14f));
    burst.matchEffect = plain;

    Node& rainbow = AddHiddenChild(node, "rainbowEffect");
    AddParticles(rainbow,
                 {Swell("fx_rainbow_ring", 0.8f, 1.9f, 0.45f), Sparkles(8, 6, RainbowColors()), Flash(1.7f, 0.2f)});
    burst.rainbowEffect = rainbow;
}

// The soap bubbles are Sparkles with another picture. The upward gravity lets them rise, and an
// endScale of 1 keeps their size where sparkles shrink to 0.3.
void BuildDropPuff(Node& node) {
    ParticleStyle soap = Sparkles(4, 2.5f, {Color::White()});
    soap.pictures = {"fx_soap"};
    soap.gravity = {0, 3};
    soap.size = {0.14f, 0.3f};
    soap.endScale = 1;

    Node& drop = AddHiddenChild(node, "drop");
    AddParticles(drop, {Swell("fx_ring", 0.9f, 1.25f, 0.25f, Color::White().WithAlpha(0.6f)), soap});
    node.Add<DropAnimationHandler>().drop = drop;
}

// The particles sit on the node itself, not on a hidden child, so they play when the whole node is
// switched on.
void BuildPaintChange(Node& node) {
    node.Add<PaintChangeHandler>();
    AddParticles(node, {Splash(0.5f, 1.4f, 0.35f), Droplets(6, 4, RainbowColors()), Flash(1.6f, 0.4f)});
}

void BuildTail(Node& node) {
    node.Add<TailParticleHandler>().tr = node.Add<Trail>(TrailStyle{.picture = "fx_band",
                                                                    .seconds = 0.16f,
                                                                    .headWidth = 1.2f,
                                                                    .tailWidth = 0.35f,
                                                                    .headColor = Color::White().WithAlpha(0.85f)});
    // Cutting the life to 0.15 to 0.3 seconds leaves about 7 to 14 sparks alive at 45 a second. In
    // world space they stay where they were emitted while the node moves on.
    ParticleStyle glitter = Twinkles(45, 0.3f, {Color::White(), kGold});
    glitter.life = {0.15f, 0.3f};
    glitter.fadeIn = 0;
    glitter.worldSpace = true;
    node.Add<Particles>(glitter);
}

}  // namespace

void RegisterPopEffects() {
    Templates::Register("MatchAnimation", BuildBurst);
    Templates::Register("DropAnimation", BuildDropPuff);
    Templates::Register("PaintChange", BuildPaintChange);
    Templates::Register("Tail", BuildTail);
}
