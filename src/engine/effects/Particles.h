// Throws small pictures: a burst, a steady stream, or both. It plays whenever it is enabled, on game time, and draws
// from a generator of its own. The renderer's tint colours all particles.
//
//   node.Add<Particles>(ParticleStyle{.pictures = {"fx_drop"}, .burst = 8, .speed = {2, 5}, .gravity = {0, -9}});
#pragma once

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/draw/Picture.h"
#include "engine/draw/Renderer.h"

namespace engine {

// Each particle draws its value from between the two.
struct Between {
    constexpr Between(float value = 0) : low(value), high(value) {}
    constexpr Between(float low, float high) : low(low), high(high) {}
    float low;
    float high;
};

struct ParticleStyle {
    // One is drawn for each particle. All from the same atlas page.
    std::vector<std::string> pictures;
    std::vector<Color> colors;
    // Particles at the start of each run, and per second during it.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    float delay = 0;
    // A looping stream starts as if it had been running for a while.
    bool prewarm = false;
    Between life = 1;
    // Where they start: anywhere in a box around the node, then this far out along their direction.
    Vec2 area{0};
    Between radius = 0;
    // Degrees counter-clockwise from the x axis.
    Between direction{0, 360};
    Between speed = 0;
    Vec2 gravity{0};
    // The speed falls by e to the power of this, per second.
    float drag = 0;
    // Each wanders this far around its way.
    float sway = 0;
    // The width in local units, and its factor at the end of life (reached with an out-quad ease).
    Between size = 1;
    float endScale = 1;
    Between rotation = 0;
    // Degrees per second.
    Between spin = 0;
    // Turns the picture's top towards where it is heading.
    bool faceMotion = false;
    // Shares of the life.
    float fadeIn = 0;
    float fadeOut = 0.4f;
    Blend blend = Blend::Normal;
    // Particles stay behind when the node moves.
    bool worldSpace = false;
    bool playOnEnable = true;
};

class Particles : public Renderer {
public:
    explicit Particles(ParticleStyle style);

    // Starts again from the beginning.
    void Play();
    // Throws no more; those in the air live on.
    void StopEmitting();
    void Clear();
    // It is still throwing, or some particle is still in the air.
    bool IsAlive() const;
    float Duration() const { return style.duration; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void BuildMesh(Mesh& mesh) override;
    void PrepareToDraw(float) override { Invalidate(); }

private:
    // A particle's whole flight follows from its start, so nothing is simulated while nobody looks.
    struct Particle {
        double birth;
        float life;
        Vec2 start;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float phase;
        Color color;
        const Picture* picture;
        Vec2 worldOrigin;
    };

    void EmitUpTo(double time);
    void Emit(double birth);
    void AddToMesh(Mesh& mesh, const Particle& particle, float age) const;

    ParticleStyle style;
    std::vector<std::shared_ptr<const Picture>> pictures;
    std::vector<Particle> particles;
    RandomStream random;
    bool isPlaying = false;
    double startTime = 0;
    double stopTime = 0;
    std::int64_t burstsDone = 0;
    std::int64_t streamed = 0;
};

}  // namespace engine
