// Curved surfaces given as functions, and the meshes that are laid on them.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/mesh_data.h"

namespace oncoming {

/// A point for two coordinates, both roughly in metres. Outside is where the first crossed with the second points.
class Skin {
public:
    explicit Skin(std::function<Vec3(Vec2)> pointAt) : pointAt_(std::move(pointAt)) {}

    [[nodiscard]] Vec3 operator()(Vec2 at) const { return pointAt_(at); }
    [[nodiscard]] Vec3 Normal(Vec2 at) const;
    [[nodiscard]] Vec3 Above(Vec2 at, float lift) const { return pointAt_(at) + Normal(at) * lift; }

private:
    std::function<Vec3(Vec2)> pointAt_;
};

/// A part of a skin: a rectangle that may be rounded, slanted and tapered.
struct Area {
    Vec2 across;  ///< From and to, along the first coordinate.
    Vec2 up;      ///< Along the second, where `across` begins.
    float corner = 0;
    Vec2 rise;   ///< What is added to `up` where `across` ends.
    Vec2 slant;  ///< How far the top is moved along `across`, where that begins and where it ends.

    [[nodiscard]] static Area Circle(Vec2 center, float radius) {
        return {{center.x - radius, center.x + radius}, {center.y - radius, center.y + radius}, radius};
    }
    [[nodiscard]] Area Grown(float margin) const;
    [[nodiscard]] Vec2 Size() const { return {across.y - across.x, up.y - up.x}; }
    /// For shares in 0..1, as if the corners were sharp.
    [[nodiscard]] Vec2 At(Vec2 share) const;
    /// The part between those shares.
    [[nodiscard]] Area Part(Vec2 acrossShares, Vec2 upShares, float partCorner = 0) const;
};

/// `count` + 1 evenly spaced values.
[[nodiscard]] std::vector<float> Steps(float from, float to, int count);

/// The cells of a grid of coordinates. Cells without an area are left out, so rows may be squeezed round a hole.
class SkinGrid {
public:
    SkinGrid(const Skin& skin, Size2 points, const std::function<Vec2(Size2 point)>& coordinateOf, float lift = 0);

    /// The cells that `wanted` accepts, or all of them.
    [[nodiscard]] MeshData Cells(const std::function<bool(Size2 cell)>& wanted = {}) const;

private:
    Size2 points_;
    std::vector<Vec3> positions_;
    std::vector<Vec3> normals_;
};

/// A thin layer `lift` above the skin, in cells of about `cell` metres.
[[nodiscard]] MeshData Decal(const Skin& skin, const Area& area, float lift, float cell);
/// The same with sides that slope down into the skin over `bevel` metres.
[[nodiscard]] MeshData Slab(const Skin& skin, const Area& area, float lift, float bevel, float cell);
/// A thin line through those coordinates.
[[nodiscard]] MeshData Seam(const Skin& skin, std::span<const Vec2> path, float width, float cell);

}  // namespace oncoming
