/*
 * Describes a car body as smooth surfaces computed from a few design numbers. The constructor
 * traces the plan from nose to tail and stores it as evenly spaced outline points; Wall looks a
 * distance up there and lets WallPoint shape the side at a given height. DeckHeight gives the top
 * of bonnet and boot, and RoofRail the line from which Roof and Cabin build the rest. Lengths are
 * in metres, z points forward from between the axles, and just half of the symmetrical body is
 * computed.
 */
#include "content/cars/model/body_shape.h"

namespace oncoming {
namespace {

constexpr int kOutlineCells = 400;
/// As shares of the wall's height.
constexpr float kWidestAt = 0.5f;
constexpr float kCreaseAt = 0.76f;
constexpr float kCreaseWidth = 0.05f;
/// The width of the roof rail, from above and from the side.
constexpr Vec2 kRail{0.045f, 0.048f};

float Square(float x) { return x * x; }

/// The lesser of the two, rounded off over about `radius`.
float SoftMin(float a, float b, float radius) {
    // Where the two differ by `radius` or more this is the plain minimum. Where they are equal it
    // lies a quarter of the radius lower: 1 and 1 with 0.04 give 0.99.
    return std::min(a, b) - Square(std::max(radius - std::abs(a - b), 0.0f)) / (4 * radius);
}

/// 1 at 0, falling smoothly to 0 at `reach`.
float Bump(float offset, float reach) { return Square(1 - Square(Clamp01(std::abs(offset) / reach))); }

/// From the middle of the nose to the middle of the tail, with a quarter of a superellipse at each end.
std::vector<Vec2> TracePlan(const BodyShape& body) {
    const float round = body.design.roundness;
    // A power of 7 makes nearly square corners and one of 3 soft ones. The points come from sine
    // and cosine, so the curve needs 2 divided by that power.
    const float exponent = 2 / Lerp(7.0f, 3.0f, round);
    // The rounded ends may not reach past the axles.
    const float noseDepth = std::min(Lerp(0.32f, 0.85f, round), body.design.frontOverhang);
    const float tailDepth = std::min(Lerp(0.25f, 0.6f, round), body.rearAxle - body.tail);
    const auto corner = [&](float degrees) {
        return glm::pow(glm::abs(Vec2(std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad))), Vec2(exponent));
    };

    std::vector<Vec2> plan;
    for (const float angle : Steps(0, 90, 180)) {
        plan.emplace_back(corner(angle).x, body.nose - noseDepth * (1 - corner(angle).y));
    }
    // Starts and stops 2 cm short of the corners, so that no point is doubled and z keeps falling
    // along the plan. DistanceAt searches by that order. Until the scaling below, x is a share of
    // the half width.
    for (const float z : Steps(plan.back().y - 0.02f, body.tail + tailDepth + 0.02f, 60)) plan.emplace_back(1, z);
    for (const float angle : Steps(90, 0, 180)) {
        plan.emplace_back(corner(angle).x, body.tail + tailDepth * (1 - corner(angle).y));
    }
    // The body narrows by 3% towards both ends.
    for (Vec2& point : plan) point.x *= body.halfWidth * (1 - 0.03f * Square(point.y / (body.design.size.z / 2)));
    return plan;
}

}  // namespace

BodyShape::BodyShape(const CarDesign& carDesign, float cells) : design(carDesign), fineness(cells) {
    // The outline does not exist yet. TracePlan, WallPoint and DeckHeight run before it is
    // complete, so they must not use OutlineAt or anything built on it.
    const std::vector<Vec2> plan = TracePlan(*this);
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < plan.size(); ++i)
        distances.push_back(distances.back() + glm::distance(plan[i - 1], plan[i]));
    girth_ = distances.back();

    for (std::size_t next = 1; const float distance : Steps(0, girth_, kOutlineCells)) {
        while (next + 1 < plan.size() && distances[next] < distance) ++next;
        const Vec2 point =
            Lerp(plan[next - 1], plan[next], InverseLerp(distances[next - 1], distances[next], distance));
        // The deck's height depends on where the wall's edge lies, and the wall is shaped by its
        // height. Passing the same value twice breaks the circle: with height equal to top, x and
        // z come out the same whatever that value is.
        const Vec3 edge = WallPoint(point, 1, 1);
        outline_.push_back({point, DeckHeight(edge.x, edge.z)});
    }
}

BodyShape::OutlinePoint BodyShape::OutlineAt(float distance) const {
    const float place = Clamp01(std::abs(distance) / girth_) * kOutlineCells;
    // At the very end `place` is 400. Holding the index at 399 keeps the next point in range, and
    // the share becomes 1.
    const int index = std::min(Truncate(place), kOutlineCells - 1);
    const OutlinePoint& a = outline_[index];
    const OutlinePoint& b = outline_[index + 1];
    return {Lerp(a.plan, b.plan, place - index), Lerp(a.top, b.top, place - index)};
}

float BodyShape::DistanceAt(float z) const {
    const auto behind = std::ranges::partition_point(outline_, [z](const OutlinePoint& p) { return p.plan.y > z; });
    // From 1 to 400, so both neighbours exist even for a z beyond the nose or the tail.
    const int index = std::clamp(static_cast<int>(behind - outline_.begin()), 1, kOutlineCells);
    const float share = InverseLerp(outline_[index - 1].plan.y, outline_[index].plan.y, z);
    return (index - 1 + share) * girth_ / kOutlineCells;
}

Vec3 BodyShape::WallPoint(Vec2 plan, float height, float top) const {
    const float round = design.roundness;
    // 0 at the floor and 1 at the top edge. `above` and `below` are both 0 at half height and grow
    // towards their own end. With a floor of 0.15 and a top of 0.95, a height of 0.35 gives up
    // 0.25, below 0.25 and above 0.
    const float up = (height - design.clearance) / (top - design.clearance);
    const float above = Clamp01((up - kWidestAt) / (1 - kWidestAt));
    const float below = Square(std::max(1 - up / kWidestAt, 0.0f));
    // A quarter circle: nothing until one shoulder radius below the top, then inwards by the full
    // radius at the top itself.
    const float roll = Shoulder() * (1 - std::sqrt(1 - Square(Clamp01(1 - (top - height) / Shoulder()))));

    const float crease = 0.016f * (1 - 0.6f * round) * SmoothStep(kCreaseAt, kCreaseAt + kCreaseWidth, up);
    // A shallow hollow along the doors, deepest at 30% of the height and gone near the arches.
    const float scallop = 0.026f * Bump(up - 0.3f, 0.24f) * Bump(plan.y, frontAxle - archRadius + 0.1f);
    // Folding z with `abs` serves both axles at once, which relies on their being equally far from
    // the origin. Below the hub the vertical part is 0, so the flare runs straight down.
    const Vec2 fromHub{std::abs(plan.y) - frontAxle, std::max(height - design.wheelRadius, 0.0f)};
    const float flare =
        design.haunch * Bump(std::max(glm::length(fromHub) - archRadius, 0.0f), 0.3f) * (1 - above * above * above);
    // The whole side is drawn in by 0.6 of the haunch and the flare gives back the full haunch at
    // the arches, which leaves them 0.4 of it proud.
    const float inward = 0.045f * below + Lerp(0.02f, 0.06f, round) * above * above + crease + scallop + roll +
                         0.6f * design.haunch - flare;

    const auto setBack = [&](float rake, float hollow, float overhang, float fromEnd) {
        const float inset = 0.07f * below + rake * above * std::sqrt(above) + hollow + roll;
        // The pull fades out towards the wheel arch. The length of at least 2.2 times rake and
        // shoulder limits the slope of those two to 2 / 2.2, about 0.91. Under 1, points along the
        // car keep their order and the wall does not fold over.
        return inset * Square(Clamp01(1 - fromEnd / std::max(overhang - archRadius, 2.2f * (rake + Shoulder()))));
    };
    const float z = plan.y - setBack(design.rake.x, 0, design.frontOverhang, nose - plan.y) +
                    setBack(design.rake.y, 0.03f * Bump(up - 0.66f, 0.2f), rearAxle - tail, plan.y - tail);
    // The floor rises beyond the wheels, most of all on a car that is meant for rough ground.
    const float rugged = 0.7f * std::max(design.clearance - 0.14f, 0.0f);
    const float ramp = (0.015f + rugged) * InverseLerp(frontAxle + archRadius, nose - 0.15f, plan.y) +
                       (0.11f + rugged) * InverseLerp(rearAxle - archRadius, tail + 0.15f, plan.y);
    // Scaling x, rather than subtracting from it, keeps the middle of nose and tail at 0.
    return {plan.x * (1 - inward / halfWidth), height + ramp * Square(Clamp01(1 - up / kCreaseAt)), z};
}

// The sign of `distance` picks the side, negative being the left. With a girth of 6, a distance of
// 6.2 becomes -5.8. A height above the deck gives the wall's top edge.
Vec3 BodyShape::Wall(float distance, float height) const {
    // Just past the middle of the tail lies the other side.
    if (std::abs(distance) > girth_) distance -= std::copysign(2 * girth_, distance);
    const OutlinePoint outline = OutlineAt(distance);
    const Vec3 point = WallPoint(outline.plan, std::min(height, outline.top), outline.top);
    return {std::copysign(point.x, distance), point.y, point.z};
}

std::vector<float> BodyShape::WallRows(float distance) const {
    const float top = WallTop(distance);
    const float rollStart = top - Shoulder();
    std::vector<float> shares = Steps(0, kCreaseAt, Count(7));
    if (IsDetailed()) shares.insert(shares.end(), {kCreaseAt + kCreaseWidth / 2, kCreaseAt + kCreaseWidth});
    std::vector<float> rows;
    // On a low wall several rows may meet at the start of the roll. They are kept, because the
    // number of rows must not change along the body if neighbouring columns are to be joined.
    for (const float share : shares) rows.push_back(std::min(Lerp(design.clearance, top, share), rollStart));
    for (const float angle : Steps(0, kPi / 2, Count(3))) rows.push_back(rollStart + Shoulder() * std::sin(angle));
    return rows;
}

Vec2 BodyShape::Arch(float axle, float degrees, float margin) const {
    // A boxy body has squarer arches.
    const float exponent = Lerp(0.72f, 1.0f, design.roundness * 4);
    const Vec2 direction{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
    // The power is taken without the sign, as a negative base has no real result. With 0.72, both
    // parts at 45 degrees grow from 0.71 to 0.78, which pushes the corner out.
    const Vec2 squared = glm::sign(direction) * glm::pow(glm::abs(direction), Vec2(exponent));
    return Vec2(axle, design.wheelRadius) + squared * (archRadius + margin);
}

float BodyShape::CentreHeight(float z) const {
    const auto [noseHeight, cowlHeight, backHeight, tailHeight] = design.deck;
    const float belt = glm::mix(backHeight, cowlHeight, (z - cabinBack) / (cowl - cabinBack));
    const float bonnet = InverseLerp(cowl, nose, z);
    const float boot = InverseLerp(cabinBack, tail, z);
    // Falls gently at first and steeply at the nose: half way along, 24% of the drop is used up.
    // The boot's square gives 25% there. Both start from 0, so they join the belt line without a
    // step.
    const float overBonnet = (noseHeight - cowlHeight) * (0.3f * bonnet + 0.7f * bonnet * bonnet * bonnet);
    if (z > cowl) return cowlHeight + overBonnet;
    return z < cabinBack ? backHeight + (tailHeight - backHeight) * boot * boot : belt;
}

float BodyShape::DeckHeight(float x, float z) const {
    const float outward = std::abs(x) / halfWidth;
    const float crowned = CentreHeight(z) - Lerp(0.04f, 0.08f, design.roundness) * outward * outward;
    // Where the deck is low, a wing rises over each wheel.
    const float wing = design.wheelRadius + archRadius + Shoulder() + 0.015f - 0.22f * Square(std::abs(z) - frontAxle);
    // Negating both sides turns the soft minimum into a soft maximum, so the higher of deck and
    // wing wins. The wing fades in from 15% to 68% of the half width, which leaves the middle of
    // the bonnet alone.
    return glm::mix(crowned, -SoftMin(-crowned, -wing, 0.07f), SmoothStep(0.15f, 0.68f, outward));
}

float BodyShape::BeltHalfWidth(float z) const {
    const float rearward = Square(InverseLerp((roofFront + roofRear) / 2, cabinBack, z));
    const float tapered = halfWidth * (1 - 0.12f * design.roundness * rearward) - 0.05f - 0.6f * design.haunch -
                          Shoulder() - 0.04f * design.roundness;
    // Where the plan narrows towards the ends, the wall's own edge takes over, so that the cabin
    // does not overhang it.
    return SoftMin(tapered, 0.98f * WallPoint(OutlineAt(DistanceAt(z)).plan, 1, 1).x + 0.01f, 0.04f);
}

Vec2 BodyShape::RoofRail(float z) const {
    const float round = design.roundness;
    const float halfBelt = BeltHalfWidth(z);
    const float belt = DeckHeight(halfBelt, z);
    const float peak = glm::mix(roofFront, roofRear, 0.35f);
    // The roof arches, but never falls more steeply than the rear window that it runs into.
    const float rearSlope = (design.size.y - design.deck[2] - 0.06f) / (roofRear - cabinBack);
    // The parabola is steepest at the rear edge, at twice the sag over its length. The factor 0.3
    // therefore holds it to 60% of the rear window's slope.
    const float sag = std::min(Lerp(0.02f, 0.075f, round), 0.3f * rearSlope * (peak - roofRear));
    const auto roofLine = [&](float at) {
        const float fromPeak = std::abs(at - peak) / (peak - roofRear);
        // Behind the rear edge the curve goes on as its tangent, which keeps it from plunging.
        return design.size.y - 0.045f - sag * (fromPeak < 1 ? Square(fromPeak) : 2 * fromPeak - 1);
    };
    // Both screens bulge a little.
    const auto screen = [&](float foot, float head) {
        const float up = (z - foot) / (head - foot);
        // Outside its foot and head the screen is a plain straight line, so ahead of the
        // windscreen it drops below the belt.
        return belt + (roofLine(head) - belt) * (up + (0.06f + 0.12f * round) * Clamp01(up) * Clamp01(1 - up));
    };
    const float softness = Lerp(0.04f, 0.11f, round);
    // The lowest of windscreen, roof and rear window counts, with softened joints.
    const float height =
        SoftMin(SoftMin(screen(cowl, roofFront), roofLine(z), softness), screen(cabinBack, roofRear), softness);
    const float rise = std::max(height - belt, 0.0f);
    // The sides lean in as they rise: over 0.4 m by 8 cm on a boxy body and 18 cm on a round one.
    return {halfBelt - rise * Lerp(0.2f, 0.46f, round), belt + rise};
}

Vec3 BodyShape::Roof(float z, float x) const {
    const Vec2 rail = RoofRail(z);
    const float belt = BeltHeight(z);
    const float inward = 1 - Square(x / rail.x);
    // The screens are bowed: their middles lie further out than their edges.
    const float bow = Lerp(0.07f, 0.2f, design.roundness);
    // The rear screen may bow no further than the boot leaves room for.
    const float rearBow = std::min(0.7f * bow, std::max(cabinBack - tail - design.rake.y - Shoulder() - 0.01f, 0.0f));
    const float middle = (roofFront + roofRear) / 2;
    const float bowed = z + inward * (bow * InverseLerp(middle, cowl, z) - rearBow * InverseLerp(middle, cabinBack, z));
    const float lifted = InverseLerp(belt, design.size.y - 0.1f, rail.y);
    // At belt level the surface follows the deck 4 mm below it, which hides the joint. Higher up
    // it turns into a roof with a crown of 5 cm.
    return {x, rail.y + glm::mix(DeckHeight(x, bowed) - belt - 0.004f, 0.05f * inward, lifted), bowed};
}

Vec3 BodyShape::Cabin(float z, float share) const {
    const Vec2 rail = RoofRail(z);
    const float roofEdge = kRail.x - rail.x;
    // Share climbs the left side: 0 is the belt, 1 the top of the glass, 2 the edge of the roof
    // and 3 its middle.
    if (share >= 2) return Roof(z, roofEdge * (3 - share));

    const Vec3 belt{-BeltHalfWidth(z), BeltHeight(z) - 0.004f, z};
    const Vec3 corner{-rail.x, rail.y, z};
    // Along a steep pillar the rail takes more of the height, so that the pillar keeps its width.
    const float steepness = (RoofRail(z + 0.02f).y - RoofRail(z - 0.02f).y) / 0.04f;
    const float rise = corner.y - belt.y;
    // The lower limit matters where the rail comes down to the belt: with a rise of 0.04 the first
    // term is negative, and the glass would end below its own foot.
    const Vec3 glassTop =
        glm::mix(belt, corner, std::max(1 - kRail.y * std::min(std::hypot(1.0f, steepness), 1.7f) / rise, 0.02f));
    if (share <= 1)
        return glm::mix(belt, glassTop, share) - kRight * (0.1f * (glassTop.y - belt.y) * share * (1 - share));
    const float t = share - 1;
    // A quadratic curve from the glass to the roof that is drawn towards the corner without
    // touching it.
    return glm::mix(glm::mix(glassTop, corner, t), glm::mix(corner, Roof(z, roofEdge), t), t);
}

std::array<Vec3, 4> BodyShape::Hubs() const {
    const float x = track / 2;
    const float y = design.wheelRadius;
    // Callers match wheels by this order, left before right and front before rear.
    return {{{-x, y, frontAxle}, {x, y, frontAxle}, {-x, y, rearAxle}, {x, y, rearAxle}}};
}

Vec3 BodyShape::DriverEye() const {
    // Takes whichever is further forward. With the roof from 0.5 to -0.5 the choice is between 0.2
    // and -0.05, so the eye is at 0.2.
    const float z = std::max(roofFront - 0.3f, glm::mix(roofFront, roofRear, 0.55f));
    return {-0.34f * halfWidth, Lerp(design.deck[1], design.size.y, 0.56f), z};
}

}  // namespace oncoming
