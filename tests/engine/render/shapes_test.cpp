/*
 * Checks meshes and pictures by their numbers alone, with no engine: volumes and normals of built
 * solids, and pixels of painted, encoded and decoded pictures.
 */
#include <gmock/gmock.h>

#include "engine/render/mesh_builder.h"
#include "engine/render/painter.h"

namespace oncoming {
namespace {

/// Negative when the faces point inward.
float Volume(const MeshData& mesh) {
    // Adds up the signed tetrahedra between the origin and each triangle. On a closed mesh the
    // parts outside it cancel, wherever the origin lies.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.positions[mesh.indices[i + n]]; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutward) {
    // The mirrored box would come to -6 if its triangles were not turned round. Round solids have
    // 64 sides, which costs a cylinder about 0.16% of its volume, well within the 1% allowed.
    const std::tuple<const char*, MeshData, float> solids[] = {
        {"box", MeshBuilder().Box({}, {1, 2, 3}, Euler(10, 20, 30)).Take(), 6},
        {"mirrored box", MeshBuilder().Place(Compose({}, {}, {-1, 1, 1})).Box({}, {1, 2, 3}).Take(), 6},
        {"beam", MeshBuilder().Beam({0, 0, -2}, {0, 0, 2}, {1, 2}).Take(), 8},
        {"cylinder", MeshBuilder().Cylinder({-1, 0, 0}, {1, 0, 0}, 1, 1, 64).Take(), 2 * kPi},
        {"cone", MeshBuilder().Cylinder({0, -1, 0}, {0, 2, 0}, 1, 0, 64).Take(), kPi},
        {"ball", MeshBuilder().Ellipsoid({}, Vec3(1), 64).Take(), 4 * kPi / 3},
        {"prism", MeshBuilder().Extrude({{-1, -1}, {0, 1}, {1, -1}}, -1, 1).Take(), 4},
    };
    for (const auto& [name, mesh, volume] : solids) {
        mesh.Check();
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.01f) << name;
        // Works because the origin is inside each of these convex solids, so an outward normal
        // points away from it.
        for (const std::uint32_t i : mesh.indices) ASSERT_GT(glm::dot(mesh.normals[i], mesh.positions[i]), 0) << name;
    }
}

TEST(MeshBuilder, CreasesStaySharpAndGentleFoldsAreSmoothed) {
    // Two slopes of 45 degrees meet at 90. A limit of 60 keeps the ridge sharp, with normals at y
    // = 0.707; a limit of 120 blends them, and the ridge point, index 1, faces up.
    const std::vector<MeshBuilder::Points> roof = {{{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}},
                                                   {{-1, 0, 1}, {0, 1, 1}, {1, 0, 1}}};
    for (const Vec3 normal : MeshBuilder().Loft(roof, 60).Take().normals) EXPECT_NEAR(normal.y, 0.707f, 0.01f);
    EXPECT_GT(MeshBuilder().Loft(roof, 120).Take().normals[1].y, 0.9f);
}

TEST(Picture, PaintingsAreUprightAndSurviveAsPng) {
    // Four pixels to the unit, so the path fills the upper four rows. Path y runs down and picture
    // y runs up, hence paint at y = 7 and none at 0. Shrunk to one pixel, alpha averages to 64 but
    // red stays pure.
    const Picture painted = Painter({8, 8}, {2, 2}).Path("M0 0 h2 v1 H0 z").Fill(Color{1, 0, 0, 0.5f}).ToPicture();
    const Picture decoded = Picture::Decode(painted.EncodePng());
    EXPECT_EQ(decoded.At(3, 7), (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(decoded.At(3, 0).a, 0);
    EXPECT_EQ(decoded.Resized({1, 1}).At(0, 0), (Pixel{255, 0, 0, 64}));
}

TEST(Picture, RefusesBytesThatAreNotAWholePicture) {
    const std::string png = Picture({64, 64}, kWhite).EncodePng();
    std::string huge = png;
    // A PNG holds its width in bytes 16 to 19, highest first, so this adds 65,536 to 64.
    huge[17] = 1;  // 65,600 pixels wide.
    for (const std::string& bytes : {std::string(), std::string("GIF89a"), png.substr(0, png.size() / 2), huge}) {
        EXPECT_ANY_THROW((void)Picture::Decode(bytes));
    }
}

}  // namespace
}  // namespace oncoming
