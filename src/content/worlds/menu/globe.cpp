/*
 * Makes a planet from one ball mesh used twice, as the surface and, larger and inside out, as the
 * air. BuildGlobe does not wait for the map: it shows a single pixel of ocean and starts ShowMap,
 * which has PaintMap run on a worker and then swaps the texture. A map pixel becomes a direction,
 * then a height, then a colour, out of noise and the two sites.
 */
#include "content/worlds/menu/globe.h"

#include "content/worlds/scenery/noise.h"
#include "content/worlds/scenery/scenery.h"
#include "engine/base/run.h"
#include "engine/base/workers.h"

namespace oncoming {
namespace {

constexpr Color kAir = Color::Hex(0x58A8FF);
constexpr Color kOcean = Color::Hex(0x0E3468);
constexpr Size2 kMapSize{1152, 576};
constexpr int kSides = 72;

// The map's y runs from the south pole to the north, and its x once round from +x by way of +z:
// (0.25, 0.5) gives +z.
Vec3 DirectionAt(Vec2 uv) {
    const float latitude = (uv.y - 0.5f) * kPi;
    const float longitude = uv.x * 2 * kPi;
    return {std::cos(latitude) * std::cos(longitude), std::sin(latitude), std::cos(latitude) * std::sin(longitude)};
}

float Near(Vec3 direction, Vec3 site, float reach) { return SmoothStep(reach, 0, glm::distance(direction, site)); }

/// Above 0 on land. The coast's site is an island in a bay, and the desert's lies deep inland.
float Elevation(Vec3 way, Vec3 coast, Vec3 desert) {
    // At the coast's site the wild land counts for 0.55 and is raised by 0.62 - 0.34 = 0.28.
    // Between distances of 0.27 and 0.5 only the lowering is left, which makes the water round the
    // island.
    const float wild = Noise(way * 1.7f + 11.0f, 6) * 0.8f - 0.06f;
    const float bay = Near(way, coast, 0.5f);
    return wild * (1 - 0.45f * bay) - 0.34f * bay + 0.62f * Near(way, coast, 0.27f) + 0.7f * Near(way, desert, 0.62f);
}

Color SurfaceColor(Vec3 way, Vec3 coast, Vec3 desert) {
    const float height = Elevation(way, coast, desert);
    // Cubed, so that only water near the shore turns pale: halfway up from -0.22 it is just an
    // eighth.
    Color color = Lerp(kOcean, Color::Hex(0x2C9CB8), std::pow(InverseLerp(-0.22f, 0, height), 3.0f));
    float rough = 0;
    if (height > -0.01f) {
        rough = Noise(way * 16.0f, 3);
        const float dryness =
            Near(way, desert, 0.62f) * 1.5f + 0.25f * rough + 0.35f * SmoothStep(0.45f, 0.1f, std::abs(way.y));
        Color land = Lerp(Color::Hex(0x34783C), Color::Hex(0x8CA450), height * 1.5f + 0.3f * rough);
        land = Lerp(land, Lerp(Color::Hex(0xE4B870), Color::Hex(0xB86C3C), 0.25f + rough * 0.6f),
                    SmoothStep(0.35f, 0.8f, dryness));
        color = Lerp(color, Shaded(land, 1 + 0.07f * rough), SmoothStep(-0.01f, 0.01f, height));
    }
    color = Lerp(color, Color::Hex(0xE8F0F8), SmoothStep(0.9f, 0.93f, std::abs(way.y) + 0.1f * height + 0.02f * rough));
    const float clearing = Near(way, coast, 0.35f) + Near(way, desert, 0.5f);
    // Clouds come last and so cover the ice too; `clearing` thins them over both sites.
    return Lerp(color, kWhite, 0.8f * SmoothStep(0.25f, 0.95f, Noise(way * Vec3(3, 7, 3) + height, 4) - clearing));
}

Picture PaintMap() {
    return Picture::Generate(kMapSize, [coast = kGlobeSites[0].Position(), desert = kGlobeSites[1].Position()](
                                           Vec2 uv) { return SurfaceColor(DirectionAt(uv), coast, desert); });
}

/// Painted once a run; the globe is all ocean until then.
Task<> ShowMap(Object&, MaterialPtr material) {
    static PerRun<TexturePtr, RunLevel::Engine> map;
    if (!map) map = MakeTexture(co_await RunOnWorker(PaintMap), {.readable = false});
    material->SetMainTexture(map);
}

}  // namespace

void BuildGlobe(Object& object) {
    MeshData ball = MeshBuilder().Ellipsoid({}, Vec3(1), kSides).Take();
    const auto surface = std::make_shared<Material>("globe", kAir);
    surface->SetMainTexture(MakeTexture(Picture({1, 1}, kOcean)));
    AddMesh(object, "Surface", MakeMesh(ball), surface);
    ShowMap(object, surface);

    // Only after the surface has its mesh, as both use the same data.
    ball.Flip();
    const auto air = std::make_shared<Material>("globe", kAir);
    air->EnableKeyword("_AIR");
    air->blend = Blend::Alpha;
    AddMesh(object, "Air", MakeMesh(std::move(ball)), air).GetObject().SetLocalScale(Vec3(1.12f));
}

}  // namespace oncoming
