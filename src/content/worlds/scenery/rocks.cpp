/*
 * Shapes boulders, mesas and arches by pushing simple surfaces about with noise, then colours
 * their corners. The colours carry the broad bands and the foot of scree, while the texture of
 * `MakeSandstone` adds fine beds. Sizes and seeds come from the caller, and the same input gives
 * the same rock.
 */
#include "content/worlds/scenery/rocks.h"

#include "content/worlds/scenery/noise.h"
#include "content/worlds/scenery/scenery.h"

namespace oncoming {
namespace {

constexpr float kFacets = 24;
/// The metres of cliff, across and up, after which the texture repeats.
constexpr Vec2 kStoneTile{70, 34};
constexpr Color kScree = Color::Hex(0xD8945C);

// Depends on height alone, so the bands run level around a rock.
Color Sandstone(float height) {
    return Lerp(Color::Hex(0xB45C3C), Color::Hex(0xF0A470), 0.5f + 0.7f * Noise(Vec2(height, 3.3f), 2));
}

}  // namespace

MeshData MakeBoulder(int sides) {
    MeshData rock = MeshBuilder().Ellipsoid({}, {1, 0.75f, 1}, sides).Take();
    for (std::size_t i = 0; i < rock.positions.size(); ++i) {
        // Moves each point in or out by up to about a third. Normals are smoothed afterwards, as
        // they have to fit the new shape.
        rock.positions[i] *= 1 + 0.32f * Noise(rock.positions[i] * 1.3f + 4.0f, 2);
        rock.colors[i] = Shaded(kWhite, 0.82f + 0.2f * rock.positions[i].y);
    }
    rock.SmoothNormals(kFacets);
    return rock;
}

MaterialPtr MakeSandstone() {
    Picture beds = Picture::Generate(Size2(512), [](Vec2 uv) {
        // The bend tiles as well, so the beds still meet at the edges of the picture.
        const Vec2 bent = uv + Vec2(0, 0.012f * TilingNoise(uv, Size2(8), 2, 6));
        const float layers = TilingNoise(bent, {2, 16}, 3, 7);
        // 1 where `layers` crosses zero, fading out by 0.07: thin dark lines between beds.
        const float seams = SmoothStep(0.07f, 0, std::abs(layers));
        return Shaded(kWhite, 0.84f + 0.1f * layers - 0.1f * seams + 0.07f * TilingNoise(uv, {32, 8}, 4, 8));
    });
    return Material::Matte(kWhite, MakeTexture(std::move(beds), kTiledSceneryTexture));
}

MeshData MakeMesa(Vec3 size, float seed, int sides) {
    // Radius and height, from the foot of the scree over the ledges to the middle of the top.
    constexpr Vec2 kProfile[] = {{1.95f, -0.12f}, {1.42f, 0.17f}, {1.08f, 0.42f}, {1.04f, 0.58f}, {0.98f, 0.61f},
                                 {0.96f, 0.8f},   {0.92f, 0.83f}, {0.9f, 0.97f},  {0.8f, 1},      {0, 1.02f}};
    constexpr int kRings = std::size(kProfile) - 1;
    MeshBuilder builder;
    builder.Grid(
        {sides, kRings},
        [&](Vec2 uv) {
            // The grid has one row per point of the profile, so rounding gives back the exact
            // index.
            const Vec2 ring = kProfile[RoundToInt(uv.y * kRings)];
            // Wraps 1 to 0, so the last column falls exactly on the first and the wall closes.
            const float turn = 2 * kPi * Repeat(uv.x, 1);
            const Vec2 way(std::cos(turn), std::sin(turn));
            const float gullies =
                0.3f * Noise(Vec3(way * 1.2f, seed)) + 0.15f * Noise(Vec3(way * 4.7f, seed + ring.y * 0.6f));
            const Vec2 plan = way * ring.x * (1 + gullies);
            return Vec3(plan.x, ring.y + 0.05f * Noise(Vec3(plan * 2.0f, seed)), plan.y) * size;
        },
        kFacets);
    MeshData mesa = builder.Take();
    for (std::size_t i = 0; i < mesa.positions.size(); ++i) {
        // Read before uv is overwritten below; until then it holds the share of the way up the
        // profile.
        const float up = mesa.uv[i].y;
        mesa.colors[i] = Lerp(kScree, Sandstone(up * 7.3f), SmoothStep(0.02f, 0.25f, up));
        // The girth is about pi * (x + z), rounded up to whole repeats so that the texture meets
        // itself: with 100 m each way, 628 / 70 becomes 9.
        mesa.uv[i] = {mesa.uv[i].x * std::ceil(kPi * (size.x + size.z) / kStoneTile.x),
                      mesa.positions[i].y / kStoneTile.y};
    }
    return mesa;
}

MeshData MakeRockArch(float span, float height) {
    MeshBuilder builder;
    builder.Grid(
        {10, 26},
        [&](Vec2 uv) {
            // From about -14 to 194 degrees, so both feet go on below the ground.
            const float sweep = kPi * (uv.y * 1.16f - 0.08f);
            const Vec3 outward(std::cos(sweep), std::sin(sweep), 0);
            // 3.2 m at the crown, swelling to 9.7 m at ground level.
            const float girth = 3.2f + 6.5f * std::pow(std::abs(outward.x), 3.0f);
            const float turn = 2 * kPi * Repeat(uv.x, 1);
            const Vec3 skin = outward * std::cos(turn) + kForward * std::sin(turn) * 1.4f;
            // The added girth cancels out on the inner side, so the opening is `span` wide and
            // `height` high before the noise, which can take about a metre off at the crown.
            const Vec3 point = outward * Vec3(span / 2 + girth, height + girth, 0) + skin * girth;
            return point + skin * girth * 0.3f * Noise(point / 7.0f, 2);
        },
        kFacets);
    MeshData arch = builder.Take();
    for (std::size_t i = 0; i < arch.positions.size(); ++i) {
        const Vec3 point = arch.positions[i];
        arch.colors[i] = Sandstone(point.y / 4);
        // Repeats twice as often as on a mesa. Adding z to x keeps the texture from smearing along
        // faces that run in depth.
        arch.uv[i] = Vec2(point.x + point.z, point.y) * 2.0f / kStoneTile;
    }
    return arch;
}

}  // namespace oncoming
