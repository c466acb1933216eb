/*
 * Builds a cactus from a lathed trunk and bent tubes for arms, then recolours the finished mesh in
 * stripes.
 */
#include "content/worlds/desert/cactus.h"

#include "content/worlds/scenery/scenery.h"

namespace oncoming {

MeshData MakeCactus(int arms, int sides) {
    // The bearing of each arm, and the heights at which it begins and ends.
    constexpr std::array<Vec3, 3> kArms{{{0, 2.2f, 4.7f}, {170, 3, 5.2f}, {265, 1.8f, 3.6f}}};
    MeshBuilder builder;
    builder.Lathe({{0.3f, -0.5f}, {0.4f, 3}, {0.33f, 5.8f}, {0, 6.15f}}, sides, 180);
    // The number of arms has to be 0 to 3, as first() may not reach past the table.
    for (const Vec3 arm : std::span(kArms).first(static_cast<std::size_t>(arms))) {
        const Mat4 turn = Compose({}, Euler(0, arm.x, 0));
        builder.Place(turn).Tube(
            {{0.1f, arm.y, 0}, {0.85f, arm.y + 0.12f, 0}, {1.2f, arm.y + 0.65f, 0}, {1.2f, arm.z, 0}}, 0.26f, sides);
        builder.Place(turn * Compose({1.2f, arm.z - 0.03f, 0})).Lathe({{0.26f, 0}, {0, 0.28f}}, sides, 180);
    }
    MeshData cactus = builder.Take();
    // The horizontal texture coordinate tells which rib a vertex is on: with 10 sides, 0.3 gives
    // column 3, which is odd and so a dark groove. An even number of sides lets the stripes match
    // where the mesh closes.
    for (std::size_t i = 0; i < cactus.uv.size(); ++i) {
        const bool groove = RoundToInt(cactus.uv[i].x * static_cast<float>(sides)) % 2;
        cactus.colors[i] = Color::Hex(groove ? 0x3C5A30 : 0x66864A);
    }
    return cactus;
}

}  // namespace oncoming
