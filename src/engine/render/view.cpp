/*
 * Derives the viewer's axes, place and six clip planes from the two matrices, then tests boxes and
 * spheres against those planes.
 */
#include "engine/render/view.h"

namespace oncoming {

View::View(const Mat4& worldToView, const Mat4& projection, LayerMask mask)
    : layers(mask),
      worldToClip(projection * worldToView),
      directionToClip(projection * Mat4(glm::mat3(worldToView))),
      orthographic(projection[2][3] == 0),
      mirrored(glm::determinant(worldToView) < 0) {
    const Mat4 pose = glm::inverse(worldToView);
    right = pose[0];
    up = pose[1];
    forward = pose[2];
    eye = pose[3];

    // glm stores columns, and the planes are sums of rows: w + x >= 0 is one side.
    const Mat4 rows = glm::transpose(worldToClip);
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    // Unit normals make the distances true lengths, as the radius test needs.
    for (Vec4& plane : planes_) plane /= glm::length(Vec3(plane));
}

bool View::Sees(const Bounds& bounds) const {
    const Vec4 center(bounds.Center(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    // A box with half size (1, 2, 3) reaches 2 along the normal (0, 1, 0).
    return std::ranges::all_of(
        planes_, [&](Vec4 plane) { return glm::dot(plane, center) >= -glm::dot(glm::abs(Vec3(plane)), half); });
}

bool View::Sees(Vec3 center, float radius) const {
    return std::ranges::all_of(planes_, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

}  // namespace oncoming
