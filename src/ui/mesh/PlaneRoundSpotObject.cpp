/*
 * Builds a disc as a fan around its centre, or a ring as a band of quads. The triangles rely on
 * the order in which BuildVertices() lays out its vertices, so the two must change together and
 * run in that order.
 */
#include "ui/mesh/PlaneRoundSpotObject.h"

void PlaneRoundSpotObject::SetColors(Color inner, Color outer) {
    if (inner == innerColor) return;
    innerColor = inner;
    outerColor = outer;
    Invalidate();
}

void PlaneRoundSpotObject::BuildMesh(Mesh& mesh) {
    BuildVertices(mesh);
    BuildTriangles(mesh);
}

// Clockwise from just past straight up; a disc's centre comes last.
void PlaneRoundSpotObject::BuildVertices(Mesh& mesh) const {
    for (int i = 0; i < divideCount; ++i) {
        // Half a step off the vertical: 36 parts start at 85 degrees, then 75.
        const Vec2 direction = UnitVector(90 - (static_cast<float>(i) + 0.5f) * 360 / static_cast<float>(divideCount));
        if (innerRadius > 0) mesh.vertices.push_back({.position = direction * innerRadius, .color = innerColor});
        mesh.vertices.push_back({.position = direction * outerRadius, .color = outerColor});
    }
    if (innerRadius <= 0) mesh.vertices.push_back({.color = innerColor});
}

void PlaneRoundSpotObject::BuildTriangles(Mesh& mesh) const {
    for (int i = 0; i < divideCount; ++i) {
        // The last part joins up with the first: 35 is followed by 0.
        const int next = (i + 1) % divideCount;
        if (innerRadius > 0) {
            // Ring vertices come in pairs, inner at 2 * i and outer at 2 * i + 1.
            mesh.indices.insert(mesh.indices.end(), {2 * i, 2 * i + 1, 2 * next + 1, 2 * i, 2 * next + 1, 2 * next});
        } else {
            mesh.indices.insert(mesh.indices.end(), {divideCount, i, next});
        }
    }
}
