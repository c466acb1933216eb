/*
 * Each physics step turns the wheel's skid into smoke and into pieces of a mark on the road.
 * markEnd_ is the last edge laid, to which LayMark joins the next; it is cleared when the skid
 * ends, so that the next skid starts a separate mark.
 */
#include "vehicle/effects/tyre_trail.h"

#include "vehicle/vehicle_settings.h"

namespace oncoming {
namespace {

constexpr float kFaintestSkid = 0.12f;
constexpr float kPuffsASecond = 44;
/// The share of the car's velocity that its smoke starts with.
constexpr float kSmokeDrag = 0.7f;

// Metres.
constexpr float kShortestPiece = 0.35f;
constexpr float kLongestPiece = 3;
constexpr float kAboveRoad = 0.02f;

}  // namespace

void TyreTrail::Awake() {
    wheel_ = GetObject().Require<WheelCollider>();
    body_ = GetObject().GetInParent<RigidBody>();
}

void TyreTrail::FixedUpdate() {
    // The rest is not rescaled: a skid of 0.12 gives no smoke, one of 0.5 gives 22 puffs a second.
    const float skid = wheel_->Skid() > kFaintestSkid ? wheel_->Skid() : 0;
    if (smoke) {
        smoke->emissionRate = VehicleSettings::Chosen().particles ? skid * kPuffsASecond : 0;
        smoke->inheritedVelocity = body_->velocity * kSmokeDrag;
    }
    if (skid > 0 && VehicleSettings::Chosen().skidMarks) {
        LayMark(skid);
    } else {
        markEnd_.reset();
    }
}

void TyreTrail::LayMark(float skid) {
    const WheelCollider::Contact& road = wheel_->Road();
    const Vec3 middle = road.point + road.normal * kAboveRoad;
    const Vec3 halfWidth = Normalized(glm::cross(road.normal, body_->PointVelocity(road.point))) * wheel_->width / 2.0f;
    TrackEdge edge{middle - halfWidth, middle + halfWidth, skid};

    const float length = markEnd_ ? glm::distance(markEnd_->left, edge.left) : kLongestPiece;
    // markEnd_ stays as it was, so the distance adds up over several steps until a piece is long
    // enough.
    if (length < kShortestPiece) return;
    if (length < kLongestPiece) {
        marks->AddPiece(*markEnd_, edge);
    } else {
        // A new mark, or one whose end is 3 m or more away, starts here without drawing a piece.
        // Its first edge is invisible, so the mark fades in.
        edge.opacity = 0;
    }
    markEnd_ = edge;
}

}  // namespace oncoming
