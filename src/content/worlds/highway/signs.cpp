/*
 * Marks bends and gives each direction of traffic one sign a stretch, gathered into two meshes
 * because the printed faces need another material than the steel. Site works out a sign's place
 * and kind from the stretch and the direction alone. HidesHoarding can therefore find a hoarding
 * without any list, and agrees with AddSignsOfStretch as long as both go through Site.
 */
#include "content/worlds/highway/signs.h"

#include "content/worlds/scenery/posters.h"

namespace oncoming {
namespace {

constexpr float kSignOffset = Road::kHalfWidth + 1.3f;
constexpr float kHoardingOffset = 17;
constexpr Color kPole = Color::Hex(0x8A9096);
/// Degrees of turn in a hundred metres, from which a bend is marked.
constexpr float kMarkedBend = 9;

/// Poles and boards; everything faces -z in the frame given.
struct SignWorks {
    MeshBuilder frames;
    MeshBuilder faces;

    void Pole(float x, float height, float radius) {
        frames.Paint(kPole).Tube({{x, -1.5f, radius + 0.06f}, {x, height, radius + 0.06f}}, radius, 4);
    }

    void Board(Poster poster, Vec3 center, float width) {
        AddPoster(faces, poster, center, width);
        frames.Paint(Shaded(kPole, 0.8f)).Add(PosterBack(poster, center, width));
    }

    void In(const Mat4& frame) {
        // Comes before any pole or board: both builders need the same frame, or the faces part
        // from their backs.
        frames.Place(frame);
        faces.Place(frame);
    }

    void OnPole(const Mat4& frame, Poster poster, float width, float height) {
        In(frame);
        Pole(0, height, 0.06f);
        Board(poster, {0, height, 0}, width);
    }

    void Hoarding(const Mat4& frame, Poster poster) {
        In(frame);
        for (const float x : {-3.0f, 3.0f}) Pole(x, 6, 0.22f);
        frames.Paint(kPole).Box({0, 7, 0.2f}, {10.5f, 5.5f, 0.3f});
        AddPoster(faces, poster, {0, 7, 0}, 10);
    }

    void Overhead(const Mat4& frame) {
        In(frame);
        Pole(0, 8.4f, 0.24f);
        for (const float y : {7.0f, 8.1f}) frames.Beam({0, y, 0.3f}, {-9.5f, y, 0.3f}, Vec2(0.16f));
        Board(Poster::Directions, {-6.4f, 7.6f, 0}, 6);
    }
};

/// Each stretch has one sign for each direction, of kinds that take turns. `way` is 1 for traffic along the loop and
/// -1 against it.
struct Site {
    static constexpr int kKinds = 6;

    // Signs stand 130 metres into the stretch for traffic along the loop and 70 for traffic
    // against it. The shift by 3, half of kKinds, keeps both directions from having an overhead or
    // a hoarding at once: the stretch at 200 has turns 1 and 4, and only 1 is an overhead.
    Site(float stretchStart, float way)
        : along(stretchStart + 100 + 30 * way),
          turn(RoundToInt(stretchStart / Highway::kStretch) + (way > 0 ? 0 : 3)) {}

    [[nodiscard]] bool HasOverhead() const { return turn % kKinds == 1; }
    [[nodiscard]] bool HasHoarding() const { return turn % kKinds == 2; }

    float along;
    int turn;
};

void AddSignsOfStretch(SignWorks& works, const Terrain& terrain, float from, float way) {
    const Highway& highway = terrain.highway;
    const float yaw = way > 0 ? 0 : 180;
    for (float along = from; along < from + Highway::kStretch; along += 40) {
        // The turn from 50 metres before to 50 after, as the driver meets it; negative is to the
        // left in both directions. An even circle of the loop's length turns 360 * 100 / 7600,
        // about 4.7 degrees, and so stays unmarked. The marker goes on the outside of the bend.
        const float bend = SignedAngle(highway.Heading(along - 50 * way) * kForward,
                                       highway.Heading(along + 50 * way) * kForward, kUp);
        if (std::abs(bend) < kMarkedBend) continue;
        works.OnPole(highway.Frame(along - way * 0.2f, (bend < 0 ? way : -way) * kSignOffset, yaw),
                     bend < 0 ? Poster::BendLeft : Poster::BendRight, 1.1f, 1.9f);
    }

    const Site site(from, way);
    const Mat4 frame = highway.Frame(site.along, way * kSignOffset, yaw);
    if (site.HasOverhead()) {
        works.Overhead(frame);
    } else if (site.HasHoarding()) {
        works.Hoarding(terrain.Frame(site.along, way * kHoardingOffset, yaw + 14),
                       Advertisement(site.turn / Site::kKinds));
    } else {
        works.OnPole(frame, site.turn % 2 ? Poster::Warning : Poster::SpeedLimit, 1.3f, 3);
    }
}

}  // namespace

bool HidesHoarding(const GroundPoint& point) {
    const float way = point.offset > 0 ? 1 : -1;
    const Site site(point.along - Repeat(point.along, Highway::kStretch), way);
    // A spot at 500 metres and offset 20 lies in the stretch at 400, whose hoarding is at 530:
    // that is 30 ahead, and 20 is under 29, so a tree there hides it. The limits of -8 and 60 stay
    // inside the stretch, so no neighbour needs a look.
    const float ahead = (site.along - point.along) * way;
    return site.HasHoarding() && ahead > -8 && ahead < 60 && std::abs(point.offset) < kHoardingOffset + 12;
}

void AddSigns(Scenery& scenery, const Terrain& terrain, const std::function<bool(float)>& hasRoom) {
    const MaterialPtr posters = MakePosterMaterial(0.25f);
    for (const float from : Highway::Stretches()) {
        if (!hasRoom(from + Highway::kStretch / 2)) continue;
        SignWorks works;
        for (const float way : {1.0f, -1.0f}) AddSignsOfStretch(works, terrain, from, way);
        scenery.Add("SignFrames", works.frames.Take(), PlainMaterial(), ShadowedUpTo(480));
        scenery.Add("SignFaces", works.faces.Take(), posters, ShadowedUpTo(480));
    }
}

}  // namespace oncoming
