/*
 * Builds the particle styles, looping poses and picture nodes that effect templates are assembled
 * from. The style functions touch no node: they return a ParticleStyle by value, so a caller can
 * still change single fields before handing it to AddParticles or to a node. Flash starts from
 * Swell, while the thrown and twinkling styles fill in their own ranges. Idle sends its pose
 * through OutOfStep before the animator gets it.
 */
#include "board/templates/EffectKit.h"

#include <array>

#include "board/bubble/BubbleColor.h"

namespace EffectKit {
namespace {

// Between each bubble's body and its light, so that droplets read on both backgrounds.
constexpr std::array kBubbleTints{Color::Hex(0xff5563), Color::Hex(0x66dd55), Color::Hex(0x4aaaff),
                                  Color::Hex(0xffe04d), Color::Hex(0xb76cf7), Color::Hex(0xff9c42)};

}  // namespace

std::vector<Color> RainbowColors() {
    return {kBubbleTints.begin(), kBubbleTints.end()};
}

// Uses the code's first colour as an index into the tint table. With six tints, 0 to 5 give a
// tint, while -1 or 6 fails the range check and gives white.
Color TintOf(int code) {
    const int color = ColorCode::First(code);
    return color >= 0 && color < std::ssize(kBubbleTints) ? kBubbleTints[static_cast<std::size_t>(color)]
                                                          : Color::White();
}

Node& AddPicture(Node& parent, const std::string& picture, Vec3 position) {
    Node& child = parent.AddChild(picture, position);
    child.Add<Sprite>(picture);
    return child;
}

void AddParticles(Node& node, const std::vector<ParticleStyle>& styles) {
    for (const ParticleStyle& style : styles) node.Add<Particles>(style);
}

// The shift is a multiple of the golden ratio, whose fractional parts spread evenly, so
// neighbouring ids land far apart in the loop. For id 1 it is 1.618, which turns t = 0.5 into
// 0.118. Ids that differ by a multiple of 97 share a phase.
Animator::Pose OutOfStep(const Node& node, Animator::Pose pose) {
    const float shift = static_cast<float>(node.Id() % 97) * std::numbers::phi_v<float>;
    // The closure owns the pose and a plain number, and so keeps no reference to the node. The
    // wrap from 1 to 0 now falls at a different moment for each phase, so a pose must end where it
    // begins.
    return [shift, pose = std::move(pose)](float t) { pose(std::fmod(t + shift, 1.0f)); };
}

Animator& Idle(Node& node, float length, Animator::Pose pose, const std::string& state) {
    return node.Add<Animator>().AddState(state, {.length = length, .loop = true}, OutOfStep(node, std::move(pose)));
}

// endScale is relative to the starting size: growing from 0.8 to 1.9 gives 2.375. `from` is the
// divisor and must not be zero.
ParticleStyle Swell(const std::string& picture, float from, float to, float seconds, Color color) {
    return {.pictures = {picture},
            .colors = {color},
            .burst = 1,
            .life = seconds,
            .size = from,
            .endScale = to / from,
            .fadeOut = 0.7f};
}

ParticleStyle Flash(float size, float seconds, Color color) {
    ParticleStyle style = Swell("fx_glow", size * 0.7f, size, seconds, color);
    style.blend = Blend::Additive;
    return style;
}

// `size` and `speed` are upper limits: a speed of 10 throws pieces at 4.5 to 10.
ParticleStyle Debris(const std::string& picture, int count, float size, float speed, std::vector<Color> colors) {
    return {.pictures = {picture},
            .colors = std::move(colors),
            .burst = count,
            .life = {0.55f, 0.9f},
            .radius = {0.1f, 0.35f},
            .speed = {speed * 0.45f, speed},
            .gravity = {0, -13},
            .drag = 2.2f,
            .size = {size * 0.6f, size},
            .endScale = 0.8f,
            .rotation = {0, 360},
            .spin = {-500, 500},
            .fadeOut = 0.3f};
}

ParticleStyle Droplets(int count, float speed, std::vector<Color> colors) {
    return {.pictures = {"fx_drop"},
            .colors = std::move(colors),
            .burst = count,
            .life = {0.45f, 0.75f},
            .radius = {0.2f, 0.4f},
            .speed = {speed * 0.4f, speed},
            .gravity = {0, -11},
            .drag = 3.2f,
            .size = {0.18f, 0.38f},
            .endScale = 0.4f,
            .fadeOut = 0.25f};
}

ParticleStyle Sparkles(int count, float speed, std::vector<Color> colors) {
    return {.pictures = {"fx_spark"},
            .colors = std::move(colors),
            .burst = count,
            .life = {0.4f, 0.7f},
            .radius = {0.1f, 0.35f},
            .speed = {speed * 0.4f, speed},
            .drag = 4.5f,
            .size = {0.4f, 0.75f},
            .endScale = 0.3f,
            .spin = {-120, 120}};
}

// Gravity is positive here, so the puffs drift up where Debris and Droplets fall, and they grow to
// 1.4 times their size.
ParticleStyle Puffs(int count, float size, float speed, std::vector<Color> colors) {
    return {.pictures = {"fx_puff"},
            .colors = std::move(colors),
            .burst = count,
            .life = {0.35f, 0.5f},
            .radius = {0, size * 0.45f},
            .speed = {speed * 0.5f, speed},
            .gravity = {0, 1.5f},
            .drag = 4,
            .size = {size * 0.7f, size},
            .endScale = 1.4f,
            .rotation = {-30, 30},
            .spin = {-50, 50},
            .fadeOut = 0.7f};
}

// Emits at a steady rate instead of in one burst. At 45 a second and lives of 0.5 to 0.8 seconds,
// about 23 to 36 stars are alive at once.
ParticleStyle Twinkles(float perSecond, float radius, std::vector<Color> colors) {
    return {.pictures = {"fx_spark"},
            .colors = std::move(colors),
            .rate = perSecond,
            .loop = true,
            .life = {0.5f, 0.8f},
            .radius = {radius * 0.7f, radius},
            .size = {0.3f, 0.5f},
            .endScale = 0.7f,
            .spin = {-60, 60},
            .fadeIn = 0.4f,
            .fadeOut = 0.5f};
}

}  // namespace EffectKit
