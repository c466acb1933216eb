/*
 * Lays a tinted, softly mottled sheet of water over the low parts of the terrain, coloured by the
 * depth of the bed at each point.
 */
#include "content/worlds/coast/sea.h"

#include "content/worlds/scenery/noise.h"

namespace oncoming {

void AddSea(Scenery& scenery, const Terrain& terrain) {
    Picture waves = Picture::Generate(Size2(256), [](Vec2 uv) {
        const auto field = [uv](int layer) { return 0.5f + 0.3f * TilingNoise(uv, Size2(16), 3, layer); };
        return Color{field(3), field(4), field(5)};
    });
    const auto water = std::make_shared<Material>("sea");
    water->SetMainTexture(MakeTexture(std::move(waves), kTiledSceneryTexture));

    const auto color = [](const GroundPoint& bed) {
        const float depth = -bed.position.y;
        return Lerp(Color::Hex(0x38C0B4), Color::Hex(0x0C5484), depth / 8).WithAlpha(InverseLerp(3, -0.6f, depth));
    };
    // Beds up to half a metre above the water count too, so the sheet runs on under the shore
    // instead of stopping short of it.
    terrain.AddSurface(
        scenery, "Sea", water, color, [](const GroundPoint& bed) { return bed.position.y < 0.5f; }, 0.0f);
}

}  // namespace oncoming
