/*
 * Turns shapes into triangles and gathers them in one mesh. Flat shapes and boxes go straight to
 * Add; round and swept ones become rows of points, which Loft joins into a skin with smoothed
 * normals before handing it to Add. The current paint, surface and placement are applied in Add,
 * so they affect later shapes and not earlier ones. Cylinder and Ellipsoid change the placement
 * for a while and then put it back.
 */
#include "engine/render/mesh_builder.h"

namespace oncoming {
namespace {

constexpr float kNoCrease = 180;

/// Anticlockwise from x, seen from above.
Vec3 RoundY(int step, int steps) {
    // The remainder makes the last step equal step 0 to the bit, so closed rings meet without a
    // gap; in floats, the sine of a full turn is not quite 0.
    const float angle = 2 * kPi * static_cast<float>(step % steps) / static_cast<float>(steps);
    return {std::cos(angle), 0, std::sin(angle)};
}

/// Points y along `direction`.
Quat Upend(Vec3 direction) {
    // Within about 8 degrees of vertical, up is too nearly parallel to the direction to fix a
    // rotation, so forward serves as the reference.
    const bool vertical = std::abs(Normalized(direction).y) > 0.99f;
    return LookRotation(direction, vertical ? kForward : kUp) * Euler(90, 0, 0);
}

void AddFace(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& at = mesh.positions;
    // Drops triangles with two equal corners, such as one of each pair where a lathe narrows to
    // radius 0. The comparison is exact, so such points must come out identical.
    if (at[a] != at[b] && at[b] != at[c] && at[c] != at[a]) mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

}  // namespace

MeshBuilder& MeshBuilder::Paint(Color color) {
    color_ = color;
    return *this;
}

MeshBuilder& MeshBuilder::Surface(float smoothness, float glow) {
    surface_ = {smoothness, glow};
    return *this;
}

MeshBuilder& MeshBuilder::Place(const Mat4& matrix) {
    place_ = matrix;
    return *this;
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    return Add({.positions = {a, b, c}, .indices = {0, 1, 2}});
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv) {
    return Add({.positions = {a, b, c, d},
                .uv = {uv.min, {uv.min.x, uv.max.y}, uv.max, {uv.max.x, uv.min.y}},
                .indices = {0, 1, 2, 0, 2, 3}});
}

MeshBuilder& MeshBuilder::Panel(Vec3 center, Vec2 size, Rect uv) {
    const Vec3 x = kRight * size.x * 0.5f;
    const Vec3 y = kUp * size.y * 0.5f;
    return Quad(center - x - y, center - x + y, center + x + y, center + x - y, uv);
}

MeshBuilder& MeshBuilder::Floor(Vec3 center, Vec2 size, Rect uv) {
    const Vec3 x = kRight * size.x * 0.5f;
    const Vec3 z = kForward * size.y * 0.5f;
    return Quad(center - x - z, center - x + z, center + x + z, center + x - z, uv);
}

MeshBuilder& MeshBuilder::Polygon(const Points& corners) {
    MeshData fan{.positions = corners};
    const auto count = static_cast<std::uint32_t>(corners.size());
    fan.positions.push_back(std::accumulate(corners.begin(), corners.end(), Vec3()) / static_cast<float>(count));
    // The mean sits at index `count`, after the corners: four corners give (4, 0, 1), (4, 1, 2),
    // (4, 2, 3) and (4, 3, 0).
    for (std::uint32_t i = 0; i < count; ++i) AddFace(fan, count, i, (i + 1) % count);
    return Add(std::move(fan));
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, Quat rotation) {
    static const MeshData kCube = [] {
        MeshBuilder cube;
        for (const Vec3 turn : {Vec3(), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
            cube.Place(Compose({}, Euler(turn))).Panel({0, 0, -0.5f}, {1, 1});
        }
        // Add has filled these lists with the cube's own white and zero; once emptied, they take
        // the caller's paint and surface whenever the shared cube is added.
        cube.mesh_.colors.clear();
        cube.mesh_.uv2.clear();
        return cube.Take();
    }();
    return Add(kCube, Compose(center, rotation, size));
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section) {
    return Box((from + to) * 0.5f, {section.x, glm::distance(from, to), section.y}, Upend(to - from));
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const float length = glm::distance(from, to);
    const Mat4 outer = std::exchange(place_, place_ * Compose(from, Upend(to - from)));
    // Side and caps are separate skins, so the rim stays sharp although the side is smoothed all
    // round. A cap of radius 0 loses all its faces, and Loft then adds nothing.
    Lathe({{fromRadius, 0}, {toRadius, length}}, sides, kNoCrease);
    Lathe({{0, 0}, {fromRadius, 0}}, sides).Lathe({{toRadius, length}, {0, length}}, sides);
    return Place(outer);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides) {
    const int rings = std::max(sides / 2, 2);
    std::vector<Vec2> profile{{0, -1}};
    // Half a turn from bottom to top: 8 sides give 4 rings, with i = 1 at 45 degrees, or (0.71,
    // -0.71). The poles are written as exact zeros so that AddFace recognises them.
    for (int i = 1; i < rings; ++i) profile.emplace_back(RoundY(i, rings * 2).z, -RoundY(i, rings * 2).x);
    profile.emplace_back(0, 1);
    const Mat4 outer = std::exchange(place_, place_ * Compose(center, {}, radii));
    return Lathe(profile, sides, kNoCrease).Place(outer);
}

MeshBuilder& MeshBuilder::Tube(const Points& path, float radius, int sides) {
    std::vector<Points> rings;
    Quat frame = Upend(path.at(1) - path.at(0));
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 along = path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0];
        // Turns the previous frame by the shortest arc instead of building a new one, so that the
        // rings do not suddenly twist against each other along the path.
        frame = Quat(frame * kUp, Normalized(along)) * frame;
        Points& ring = rings.emplace_back();
        for (int side = 0; side <= sides; ++side) ring.push_back(path[i] + frame * RoundY(side, sides) * radius);
    }
    return Loft(rings);
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides, float creaseDegrees) {
    std::vector<Points> rings;
    for (const Vec2 point : profile) {
        Points& ring = rings.emplace_back();
        for (int side = 0; side <= sides; ++side) ring.push_back(RoundY(side, sides) * point.x + kUp * point.y);
    }
    return Loft(rings, creaseDegrees);
}

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec2>& outline, float fromZ, float toZ, float creaseDegrees) {
    Points near;
    Points far;
    for (const Vec2 point : outline) {
        near.emplace_back(point, std::min(fromZ, toZ));
        far.emplace_back(point, std::max(fromZ, toZ));
    }
    // The caps come before the outline is closed, as a repeated corner would shift their mean. The
    // far one runs backwards in order to face the other way.
    Polygon(near).Polygon({far.rbegin(), far.rend()});
    near.push_back(near.at(0));
    far.push_back(far.at(0));
    return Loft({near, far}, creaseDegrees);
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Points>& rows, float creaseDegrees) {
    const auto height = static_cast<std::uint32_t>(rows.size());
    const auto width = static_cast<std::uint32_t>(rows.at(0).size());
    MeshData skin;
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            skin.positions.push_back(rows[y].at(x));
            skin.uv.push_back(Vec2(x, y) / Vec2(width - 1, height - 1));
            if (x == 0 || y == 0) continue;
            const std::uint32_t topRight = y * width + x;
            // In rows of 3 points, the first cell has its top right at 4 and yields (0, 3, 4) and
            // (0, 4, 1), both clockwise.
            AddFace(skin, topRight - width - 1, topRight - 1, topRight);
            AddFace(skin, topRight - width - 1, topRight, topRight - width);
        }
    }
    skin.SmoothNormals(creaseDegrees);
    return skin.indices.empty() ? *this : Add(std::move(skin));
}

MeshBuilder& MeshBuilder::Grid(Size2 cells, const std::function<Vec3(Vec2)>& pointAt, float creaseDegrees) {
    std::vector<Points> rows;
    for (int y = 0; y <= cells.y; ++y) {
        Points& row = rows.emplace_back();
        for (int x = 0; x <= cells.x; ++x) row.push_back(pointAt(Vec2(x, y) / Vec2(cells)));
    }
    return Loft(rows, creaseDegrees);
}

MeshBuilder& MeshBuilder::Add(MeshData shape, const Mat4& matrix) {
    const std::size_t count = shape.positions.size();
    if (shape.normals.empty()) shape.ComputeNormals();
    // Only missing lists are filled here; those the shape already has at full length stay as they
    // are.
    shape.uv.resize(count);
    shape.uv2.resize(count, surface_);
    shape.colors.resize(count, color_);
    // `matrix` acts first, in the shape's own space, and the placement after it.
    mesh_.Append(std::move(shape), place_ * matrix);
    return *this;
}

}  // namespace oncoming
