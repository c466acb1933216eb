// Triangles in main memory, which any thread may make.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"

namespace oncoming {

/// An upright box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    [[nodiscard]] Vec3 Center() const { return (min + max) * 0.5f; }
    [[nodiscard]] Vec3 Size() const { return max - min; }
    [[nodiscard]] Bounds Including(Vec3 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    /// The upright box round this one once it is moved, turned and scaled.
    [[nodiscard]] Bounds Transformed(const Mat4& matrix) const;
    /// 0 inside.
    [[nodiscard]] float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }
};

/// A triangle (a, b, c) is seen from the side on which it runs clockwise; its normal is cross(b - a, c - a).
/// Each list of vertex values is either empty or as long as `positions`.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<Vec2> uv2;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    /// The blend shape: what is added to each position at full weight.
    std::vector<Vec3> blendOffsets;

    [[nodiscard]] int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    [[nodiscard]] Bounds GetBounds() const;
    /// Throws for a list of the wrong length or an index without a vertex.
    void Check() const;

    /// A mirroring matrix keeps the faces pointing outward.
    void Transform(const Mat4& matrix);
    /// Values that only one of the two has are filled in: up, zero or white.
    void Append(const MeshData& other);
    void Append(MeshData other, const Mat4& matrix);
    /// Turns every face inside out.
    void Flip();
    /// Each vertex gets the mean normal of the faces that use it.
    void ComputeNormals();
    /// Faces that meet at a point, at less than `creaseDegrees`, are shaded as one surface; 0 makes all flat.
    /// Vertices on a crease are split.
    void SmoothNormals(float creaseDegrees);
    /// With the blend shape applied; `weight` is 0..1.
    [[nodiscard]] MeshData Blended(float weight) const;
};

}  // namespace oncoming
