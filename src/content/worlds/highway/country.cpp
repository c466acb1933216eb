/*
 * Turns the description of a country into a finished place. The terrain comes first, since the map
 * and the scenery jobs all read it. The map is then given to a worker, the scenery is prepared,
 * and the painted map is collected last.
 */
#include "content/worlds/highway/country.h"

#include "engine/base/workers.h"
#include "engine/render/painter.h"

namespace oncoming {
namespace {

constexpr float kMapHalfWidth = 1750;
constexpr int kMapPixels = 1280;

Picture PaintMap(const Terrain& terrain, const Terrain::Colors& colorAt) {
    constexpr float kStep = 40;
    constexpr float kBands[] = {-1200, -800, -560, -400, -280, -190, -120, -70, -30, 0, 30, 60, 100, 160, 260, 420};
    Painter painter(Size2(kMapPixels), Vec2(2 * kMapHalfWidth));
    // The colour at the outermost band fills what the bands don't reach. The origin then moves to
    // the middle and the second axis is turned over, so that it points up the map.
    painter.Wash(colorAt(terrain.At(0, std::end(kBands)[-1]))).Translate(Vec2(kMapHalfWidth)).Scale({1, -1});
    const auto at = [&](float along, float offset) { return Plan(terrain.highway.At(along, offset)); };
    std::vector<Vec2> road;
    for (float along = 0; along < Highway::kLength; along += kStep) {
        road.push_back(at(along, 0));
        // Sixteen edges make fifteen bands, narrow beside the road and wider farther out.
        for (std::size_t i = 1; i < std::size(kBands); ++i) {
            // Each cell overlaps the next, so that no seam shows.
            const float ahead = along + kStep * 1.2f;
            const float inner = kBands[i - 1];
            const float outer = kBands[i] + 6;
            painter.Polygon({at(along, inner), at(ahead, inner), at(ahead, outer), at(along, outer)});
            painter.Fill(Ink::Linear(at(along, inner), at(along, outer),
                                     {{0, colorAt(terrain.At(along, inner))}, {1, colorAt(terrain.At(along, outer))}}));
        }
    }
    // The wide dark stroke goes first, which leaves a rim of 7 on either side of the light one.
    painter.Polygon(road).Stroke(Color::Hex(0x101418), 38).Polygon(road).Stroke(Color::Hex(0xE4E8EC), 24);
    return painter.ToPicture();
}

}  // namespace

Task<Place> PrepareCountry(Country country) {
    const auto terrain = co_await RunOnWorker(
        [plan = country.highway, relief = country.relief] { return std::make_shared<const Terrain>(plan, relief); });
    // The map and each job hold a share of the terrain, so it lives until the last of them is done
    // with it.
    Task<Picture> map = RunOnWorker([terrain, colorAt = country.mapColor] { return PaintMap(*terrain, colorAt); });
    std::vector<Scenery::Job> jobs;
    for (const Country::Job& job : country.jobs)
        jobs.push_back([job, terrain](Scenery& scenery) { job(scenery, *terrain); });

    Place place{.roads = terrain->highway.Roads(),
                .mapArea = {{-kMapHalfWidth, 0, -kMapHalfWidth}, {kMapHalfWidth, 1, kMapHalfWidth}}};
    place.build = co_await Scenery::Prepare(std::move(jobs));
    place.map = MakeTexture(co_await map, {.readable = false});
    co_return place;
}

}  // namespace oncoming
