/*
 * Scatters plants and other things over the land by chance. Sow builds one mesh a stretch from the
 * seeds that take root there, while Strew hands back placements for the whole loop. Both seed
 * their generator with the number of seeds, so that the same input gives the same layout, and the
 * order of the draws is part of it.
 */
#include "content/worlds/highway/undergrowth.h"

#include "content/worlds/scenery/noise.h"
#include "engine/base/random.h"

namespace oncoming {
namespace {

/// The share of its height by which a plant is sunk, so that it does not float on a slope.
constexpr float kRootShare = 0.05f;

/// More often near the road, where it is seen best.
float PickOffset(RandomSource& random, Vec2 offsets) {
    const float side = random.Chance(0.5f) ? 1 : -1;
    // The power pulls toward the near end: a draw of 0.5 becomes 0.35, so offsets of 20 to 100
    // give 48 metres and not 60.
    return side * Lerp(offsets.x, offsets.y, std::pow(random.Value(), 1.5f));
}

}  // namespace

void Sow(Scenery& scenery, const Terrain& terrain, const MaterialPtr& material, const Planting& planting) {
    RandomSource random(static_cast<std::uint64_t>(planting.seeds));
    for (const float from : Highway::Stretches()) {
        std::vector<GroundPoint> spots;
        for (int i = 0; i < planting.seeds; ++i) {
            const float along = from + random.Value() * Highway::kStretch;
            const GroundPoint spot = terrain.At(along, PickOffset(random, planting.offsets));
            if (random.Chance(planting.fertility(spot))) spots.push_back(spot);
        }
        // Those by the road hide the others, and so are drawn first.
        std::ranges::sort(spots, {}, [](const GroundPoint& spot) { return std::abs(spot.offset); });
        MeshData cards;
        for (const GroundPoint& spot : spots) {
            const float height = random.Range(planting.heights.x, planting.heights.y);
            // Noise makes patches of dry and fresh plants, and the random part sets neighbours
            // apart.
            const float dryness = 0.5f + 0.5f * Noise(Plan(spot.position) / 70.0f) + random.Range(-0.3f, 0.3f);
            const Color tint = planting.tint * Lerp(Color{0.72f, 0.84f, 0.8f}, Color{1, 0.97f, 0.84f}, dryness);
            AddPlant(cards, random.Pick(planting.plants), spot.position - kUp * height * kRootShare, height, tint);
        }
        scenery.Add("Plants", std::move(cards), material, {{{planting.reach, nullptr}}, planting.shadows});
    }
}

std::vector<Placement> Strew(const Terrain& terrain, int seeds, Vec2 offsets, Vec2 sizes, Color tint,
                             const Terrain::Filter& suits) {
    RandomSource random(static_cast<std::uint64_t>(seeds));
    std::vector<Placement> placements;
    for (int i = 0; i < seeds; ++i) {
        const float along = random.Value() * Highway::kLength;
        const GroundPoint spot = terrain.At(along, PickOffset(random, offsets));
        const Quat turn = Euler(0, random.Range(0.0f, 360.0f), 0);
        const float size = Lerp(sizes.x, sizes.y, std::pow(random.Value(), 2.0f));
        // A refused seed is not replaced, so fewer than `seeds` may come back. It has used its
        // draws for place, turn and size but takes none for shade, so a change in `suits` shifts
        // what later seeds get.
        if (!suits(spot)) continue;
        placements.push_back({Compose(spot.position, turn, Vec3(size)), Shaded(tint, random.Range(0.82f, 1.0f))});
    }
    return placements;
}

}  // namespace oncoming
