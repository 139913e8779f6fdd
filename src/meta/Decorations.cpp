/*
 * Builds small pieces of decoration for panels and popups. The two particle effects each get a
 * group node of their own under the given panel and differ in their style: fireflies are emitted
 * in a loop, sparkles in one burst. Nothing is kept here between calls.
 */
#include "meta/Decorations.h"

namespace Decorations {

void AddFireflies(const Panel& panel, Vec2 area, float z) {
    // The depth goes into the group's place, while the area is part of the particle style.
    panel.Group("fireflies", {0, 0, z})
        .node.Add<Particles>(ParticleStyle{.pictures = {"map_firefly"},
                                           .rate = 4,
                                           .loop = true,
                                           .prewarm = true,
                                           .life = {3, 5},
                                           .area = area,
                                           .speed = {0.05f, 0.25f},
                                           .sway = 0.25f,
                                           .size = {0.4f, 0.75f},
                                           .fadeIn = 0.4f});
}

CoinBar AddCentredCoins(const PopupFrame& frame) {
    return frame.screen.Anchored("topCentre", Align::Top, -4).Coins("top", {0.15f, -0.7f});
}

Particles& AddSparkles(const Panel& panel, std::string name, Place at) {
    // With playOnEnable off nothing shows until the caller plays the returned component. The
    // group's node owns it, so the reference must not be used once that node is destroyed.
    return panel.Group(std::move(name), at)
        .node.Add<Particles>(ParticleStyle{.pictures = {"ui_sparkle", "ui_star"},
                                           .burst = 18,
                                           .life = {0.6f, 1},
                                           .radius = 0.4f,
                                           .speed = {3, 7},
                                           .gravity = {0, -4},
                                           .drag = 3,
                                           .size = {0.35f, 0.7f},
                                           .endScale = 0.4f,
                                           .spin = {-180, 180},
                                           .playOnEnable = false});
}

}  // namespace Decorations
