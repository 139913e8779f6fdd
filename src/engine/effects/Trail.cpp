/*
 * Remembers where the node has been and spans a ribbon over it. PrepareToDraw puts new marks at
 * the front and drops expired ones from the back, so the deque runs from newest to oldest.
 * BuildMesh relies on that order.
 */
#include "engine/effects/Trail.h"

#include "engine/world/Time.h"

namespace engine {

Trail::Trail(TrailStyle trailStyle) : style(std::move(trailStyle)) {
    SetBlending(style.blend);
    if (!style.picture.empty()) picture = Picture::Named(style.picture);
}

void Trail::PrepareToDraw(float) {
    constexpr float kLeastStep = 0.02f;
    const Vec2 head = Owner().Position();
    // The least step also keeps neighbouring marks apart, so that BuildMesh never normalizes a
    // zero vector.
    if (way.empty() || glm::distance(way.front().position, head) >= kLeastStep) way.push_front({head, Time::Now()});
    while (!way.empty() && Time::Now() - way.back().time > style.seconds) way.pop_back();
    Invalidate();
}

void Trail::BuildMesh(Mesh& mesh) {
    if (way.size() < 2) return;
    mesh.texture = picture ? picture->texture.get() : nullptr;
    const Rect uv = picture ? picture->uv : Rect();
    for (std::size_t i = 0; i < way.size(); ++i) {
        // The first mark has no newer neighbour and borrows the direction of the segment behind
        // it.
        const Vec2 along = i == 0 ? way[0].position - way[1].position : way[i - 1].position - way[i].position;
        const float age = Clamp01(static_cast<float>(Time::Now() - way[i].time) / style.seconds);
        const Vec2 across = glm::normalize(Vec2(-along.y, along.x)) * Lerp(style.headWidth, style.tailWidth, age);
        for (const float side : {0.0f, 1.0f}) {
            const Vec2 position = Owner().WorldToLocal(Vec3(way[i].position + across * (side - 0.5f), 0));
            mesh.vertices.push_back({position, uv.At({0.5f, side}), Lerp(style.headColor, style.tailColor, age)});
        }
        const int last = static_cast<int>(mesh.vertices.size()) - 1;
        // Joins this pair of vertices to the previous one: for the second mark, last is 3 and the
        // triangles are 0, 1, 3 and 0, 3, 2.
        if (i > 0) mesh.indices.insert(mesh.indices.end(), {last - 3, last - 2, last, last - 3, last, last - 1});
    }
}

}  // namespace engine
