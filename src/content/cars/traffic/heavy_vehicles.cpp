/*
 * Models the large traffic in code, from side views extruded across a width and from boxes laid on
 * them. Each model is a chain of calls on one `Coachwork`, which sorts the shapes into five
 * meshes: tintable paint, trim, stop lamps, and left and right blinkers. A shape without a finish
 * goes to the paint; one with a finish goes to the trim in its own colour. Axles also record the
 * hubs, and `Take` ends the chain by handing over the meshes, hubs and bounds.
 */
#include "content/cars/traffic/heavy_vehicles.h"

#include "engine/render/mesh_builder.h"

namespace oncoming {
namespace {

struct Finish {
    Color color;
    float smoothness;
    float glow = 0;
};

constexpr Finish kGlass{Color::Hex(0x141C26), 0.95f};
constexpr Finish kPlastic{Color::Hex(0x1D1F23), 0.25f};
constexpr Finish kSteel{Color::Hex(0x9AA0A8), 0.6f};
constexpr Finish kCanvas{Color::Hex(0xE4E2DC), 0.2f};
constexpr Finish kPlate{Color::Hex(0xF0EEE4), 0.3f};
constexpr Finish kHeadLamp{Color::Hex(0xFFF3D8), 0.8f, 2.5f};
constexpr Finish kTailLamp{Color::Hex(0xB5120C), 0.8f, 0.8f};
constexpr Finish kStopLamp{Color::Hex(0xFF2414), 0.8f, 4};
constexpr Finish kAmberLamp{Color::Hex(0xFF9A14), 0.8f, 4};

/// Metres by which a detail stands off the panel that it is on.
constexpr float kProud = 0.02f;
constexpr float kChamfer = 0.09f;
constexpr Vec2 kLamp{0.3f, 0.16f};

// Sets the finish for whatever is drawn next on that mesh. The trim mesh is shared by many
// finishes, so each shape drawn on it passes through here first.
MeshBuilder& With(MeshBuilder& mesh, const Finish& finish) {
    return mesh.Paint(finish.color).Surface(finish.smoothness, finish.glow);
}

/// Builds a vehicle that is the same on both sides. Points of its side view are (z, y).
class Coachwork {
public:
    explicit Coachwork(float width) : half_(width / 2) {}

    /// A convex side view, clockwise with the nose to the right, drawn across the width with softened edges.
    Coachwork& Shell(const std::vector<Vec2>& outline, std::optional<Finish> finish = {}) {
        // The mean of the corners decides which way is inwards for each of them. In the van's
        // lower shell it is near (0.76, 0.85), so with an inset of 0.09 the corner (-2.5, 0.3)
        // moves to (-2.41, 0.39).
        Vec2 centre;
        for (const Vec2 point : outline) centre += point / static_cast<float>(outline.size());
        const auto ring = [&](float x, float inset) {
            MeshBuilder::Points points;
            for (const Vec2 point : outline) {
                const Vec2 drawnIn = point - glm::sign(point - centre) * inset;
                points.emplace_back(x, drawnIn.y, drawnIn.x);
            }
            return points;
        };
        // Four rings from right to left: the outer two are drawn in by the chamfer and the inner
        // two have full size, which bevels the edges.
        std::vector rows{ring(half_, kChamfer), ring(half_ - kChamfer, 0), ring(kChamfer - half_, 0),
                         ring(-half_, kChamfer)};
        MeshBuilder& mesh = finish ? With(trim_, *finish) : paint_;
        // The left end is reversed so that it faces outwards too.
        mesh.Polygon(rows.front()).Polygon({rows.back().rbegin(), rows.back().rend()});
        // Repeating the first point closes each ring for the loft. It comes after the end faces,
        // which take the outline without a repeated point.
        for (MeshBuilder::Points& row : rows) row.push_back(row.front());
        mesh.Loft(rows, 25);
        return *this;
    }

    /// A flat shape on each flank, clockwise like a shell.
    Coachwork& Flank(const std::vector<Vec2>& outline, std::optional<Finish> finish) {
        MeshBuilder::Points right;
        MeshBuilder::Points left;
        for (const Vec2 point : outline) {
            right.emplace_back(half_ + kProud, point.y, point.x);
            // Inserting at the front reverses the order, as the mirrored side needs in order to
            // face outwards.
            left.emplace(left.begin(), -half_ - kProud, point.y, point.x);
        }
        (finish ? With(trim_, *finish) : paint_).Polygon(right).Polygon(left);
        return *this;
    }

    Coachwork& Flank(Vec2 min, Vec2 max, std::optional<Finish> finish) {
        // These corners run clockwise when z points to the right, provided that `min` is the lower
        // rear corner.
        return Flank({min, {min.x, max.y}, max, {max.x, min.y}}, finish);
    }

    /// A plate across the middle, that runs from one point of the side view to another.
    Coachwork& Across(Vec2 from, Vec2 to, float width, const Finish& finish) {
        const Vec2 middle = (from + to) / 2.0f;
        // The angle is measured from upright, so a vertical plate gets 0. The van's windscreen
        // goes 0.64 back while it rises 0.67, which makes about -44 degrees and a length of 0.93.
        const Quat lean = Euler(std::atan2(to.x - from.x, to.y - from.y) * kRadToDeg, 0, 0);
        With(trim_, finish).Box({0, middle.y, middle.x}, {width, glm::distance(from, to), 2 * kProud}, lean);
        return *this;
    }

    // Takes (x, y, z), unlike the outlines and end points, which are (z, y).
    Coachwork& Block(Vec3 centre, Vec3 size, const Finish& finish) {
        With(trim_, finish).Box(centre, size);
        return *this;
    }

    Coachwork& Pair(Vec3 right, Vec3 size, const Finish& finish) {
        return Block(right, size, finish).Block({-right.x, right.y, right.z}, size, finish);
    }

    /// With a dark arch behind each wheel.
    Coachwork& Axle(float z, float radius) {
        std::vector<Vec2> arch;
        // Six points from just below the hub at the rear, over the top, to the same height in
        // front: clockwise, as `Flank` expects. The arch is 1.22 times as large as the wheel, so a
        // dark rim shows round it.
        for (int degrees = -20; degrees <= 200; degrees += 44) {
            const float angle = static_cast<float>(degrees) * kDegToRad;
            arch.push_back(Vec2(z, radius) + Vec2(-std::cos(angle), std::sin(angle)) * radius * 1.22f);
        }
        // The wheel of `MakeTrafficWheel` reaches about a third of its radius to each side. Taking
        // that off puts the tyre's outer face 0.06 beyond the panel, clear of the arch at 0.02.
        // For the lorry the hub lies at 1.2 + 0.06 - 0.167 = 1.093.
        for (const float side : {-1.0f, 1.0f}) hubs_.emplace_back(side * (half_ + 3 * kProud - radius / 3), radius, z);
        return Flank(arch, kPlastic);
    }

    /// Lamps, bumper and plate, at that point of the side view.
    Coachwork& Nose(Vec2 at) { return End(at, kHeadLamp); }
    // The stop lamp shares its centre with the tail lamp but is 1.15 times as large and deeper,
    // 0.12 against 0.08, so it covers the unlit lamp when it is shown.
    Coachwork& Tail(Vec2 at) {
        for (const float side : {-1.0f, 1.0f})
            With(stop_, kStopLamp).Box(LampAt(at, side), Vec3(kLamp * 1.15f, 6 * kProud));
        return End(at, kTailLamp);
    }

    // Call it last: the bounds are read from the paint and trim before the builders give up their
    // data.
    [[nodiscard]] TrafficBody Take() {
        const Bounds painted = paint_.Data().GetBounds();
        Bounds bounds = trim_.Data().GetBounds().Including(painted.min).Including(painted.max);
        // The width is that of the panels, so mirrors and other details that stick out do not
        // widen the bounds.
        bounds.min.x = -half_;
        bounds.max.x = half_;
        return {MakeMesh(paint_.Take()),
                MakeMesh(trim_.Take()),
                MakeMesh(stop_.Take()),
                MakeMesh(left_.Take()),
                MakeMesh(right_.Take()),
                hubs_,
                bounds};
    }

private:
    [[nodiscard]] Vec3 LampAt(Vec2 at, float side) const {
        // For the van this is 0.975 - 0.09 - 0.18 = 0.705, which keeps even the larger stop lamp
        // inside the bevelled edge.
        return {side * (half_ - kChamfer - kLamp.x * 0.6f), at.y, at.x};
    }

    // Both ends add to the same two blinker meshes, so the front and rear lamps of one side light
    // together. A blinker sits directly on top of its lamp, one lamp height up.
    Coachwork& End(Vec2 at, const Finish& lamp) {
        const Vec3 size{kLamp, 4 * kProud};
        With(left_, kAmberLamp).Box(LampAt(at, -1) + kUp * kLamp.y, size);
        With(right_, kAmberLamp).Box(LampAt(at, 1) + kUp * kLamp.y, size);
        const Vec3 bumper{0, at.y - 0.34f, at.x};
        return Pair(LampAt(at, 1), size, lamp)
            .Block(bumper, {2 * half_ - kProud, 0.26f, 0.2f}, kPlastic)
            .Block(bumper, {0.5f, 0.12f, 0.22f}, kPlate);
    }

    float half_;
    MeshBuilder paint_, trim_, stop_, left_, right_;
    std::vector<Vec3> hubs_;
};

/// A box body on its frame between two z, with a painted stripe and rear doors.
Coachwork& CargoBox(Coachwork& work, float rear, float front) {
    const float middle = (rear + front) / 2;
    return work.Shell({{rear, 1.1f}, {rear, 3.5f}, {front, 3.5f}, {front, 1.1f}}, kCanvas)
        .Flank({{rear + 0.1f, 1.3f}, {rear + 0.1f, 1.7f}, {front - 0.1f, 2.7f}, {front - 0.1f, 1.3f}}, std::nullopt)
        .Block({0, 0.85f, middle}, {2.1f, 0.5f, front - rear - 0.1f}, kPlastic)
        .Across({rear, 1.2f}, {rear, 3.4f}, 0.04f, kPlastic)
        .Pair({0.45f, 2.3f, rear}, {0.05f, 2.2f, 0.1f}, kSteel)
        .Pair({1.05f, 3.35f, rear}, {0.12f, 0.07f, 0.06f}, kTailLamp)
        .Tail({rear, 0.95f});
}

}  // namespace

TrafficBody MakeVan() {
    // The van needs two shells, since a side view with a bonnet is not convex. They overlap
    // between 1.1 and 1.3 so that no gap shows.
    return Coachwork(1.95f)
        .Shell({{-2.5f, 0.3f}, {-2.5f, 1.3f}, {2.1f, 1.3f}, {2.44f, 1.08f}, {2.5f, 0.8f}, {2.5f, 0.3f}})
        .Shell({{-2.5f, 1.1f}, {-2.5f, 2.05f}, {-2.35f, 2.2f}, {0.75f, 2.2f}, {1.15f, 2.05f}, {2.05f, 1.1f}})
        .Across({1.83f, 1.34f}, {1.19f, 2.01f}, 1.66f, kGlass)
        .Flank({{0.35f, 1.33f}, {0.35f, 1.95f}, {1.02f, 1.95f}, {1.6f, 1.33f}}, kGlass)
        .Flank({-1.1f, 0.62f}, {1.1f, 0.74f}, kPlastic)
        .Pair({0.42f, 1.68f, -2.5f}, {0.72f, 0.5f, 0.04f}, kGlass)
        .Across({-2.5f, 0.6f}, {-2.5f, 2.05f}, 0.025f, kPlastic)
        .Across({2.5f, 0.62f}, {2.46f, 0.98f}, 0.95f, kPlastic)
        .Pair({1.08f, 1.45f, 1.45f}, {0.16f, 0.24f, 0.08f}, kPlastic)
        .Axle(1.6f, 0.35f)
        .Axle(-1.5f, 0.35f)
        .Nose({2.48f, 0.84f})
        .Tail({-2.5f, 0.84f})
        .Take();
}

TrafficBody MakeLorry() {
    Coachwork work(2.4f);
    return CargoBox(work, -3.6f, 1.5f)
        .Shell({{1.65f, 0.45f}, {1.65f, 3.3f}, {2.3f, 3.25f}, {3.35f, 2.75f}, {3.6f, 1.7f}, {3.6f, 0.45f}})
        .Across({3.58f, 1.8f}, {3.38f, 2.64f}, 2.1f, kGlass)
        .Flank({{2.4f, 1.8f}, {2.4f, 2.6f}, {3.2f, 2.6f}, {3.4f, 1.8f}}, kGlass)
        .Across({3.6f, 0.8f}, {3.6f, 1.55f}, 1.35f, kPlastic)
        .Across({3.61f, 1.12f}, {3.61f, 1.2f}, 1.35f, kSteel)
        .Pair({1.38f, 2.2f, 3.3f}, {0.18f, 0.45f, 0.1f}, kPlastic)
        .Pair({1, 0.7f, 0.4f}, {0.36f, 0.5f, 1.4f}, kSteel)
        .Axle(2.6f, 0.5f)
        .Axle(-1.9f, 0.5f)
        .Nose({3.6f, 0.95f})
        .Take();
}

TrafficBody MakeTrailer() {
    Coachwork work(2.4f);
    // The lorry ends at z = -3.6 and this box begins at -4.5. The drawbar, from -4.55 to -3.65,
    // fills the space between them.
    return CargoBox(work, -9.6f, -4.5f)
        .Block({0, 0.7f, -4.1f}, {0.15f, 0.12f, 0.9f}, kPlastic)
        .Axle(-6.5f, 0.5f)
        .Axle(-7.7f, 0.5f)
        .Take();
}

TrafficBody MakeCoach() {
    Coachwork work(2.5f);
    for (int window = 0; window < 7; ++window) {
        // Windows are 1.35 long at a pitch of 1.43, which leaves pillars of 0.08. The last one
        // ends at 5.03, short of the nose at 5.4.
        const float rear = -4.9f + 1.43f * static_cast<float>(window);
        work.Flank({rear, 1.75f}, {rear + 1.35f, 2.8f}, kGlass);
    }
    return work
        .Shell({{-5.4f, 0.35f},
                {-5.4f, 2.95f},
                {-5.15f, 3.15f},
                {4.85f, 3.15f},
                {5.2f, 2.95f},
                {5.4f, 1.35f},
                {5.4f, 0.35f}})
        .Across({5.39f, 1.42f}, {5.24f, 2.65f}, 2.22f, kGlass)
        .Across({5.23f, 2.72f}, {5.21f, 2.88f}, 1.3f, {kAmberLamp.color, 0.5f, 1})
        .Across({-5.4f, 2}, {-5.4f, 2.8f}, 2, kGlass)
        .Across({-5.4f, 0.85f}, {-5.4f, 1.5f}, 1.3f, kPlastic)
        .Flank({-5.3f, 1.38f}, {5.25f, 1.56f}, kCanvas)
        .Block({0, 3.24f, -0.5f}, {1.6f, 0.2f, 3}, kCanvas)
        .Pair({1.4f, 2.3f, 5.3f}, {0.16f, 0.42f, 0.1f}, kPlastic)
        .Axle(3.3f, 0.5f)
        .Axle(-2.9f, 0.5f)
        .Nose({5.4f, 0.88f})
        .Tail({-5.4f, 0.95f})
        .Take();
}

}  // namespace oncoming
