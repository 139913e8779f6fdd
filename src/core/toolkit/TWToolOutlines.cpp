/*
 * Builds textured strips along lines, rectangles and the borders of block groups. For blocks, the
 * groups and the gaps between them are labelled on separate grids, each border is traced to corner
 * points, rounded by MakeRound and turned into a strip by CreateLineMesh, and the strips are
 * collected in one mesh. Closed paths repeat their first point at the end, and both the rounding
 * and the strip's first normal count on that.
 */
#include <set>

#include "board/grid/Point.h"
#include "core/toolkit/TWTool.h"
#include "services/diagnostics/Debugger.h"

namespace TWCommon {
namespace {

// A corner counts as a right angle while the cosine of its angle is smaller than this.
constexpr float kRightAngleTolerance = 0.1f;
// How far a rounded corner's middle point moves inwards, in radii along each edge.
constexpr float kCornerInset = 0.3f;

Vec2 UnitOrZero(Vec2 v) {
    // Normalizing a zero vector would divide by zero and put NaN into the mesh; repeated points do
    // produce such vectors.
    return v == Vec2(0) ? v : glm::normalize(v);
}

// The direction turned a quarter anticlockwise: from 0, 0 to 1, 0 it gives 0, 1.
Vec2 LeftNormal(Vec2 from, Vec2 to) {
    return UnitOrZero({from.y - to.y, to.x - from.x});
}

// The share of the strip's width that lies to the right of the line.
float ShareBehind(LineOffset offset) {
    switch (offset) {
        case LineOffset::Inner: return 1;
        case LineOffset::Outer: return 0;
        default: return 0.5f;
    }
}

void Append(Mesh& whole, const Mesh& part) {
    // Taken before the insertion, because the part's indices count from its own first vertex and
    // must move up by the number already there.
    const int firstVertex = static_cast<int>(whole.vertices.size());
    whole.vertices.insert(whole.vertices.end(), part.vertices.begin(), part.vertices.end());
    for (const int index : part.indices) whole.indices.push_back(firstVertex + index);
}

// The result may contain the background label 0, which the caller's loop from 1 passes over.
std::set<int> LabelsAtTheEdge(const ByteGrid& labels) {
    std::set<int> found;
    for (int x = 0; x < labels.Width(); ++x) found.insert({labels.At(x, 0), labels.At(x, labels.Height() - 1)});
    for (int y = 0; y < labels.Height(); ++y) found.insert({labels.At(0, y), labels.At(labels.Width() - 1, y)});
    return found;
}

}  // namespace

Mesh TWTool::CreateLineMesh(const std::vector<Vec2>& pos, float lineWidth, float uvScale, bool flipY, bool closed,
                            LineOffset Loffset) {
    const int count = static_cast<int>(pos.size());
    Debugger::Assert(count > 1, "TWTool.CreateLineMesh pos lenth fail : " + std::to_string(count));
    if (count <= 1) return {};

    std::vector<float> distance(count);
    for (int i = 1; i < count; ++i) distance[i] = distance[i - 1] + glm::distance(pos[i - 1], pos[i]);
    const float length = distance.back();
    // Rounding the length makes the texture repeat a whole number of times when uvScale is whole:
    // length 3.6 with scale 1 gives 4 repeats. Lengths below 0.5 give 0, so u stays 0 along the
    // strip.
    const float repeats = std::trunc(length + 0.5f) * uvScale;
    const float behind = ShareBehind(Loffset);

    Mesh mesh;
    const auto addPair = [&](int i, Vec2 direction) {
        const float u = length > 0 ? repeats * distance[i] / length : 0;
        // Every point adds its right vertex first and its left one second; the index pattern below
        // relies on this order.
        mesh.vertices.push_back({pos[i] - direction * lineWidth * behind, {u, flipY ? 1 : 0}, {}});
        mesh.vertices.push_back({pos[i] + direction * lineWidth * (1 - behind), {u, flipY ? 0 : 1}, {}});
    };
    // For a closed path the segment that ends at the first point takes part in the first
    // direction, as a previous segment does at an inner point.
    Vec2 previousNormal = closed ? LeftNormal(pos[count - 2], pos[count - 1]) : Vec2(0);
    for (int i = 0; i + 1 < count; ++i) {
        const Vec2 normal = LeftNormal(pos[i], pos[i + 1]);
        addPair(i, UnitOrZero(normal + previousNormal));
        // Corners 0 and 1 are the right and left vertices of this point, 2 and 3 those of the
        // next. Both triangles run clockwise; the second segment uses 2, 5, 4 and 2, 3, 5.
        for (const int corner : {0, 3, 2, 0, 1, 3}) mesh.indices.push_back(2 * i + corner);
        previousNormal = normal;
    }
    addPair(count - 1, previousNormal);
    return mesh;
}

// Replaces each right-angled corner by three points and keeps the others. With the corner at 0, 0,
// edges going up and right and radius 10, the points are 0, 10, then 3, 3, then 10, 0. The radius
// should stay within half of the shortest edge between two corners, or their points overtake each
// other.
std::vector<Vec2> TWTool::MakeRound(const std::vector<Vec2>& vec, float radius) {
    if (vec.size() < 2) return vec;
    std::vector<Vec2> rounded;
    for (std::size_t i = 0; i < vec.size(); ++i) {
        const Vec2 corner = vec[i];
        // The last point repeats the first, so the neighbour before the first is the last but one.
        // Both copies of the shared corner are rounded alike.
        const Vec2 back = UnitOrZero(vec[i == 0 ? vec.size() - 2 : i - 1] - corner);
        const Vec2 ahead = UnitOrZero(vec[i + 1 == vec.size() ? 1 : i + 1] - corner);
        if (std::abs(glm::dot(back, ahead)) < kRightAngleTolerance) {
            rounded.push_back(corner + back * radius);
            rounded.push_back(corner + (back + ahead) * radius * kCornerInset);
            rounded.push_back(corner + ahead * radius);
        } else {
            rounded.push_back(corner);
        }
    }
    return rounded;
}

Mesh TWTool::CreateBoundMeshFromRect(const Rect& rc, float lineWidth, float radius, float uvScale, LineOffset Loffset) {
    // Clockwise, so the inside lies to the right of the path, and LineOffset::Inner puts the strip
    // inside the rectangle.
    const std::vector<Vec2> corners{rc.min, rc.At(Align::TopLeft), rc.max, rc.At(Align::BottomRight), rc.min};
    return CreateLineMesh(MakeRound(corners, radius), lineWidth, uvScale, false, true, Loffset);
}

Mesh TWTool::CreateBoundMeshFromBlocks(const std::vector<Point>& blks, float blockSize, float /*border*/, float round,
                                       float lineWidth, float lineUVScale, LineOffset outsideLineOffset,
                                       LineOffset insideLineOffset) {
    int xmax = 0;
    int ymax = 0;
    for (const Point block : blks) {
        xmax = std::max(xmax, block.x + 1);
        ymax = std::max(ymax, block.y + 1);
    }

    Mesh mesh;
    const auto trace = [&](const ByteGrid& labels, int label, bool flipY, LineOffset offset) {
        std::vector<Vec2> points;
        for (const Point edge : CreateEdgePointsForLabel(labels, static_cast<std::uint8_t>(label))) {
            // Blocks are centred on multiples of blockSize. With size 10, block 0, 0 reaches from
            // corner -1, -1 at -5, -5 to corner 0, 0 at 5, 5.
            points.push_back(Vec2(edge.x, edge.y) * blockSize + blockSize * 0.5f);
        }
        // Labels that were joined to a smaller one have no cells left and end here.
        if (points.empty()) return;
        Append(mesh, CreateLineMesh(MakeRound(points, round), lineWidth, lineUVScale, flipY, true, offset));
    };

    ByteGrid groups(xmax, ymax);
    const int lastGroup =
        ConnectedComponentLabeling(CreateBitMapFromBlocks(blks, 1, 0, xmax, ymax), groups, xmax, ymax, true);
    for (int label = 1; label <= lastGroup; ++label) trace(groups, label, false, outsideLineOffset);

    ByteGrid gaps(xmax, ymax);
    // Gaps connect by sides only, since groups also connect diagonally. Four blocks around 1, 1
    // that touch at their corners therefore enclose it; with diagonal steps the gap would leak
    // out.
    const int lastGap =
        ConnectedComponentLabeling(CreateBitMapFromBlocks(blks, 0, 1, xmax, ymax), gaps, xmax, ymax, false);
    const std::set<int> openGaps = LabelsAtTheEdge(gaps);
    for (int label = 1; label <= lastGap; ++label) {
        // A gap that reaches the grid's edge is open to the outside and gets no outline. For an
        // enclosed gap the walk has the blocks on its right, so flipping v turns the same side of
        // the texture towards them as on the outer border.
        if (!openGaps.contains(label)) trace(gaps, label, true, insideLineOffset);
    }
    return mesh;
}

}  // namespace TWCommon
