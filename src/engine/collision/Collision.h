// The three collision queries. There are no dynamics.
#pragma once

#include <vector>

#include "engine/collision/HitBox.h"
#include "engine/collision/HitCircle.h"
#include "engine/draw/Camera.h"

namespace engine {

class Collision {
public:
    // The boxes, walls excepted, under a world point, nearest first; at equal depth the one made later comes first.
    static std::vector<HitBox*> Ray(Vec2 worldPoint, LayerMask layers = kAllLayers);
    // The same under a screen point, among the layers that the camera sees; none beside its viewport.
    static std::vector<HitBox*> Ray(const Camera& camera, Vec2 screenPoint) {
        if (!camera.Covers(screenPoint)) return {};
        return Ray(camera.ScreenToWorld(screenPoint), camera.layers);
    }
    // The circles and walls that touch a circle, in creation order.
    static std::vector<Collider*> Overlap(Vec2 center, float radius);

private:
    friend class World;
    static void ReportContacts();
};

}  // namespace engine
