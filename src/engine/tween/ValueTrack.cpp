/*
 * Moves a value from one end to the other through a getter and a setter. Begin settles both ends,
 * unless Reverse has already done so, and measures the curve if there are waypoints. Show then
 * turns progress into a value, along the measured curve or the straight line.
 */
#include "engine/tween/ValueTrack.h"

namespace engine {
namespace {

// Gives `from` at t = 0 and `to` at t = 1; the outer two points only bend the way between.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vec3 cube = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (square + t * cube));
}

}  // namespace

void ValueTrack::Reverse() {
    if (!IsRunning() || std::exchange(isReversed, true)) return;
    // The present value becomes the end. With a value of 10 and a relative 3, the track runs from
    // 13 to 10.
    to = get();
    from = isRelative ? to + given : given;
    set(from);
}

void ValueTrack::Begin() {
    if (!isReversed) {
        from = get();
        to = isRelative ? from + given : given;
    }
    if (isAngle && !isRelative) {
        // Moves the start by whole turns and leaves the end alone. From 350 to 10 the difference
        // is 20, so the start becomes -10. Relative angles skip this, so they can turn more than
        // once.
        for (int i = 0; i < 3; ++i) from[i] = to[i] - AngleBetween(from[i], to[i]);
    }
    if (!waypoints.empty()) MeasureCurve();
}

void ValueTrack::Show(float progress, bool) {
    if (!curve.empty()) {
        set(Vec4(PointOnCurve(progress), 0));
    } else {
        set(progress == 1 ? to : Lerp(from, to, progress));
    }
}

void ValueTrack::MeasureCurve() {
    constexpr int kStepsPerLeg = 16;
    constexpr float kSamePoint = 1e-4f;
    std::vector<Vec3> points{Vec3(from)};
    for (Vec3 point : waypoints) {
        if (isRelative) point += Vec3(from);
        if (glm::distance(point, points.back()) > kSamePoint) points.push_back(point);
    }

    curve = {{0, points.front()}};
    const std::size_t last = points.size() - 1;
    for (std::size_t leg = 0; leg < last; ++leg) {
        // The first and last legs lack an outer neighbour and use their own end point instead.
        const Vec3 before = points[leg > 0 ? leg - 1 : 0];
        const Vec3 after = points[std::min(leg + 2, last)];
        for (int step = 1; step <= kStepsPerLeg; ++step) {
            const float t = static_cast<float>(step) / kStepsPerLeg;
            const Vec3 point =
                step < kStepsPerLeg ? CatmullRom(before, points[leg], points[leg + 1], after, t) : points[leg + 1];
            curve.emplace_back(curve.back().first + glm::distance(point, curve.back().second), point);
        }
    }
}

Vec3 ValueTrack::PointOnCurve(float progress) const {
    const float way = Clamp01(progress) * curve.back().first;
    // The first entry has length 0, so `next` is never the beginning, and it lies strictly beyond
    // `way`, so the divisor is above 0. With lengths 0, 2 and 6, progress 0.5 gives way 3, a
    // quarter into the second piece.
    const auto next = std::ranges::upper_bound(curve, way, {}, &std::pair<float, Vec3>::first);
    if (next == curve.end()) return curve.back().second;
    const auto& [startWay, start] = *(next - 1);
    return Lerp(start, next->second, (way - startWay) / (next->first - startWay));
}

}  // namespace engine
