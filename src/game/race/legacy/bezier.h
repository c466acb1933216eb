// Cubic Bézier curves.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace oncoming::Bezier {

[[nodiscard]] inline Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

/// The derivative; not of unit length.
[[nodiscard]] inline Vec3 GetDirection(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

/// The last control point is repeated until their count is a multiple of four. Each segment gives both of its ends.
[[nodiscard]] inline std::vector<Vec3> CalculatePiecewiseCubicBezierPoints(std::vector<Vec3> controls,
                                                                           int pointsPerSegment) {
    while (controls.size() % 4 != 0) controls.push_back(controls.back());
    std::vector<Vec3> points;
    for (std::size_t first = 0; first + 3 < controls.size(); first += 3) {
        for (int i = 0; i <= pointsPerSegment; ++i) {
            const float t = InverseLerp(0, static_cast<float>(pointsPerSegment), static_cast<float>(i));
            points.push_back(CalculateBezierPoint(t, controls[first], controls[first + 1], controls[first + 2],
                                                  controls[first + 3]));
        }
    }
    return points;
}

}  // namespace oncoming::Bezier
