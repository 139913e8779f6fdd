// A track that moves one value of up to four floats, straight or along a curve.
#pragma once

#include "engine/tween/Track.h"

namespace engine {

class ValueTrack : public Track {
public:
    using Getter = std::function<Vec4()>;
    using Setter = std::function<void(const Vec4&)>;

    ValueTrack(const Object& target, Getter get, Setter set, const Vec4& given, float seconds)
        : Track(target, seconds), get(std::move(get)), set(std::move(set)), given(given) {}

    // Makes the given value the start, and applies it.
    void Reverse();

    bool isRelative = false;
    // The floats are angles, and take the shortest way.
    bool isAngle = false;
    // The points to pass after the start; the last is the end.
    std::vector<Vec3> waypoints;

private:
    void Begin() override;
    void Show(float progress, bool isForward) override;
    void MeasureCurve();
    Vec3 PointOnCurve(float progress) const;

    Getter get;
    Setter set;
    Vec4 given;
    Vec4 from{};
    Vec4 to{};
    bool isReversed = false;
    // Points of the curve, each with the way's length up to it.
    std::vector<std::pair<float, Vec3>> curve;
};

}  // namespace engine
