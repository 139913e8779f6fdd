/*
 * Keeps for each particle only the conditions of its birth and works out its place from its age at
 * every build. Play and StopEmitting set the span of time in which births fall. BuildMesh then
 * emits what has come due, drops the dead and adds a quad for each of the rest. The counters
 * burstsDone and streamed belong to the current startTime, so that a birth is not made twice
 * however unevenly the builds come.
 */
#include "engine/effects/Particles.h"

#include <limits>

#include "engine/world/Time.h"

namespace engine {

Particles::Particles(ParticleStyle particleStyle)
    : style(std::move(particleStyle)), random(static_cast<std::uint64_t>(Id())) {
    SetBlending(style.blend);
    for (const std::string& name : style.pictures) {
        // Names without a picture are left out. If none remains, EmitUpTo emits nothing.
        if (auto picture = Picture::Named(name)) pictures.push_back(std::move(picture));
    }
}

void Particles::OnEnable() {
    if (style.playOnEnable) Play();
}

void Particles::OnDisable() {
    Clear();
}

void Particles::Play() {
    Clear();
    isPlaying = true;
    // Prewarming puts the start back by the longest life: with lives of up to 2 seconds and no
    // delay, the first build emits the births of the last 2 seconds.
    startTime = Time::Now() + style.delay - (style.prewarm ? style.life.high : 0);
    // Without a stream the run stops where it starts, which still lets the burst at startTime out.
    stopTime = style.loop ? std::numeric_limits<double>::infinity() : startTime + (style.rate > 0 ? style.duration : 0);
}

void Particles::StopEmitting() {
    // The minimum keeps a run that has already ended from being prolonged. Births due before the
    // stop are still made by the next build.
    stopTime = std::min(stopTime, Time::Now());
}

void Particles::Clear() {
    isPlaying = false;
    particles.clear();
    burstsDone = streamed = 0;
    Invalidate();
}

bool Particles::IsAlive() const {
    // Goes by the longest possible life, since the particle list changes only when a mesh is
    // built.
    return isPlaying && Time::Now() < stopTime + style.life.high;
}

void Particles::EmitUpTo(double time) {
    const double since = std::min(time, stopTime) - startTime;
    if (!isPlaying || pictures.empty() || since < 0) return;
    // What was born before this has died unseen.
    const double oldest = std::max(time - startTime - style.life.high, 0.0);

    const bool repeats = style.loop && style.duration > 0;
    // With a duration of 1, lives of up to 2 and 10.5 seconds gone, oldest is 8.5, so bursts 8, 9
    // and 10 are thrown. Burst 8 is already dead, and BuildMesh removes it before drawing.
    if (repeats) burstsDone = std::max(burstsDone, static_cast<std::int64_t>(oldest / style.duration));
    for (const auto bursts = repeats ? static_cast<std::int64_t>(since / style.duration) + 1 : 1; burstsDone < bursts;
         ++burstsDone) {
        for (int i = 0; i < style.burst; ++i) Emit(startTime + static_cast<double>(burstsDone) * style.duration);
    }
    streamed = std::max(streamed, static_cast<std::int64_t>(oldest * style.rate));
    // Births are spaced by the rate and not by frames: at rate 10, after 0.25 seconds, they lie at
    // 0, 0.1 and 0.2. A rate of 0 never enters the loop, so nothing is divided by it.
    for (; static_cast<double>(streamed) < since * style.rate; ++streamed)
        Emit(startTime + static_cast<double>(streamed) / style.rate);
}

void Particles::Emit(double birth) {
    const auto draw = [this](Between range) { return random.Range(range.low, range.high); };
    // Needs at least one choice. EmitUpTo returns early without pictures, and an empty colour list
    // is handled below.
    const auto pick = [this](const auto& choices) {
        return choices[random.Range(0, static_cast<int>(choices.size()))];
    };
    const Vec2 heading = UnitVector(draw(style.direction));
    particles.push_back({
        .birth = birth,
        .life = draw(style.life),
        .start = style.area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})} + heading * draw(style.radius),
        .velocity = heading * draw(style.speed),
        .size = draw(style.size),
        .rotation = draw(style.rotation),
        .spin = draw(style.spin),
        .phase = draw({0, 2 * kPi}),
        .color = style.colors.empty() ? Color::White() : pick(style.colors),
        .picture = pick(pictures).get(),
        .worldOrigin = Owner().Position(),
    });
}

void Particles::BuildMesh(Mesh& mesh) {
    const double now = Time::Now();
    EmitUpTo(now);
    // This also keeps the share of life in AddToMesh below 1, and a life of 0 from being divided
    // by.
    std::erase_if(particles, [now](const Particle& particle) { return now - particle.birth >= particle.life; });
    for (const Particle& particle : particles) AddToMesh(mesh, particle, static_cast<float>(now - particle.birth));
}

void Particles::AddToMesh(Mesh& mesh, const Particle& particle, float age) const {
    const float slowing = std::exp(-style.drag * age);
    // The integral of the slowing speed over the age. With drag 2 at age 1 it is about 0.43, where
    // undragged flight gives 1.
    const float coasted = style.drag > 0 ? (1 - slowing) / style.drag : age;
    Vec2 position = particle.start + particle.velocity * coasted + style.gravity * (age * age / 2);
    position += style.sway * Vec2(std::sin(age * 1.7f + particle.phase), std::sin(age * 1.1f + 2 * particle.phase));
    // Adds where the birthplace lies as seen from the node now, which cancels the node's movement
    // since then.
    if (style.worldSpace) position += Vec2(Owner().WorldToLocal(Vec3(particle.worldOrigin, 0)));

    float angle = particle.rotation + particle.spin * age;
    if (style.faceMotion) {
        const Vec2 velocity = particle.velocity * slowing + style.gravity * age;
        // An angle of 0 leaves the picture's top pointing up, which is 90 degrees, hence the
        // subtraction.
        angle += Degrees(std::atan2(velocity.y, velocity.x)) - 90;
    }

    const float share = age / particle.life;
    Color color = particle.color;
    if (share < style.fadeIn) color.a *= share / style.fadeIn;
    // With a fadeOut of 0.4, a share of 0.8 leaves 0.2 / 0.4, half the alpha. A fade of 0 is never
    // divided by.
    if (1 - share < style.fadeOut) color.a *= (1 - share) / style.fadeOut;

    const Picture& picture = *particle.picture;
    const Vec2 size =
        picture.size / picture.size.x * particle.size * Lerp(1.0f, style.endScale, Eased(Ease::OutQuad, share));
    mesh.texture = picture.texture.get();
    mesh.AddQuad({-size * picture.pivot, size * (1.0f - picture.pivot)}, picture.uv, color);
    const Vec2 turn = UnitVector(angle);
    const Affine placement{turn, {-turn.y, turn.x}, 1, {position, 0}};
    // Turns and places the quad just added, so it relies on AddQuad leaving its four corners last.
    for (auto corner = mesh.vertices.end() - 4; corner != mesh.vertices.end(); ++corner)
        corner->position = placement.Map(corner->position);
}

}  // namespace engine
