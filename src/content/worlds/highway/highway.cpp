/*
 * Makes a closed loop of road by adding waves to a circle, and tells where points, frames and
 * courses lie on it. The constructor leaves evenly spaced centre points, and later lookups of a
 * position read them through Center, which wraps round the loop, so distances below 0 or past the
 * end are allowed.
 */
#include "content/worlds/highway/highway.h"

namespace oncoming {
namespace {

constexpr float kSpacing = 2.5f;
constexpr int kDraftPoints = 8192;

/// Metres from the ends of a road.
constexpr float kGridPlace = 20;
constexpr float kStartGantryPlace = 42;
constexpr float kFinishPlace = 15;
constexpr float kRoomBehindStart = 30;
constexpr float kRoomToStop = 320;

float Sum(const std::vector<Wave>& waves, float turn) {
    float sum = 0;
    // A whole count brings the wave back to its start after a full turn, which is what closes the
    // loop.
    for (const Wave& wave : waves) sum += wave.size * std::sin(static_cast<float>(wave.count) * turn + wave.phase);
    return sum;
}

}  // namespace

Highway::Highway(const HighwayPlan& plan) {
    std::vector<Vec3> draft;
    std::vector<double> distances;
    for (int i = 0; i <= kDraftPoints; ++i) {
        const float turn = 2 * kPi * static_cast<float>(i) / kDraftPoints;
        draft.push_back(Vec3(std::cos(turn), 0, std::sin(turn)) * (kRadius + Sum(plan.bends, turn)));
        distances.push_back(i == 0 ? 0 : distances.back() + glm::distance(draft[i - 1], draft[i]));
    }
    // Stretches the draft so that the loop measures kLength in plan. Heights are added afterwards
    // and aren't scaled.
    const auto scale = static_cast<float>(kLength / distances.back());
    for (float along = 0; along < kLength; along += kSpacing) {
        const double wanted = along / scale;
        // The first distance is 0 and the wanted one stays below the last, so it falls between two
        // draft points and next - 1 is a valid index.
        const auto next = std::ranges::upper_bound(distances, wanted) - distances.begin();
        const auto share = static_cast<float>((wanted - distances[next - 1]) / (distances[next] - distances[next - 1]));
        const float height = plan.meanHeight + Sum(plan.crests, 2 * kPi * along / kLength);
        points_.push_back(Lerp(draft[next - 1], draft[next], share) * scale + kUp * height);
    }
}

// Up to 20 from the centre the offset is square to the road; by 260 it points away from the
// origin. Square lines alone would cross one another on the inside of a tight bend.
Vec3 Highway::At(float along, float offset) const {
    const Vec3 center = Center(along);
    const Vec3 fromOrigin = Vec3(center.x, 0, center.z) / kRadius;
    return center + Lerp(Heading(along) * kRight, fromOrigin, SmoothStep(20, 260, std::abs(offset))) * offset;
}

// Measured from 5 behind to 5 ahead and flattened, so that what stands in a frame is upright even
// on a slope.
Quat Highway::Heading(float along) const {
    return LookRotation(ProjectOnPlane(Center(along + 2 * kSpacing) - Center(along - 2 * kSpacing), kUp));
}

Mat4 Highway::Frame(float along, float offset, float yaw) const {
    return Compose(At(along, offset), Heading(along) * Euler(0, yaw, 0));
}

std::vector<Road> Highway::Roads() const {
    std::vector<Road> roads;
    for (const float root : {0.0f, kLength / 2}) {
        const float tail = root + kLength / 2;
        Road& road = roads.emplace_back(Road{.forward = CourseBetween(root, tail), .back = CourseBetween(tail, root)});
        for (float along = root; along <= tail; along += Road::kPointSpacing) road.centerLine.push_back(Spot(along, 1));
    }
    return roads;
}

float Highway::Nearness(float along, std::span<const float> places, float inner, float outer) {
    float nearness = 0;
    for (const float place : places) {
        // The shorter way round the loop: if kLength were 8000, 10 and 7990 would be 20 apart, not
        // 7980.
        const float gap = std::abs(Repeat(along - place + kLength / 2, kLength) - kLength / 2);
        nearness = std::max(nearness, SmoothStep(outer, inner, gap));
    }
    return nearness;
}

std::vector<float> Highway::Stretches() {
    std::vector<float> starts;
    for (float along = 0; along < kLength; along += kStretch) starts.push_back(along);
    return starts;
}

Vec3 Highway::Center(float along) const {
    const float place = Repeat(along, kLength) / kSpacing;
    const auto index = Truncate<std::size_t>(place);
    // At 6 along, place is 2.4, so the result is 0.4 of the way from point 2 to point 3. The
    // remainder joins the last point to the first.
    return Lerp(points_[index % points_.size()], points_[(index + 1) % points_.size()], place - std::floor(place));
}

// A way of -1 turns the view round and swaps the side, so a positive offset stays on the
// traveller's right. Unlike Heading, the view follows the slope.
RoadSpot Highway::Spot(float along, float way, float offset) const {
    return {At(along, offset * way), LookRotation(Center(along + way * kSpacing) - Center(along - way * kSpacing))};
}

// Distances count in the direction of travel. Going up from 0, the grid is at 20, the gantry at 42
// and the rear barrier at -30, facing backward; the opposite course counts down from its own
// start.
Course Highway::CourseBetween(float from, float to) const {
    const float way = to > from ? 1 : -1;
    return {.start = Spot(from + way * kGridPlace, way, Road::kHalfMedian + Road::kLaneWidth),
            .startGantry = Spot(from + way * kStartGantryPlace, way),
            .finish = Spot(to - way * kFinishPlace, way),
            .barriers = {Spot(from - way * kRoomBehindStart, -way), Spot(to + way * kRoomToStop, way)}};
}

}  // namespace oncoming
