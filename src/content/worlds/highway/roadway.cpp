/*
 * Builds the road by drawing profiles along the highway: asphalt, rails and colliders come out of
 * Sweep, and the posts are set one by one. AddRoadway gives each stretch its own asphalt and two
 * lengths of rail, so that they can be culled and simplified apart, while the colliders are made
 * once for the whole loop. Neighbouring pieces share their end positions, which closes the seams.
 */
#include "content/worlds/highway/roadway.h"

#include "content/worlds/scenery/asphalt.h"
#include "content/worlds/scenery/noise.h"

namespace oncoming {
namespace {

constexpr float kEdge = Road::kHalfWidth;
constexpr float kPostSpacing = 5;
constexpr float kReflectorSpacing = 25;
constexpr float kWallHeight = 12;
constexpr float kRailStretch = Highway::kStretch / 2;
constexpr Color kSteel = Color::Hex(0xC4C8CC);

MeshData Asphalt(const Highway& highway, float from, float to, float step) {
    const std::vector<Vec2> profile{{-kEdge - 1.4f, -0.5f}, {-kEdge - 0.2f, 0},   {-7.7f, 0}, {0, 0}, {7.7f, 0},
                                    {kEdge + 0.2f, 0},      {kEdge + 1.4f, -0.5f}};
    MeshData mesh = MeshBuilder().Surface(1).Loft(Sweep(highway, profile, from, to, step)).Take();
    for (std::size_t i = 0; i < mesh.uv.size(); ++i) {
        // Relies on x running from 0 to 1 in equal shares over the seven points, however far apart
        // they lie: 0.5 * 6 is point 3, the middle of the road. The coordinates then become
        // metres, across from the middle and along from the start of the stretch.
        const float across = profile[RoundToInt(mesh.uv[i].x * static_cast<float>(profile.size() - 1))].x;
        mesh.uv[i] = {across, (to - from) * mesh.uv[i].y};
        // Older and newer patches, and dust toward the edges.
        const Color patch = Shaded(kWhite, 0.86f + 0.06f * Noise(Plan(mesh.positions[i]) / 45.0f, 2));
        mesh.colors[i] = Lerp(patch, Color{1, 0.96f, 0.88f}, InverseLerp(7.7f, kEdge, std::abs(across)));
    }
    return mesh;
}

/// The face that a rail on the right shows to the road, from below to above.
MeshData Rails(const Highway& highway, float from, std::vector<Vec2> profile, float step) {
    MeshBuilder rails;
    rails.Paint(kSteel).Loft(Sweep(highway, profile, from, from + kRailStretch, step), 20);
    // Negating x alone would turn the face away from the road, so the order is reversed too.
    std::ranges::reverse(profile);
    for (Vec2& point : profile) point.x = -point.x;
    return rails.Loft(Sweep(highway, profile, from, from + kRailStretch, step), 20).Take();
}

MeshData Posts(const Highway& highway, float from) {
    MeshBuilder posts;
    for (float along = from; along < from + kRailStretch; along += kPostSpacing) {
        // The half turn on the left makes x point away from the road on both sides.
        for (const float side : {-1.0f, 1.0f}) {
            // Three faces are enough: nobody sees a post from behind the rail.
            posts.Place(highway.Frame(along, side * (kEdge + 0.2f), side < 0 ? 180 : 0)).Paint(Shaded(kSteel, 0.62f));
            const auto corner = [](float x, float z) { return MeshBuilder::Points{{x, 0.78f, z}, {x, -0.2f, z}}; };
            posts.Loft({corner(0.08f, 0.07f), corner(-0.08f, 0), corner(0.08f, -0.07f)}, 0);
            // Exact with whole metres: of posts at 0, 5 and so on to 95, those at 0, 25, 50 and 75
            // get a reflector.
            if (Repeat(along, kReflectorSpacing) > 0) continue;
            posts.Paint(kWhite).Lathe({{0.07f, 0.75f}, {0.07f, 1.15f}}, 3);
            posts.Paint(Color::Hex(0xF04020)).Surface(0, 0.5f).Lathe({{0.07f, 1.15f}, {0.06f, 1.35f}}, 3).Surface(0);
        }
    }
    return posts.Take();
}

void AddRails(Scenery& scenery, const Highway& highway, float from) {
    const MeshData ribbed =
        Rails(highway, from,
              {{kEdge + 0.09f, 0.42f}, {kEdge, 0.5f}, {kEdge + 0.08f, 0.6f}, {kEdge, 0.7f}, {kEdge + 0.1f, 0.8f}}, 10);
    const std::vector<Vec2> flat{{kEdge, 0.42f}, {kEdge + 0.05f, 0.8f}};
    scenery.Add("Rails", ribbed, PlainMaterial(),
                {{{70, SceneryMesh(Rails(highway, from, flat, 20))}, {520, nullptr}}});
    scenery.Add("Posts", Posts(highway, from), PlainMaterial(), ShadowedUpTo(110));

    MeshData shadow = Rails(highway, from, flat, 10);
    // Rails have only the side toward the road, so a flipped copy gives the shadow a face from
    // behind as well.
    MeshData back = shadow;
    back.Flip();
    shadow.Append(back);
    scenery.Add("RailShadows", shadow, PlainMaterial(), {.shadows = ShadowCasting::Only});
}

void AddColliders(Scenery& scenery, const Highway& highway) {
    const auto sweep = [&](const std::vector<Vec2>& profile) {
        return MeshBuilder().Loft(Sweep(highway, profile, 0, Highway::kLength, 5)).Take();
    };
    scenery.AddGround(sweep({{-kEdge - 2, 0}, {kEdge + 2, 0}}));
    // The left wall runs downward and the right one upward, which turns both toward the road, as
    // in Rails.
    scenery.AddWall(sweep({{-kEdge, kWallHeight}, {-kEdge, -1}}));
    scenery.AddWall(sweep({{kEdge, -1}, {kEdge, kWallHeight}}));
}

}  // namespace

void AddRoadway(Scenery& scenery, const Highway& highway, Color middleLine) {
    const MaterialPtr asphalt = MakeAsphalt(middleLine);
    for (const float from : Highway::Stretches()) {
        const float to = from + Highway::kStretch;
        scenery.Add("Asphalt", Asphalt(highway, from, to, 5), asphalt,
                    {{{90, SceneryMesh(Asphalt(highway, from, to, 20))}, {1500, nullptr}}});
        AddRails(scenery, highway, from);
        AddRails(scenery, highway, from + kRailStretch);
    }
    AddColliders(scenery, highway);
}

std::vector<MeshBuilder::Points> Sweep(const Highway& highway, const std::vector<Vec2>& profile, float from, float to,
                                       float step) {
    // The step is adjusted to fit whole pieces, so the last row lands on `to`: 200 metres at 20
    // make 10 pieces and 11 rows. A step longer than the range still gives one piece.
    const int pieces = std::max(RoundToInt((to - from) / step), 1);
    std::vector<MeshBuilder::Points> rows;
    for (int i = 0; i <= pieces; ++i) {
        const float along = from + (to - from) * static_cast<float>(i) / static_cast<float>(pieces);
        MeshBuilder::Points& row = rows.emplace_back();
        for (const Vec2 point : profile) row.push_back(highway.At(along, point.x) + kUp * point.y);
    }
    return rows;
}

}  // namespace oncoming
