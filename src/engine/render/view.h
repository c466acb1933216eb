// One look at the scene: from where, through which lens and at which layers.
#pragma once

#include <array>

#include "engine/render/mesh_data.h"
#include "engine/scene/layers.h"

namespace oncoming {

class View {
public:
    enum class Purpose { Picture, Shadows };

    View(const Mat4& worldToView, const Mat4& projection, LayerMask mask);

    Purpose purpose = Purpose::Picture;
    LayerMask layers;
    Mat4 worldToClip;
    /// The same, for a viewer at the origin.
    Mat4 directionToClip;
    /// The viewer's place and axes. Levels of detail are chosen by the distance from `eye`.
    Vec3 eye;
    /// Multiplies the distances at which meshes are simplified.
    float detailReach = 1;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    bool orthographic;
    /// Seen in a mirror, so that faces wind the other way.
    bool mirrored;

    /// Both may be true of something just outside.
    [[nodiscard]] bool Sees(const Bounds& bounds) const;
    [[nodiscard]] bool Sees(Vec3 center, float radius) const;

private:
    std::array<Vec4, 6> planes_;  ///< Facing inward.
};

}  // namespace oncoming
