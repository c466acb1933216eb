// Makes a mesh out of simple shapes, on any thread.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh_data.h"

namespace oncoming {

/// Corners are listed clockwise, as seen from outside.
class MeshBuilder {
public:
    using Points = std::vector<Vec3>;

    /// These three apply to the shapes that follow.
    MeshBuilder& Paint(Color color);
    /// For materials with the keyword "_VERTEX_SURFACE", which read it from `uv2`. A glow of 1 is as bright as
    /// daylight.
    MeshBuilder& Surface(float smoothness, float glow = 0);
    MeshBuilder& Place(const Mat4& matrix);

    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    /// The corners take the bottom left, top left, top right and bottom right of `uv`.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv = {{0, 0}, {1, 1}});
    /// Upright and facing -z, so that a camera looking along z sees `uv` the right way round.
    MeshBuilder& Panel(Vec3 center, Vec2 size, Rect uv = {{0, 0}, {1, 1}});
    /// Level and facing up; u runs along x and v along z.
    MeshBuilder& Floor(Vec3 center, Vec2 size, Rect uv = {{0, 0}, {1, 1}});
    /// Flat; every corner must be in sight of the corners' mean.
    MeshBuilder& Polygon(const Points& corners);
    MeshBuilder& Box(Vec3 center, Vec3 size, Quat rotation = {});
    /// A box from one point to another, `section` wide and high.
    MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 section);
    /// Closed at each end whose radius is not 0.
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides);
    MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int sides);
    /// Open at both ends.
    MeshBuilder& Tube(const Points& path, float radius, int sides);
    /// Spins points (radius, y) about the y axis. A profile that rises faces outward.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, int sides, float creaseDegrees = 40);
    /// An outline (x, y), clockwise with y up, drawn out along z and closed at both ends as `Polygon` would.
    MeshBuilder& Extrude(const std::vector<Vec2>& outline, float fromZ, float toZ, float creaseDegrees = 30);
    /// A skin over rows of equal length. It is seen from where each row runs to the right (u) and the rows follow
    /// one another upward (v). Repeat a row's first point to close it.
    MeshBuilder& Loft(const std::vector<Points>& rows, float creaseDegrees = 180);
    /// The same over `cells`, with the points given by their texture coordinate.
    MeshBuilder& Grid(Size2 cells, const std::function<Vec3(Vec2 uv)>& pointAt, float creaseDegrees = 180);
    /// Keeps the colours and `uv2` that `shape` has.
    MeshBuilder& Add(MeshData shape, const Mat4& matrix = Mat4(1));

    [[nodiscard]] MeshData& Data() { return mesh_; }
    /// Leaves the builder empty.
    [[nodiscard]] MeshData Take() { return std::exchange(mesh_, {}); }

private:
    MeshData mesh_;
    Color color_ = kWhite;
    Vec2 surface_;
    Mat4 place_{1};
};

}  // namespace oncoming
