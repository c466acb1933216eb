/*
 * Casts a ray down from the patch's resting place on the car, lays the patch on the ground it
 * finds and sets its opacity by the height. In a race this runs each frame; on display it runs
 * only until bakingUntil_.
 */
#include "game/race/effects/fake_shadow.h"

#include "engine/physics/casts.h"
#include "vehicle/vehicle_settings.h"

namespace oncoming {
namespace {

constexpr float kBakeSeconds = 1;
// Metres.
constexpr float kAboveGround = 0.025f;
constexpr float kHeadroom = 0.6f;
constexpr float kFadeHeight = 2;

// Leaves vehicles and traffic out, so the shadow does not climb onto another car.
constexpr LayerMask kGround = ~MaskOf(Layers::Vehicle, Layers::Traffic, Layers::Dravo);

}  // namespace

void FakeShadow::UpdateShadowBake() {
    Log::Debug(">>> UpdateShadowBake");
    bakingUntil_ = Time::Now() + kBakeSeconds;
}

void FakeShadow::LateUpdate() {
    if (!VehicleSettings::onDisplay || Time::Now() < bakingUntil_) Project();
}

void FakeShadow::Project() {
    Object& patch = GetObject();
    const Object& car = *patch.Parent();
    // Starts from home_, because the patch's own position is rewritten below. The headroom lets it
    // find ground that lies slightly above that place.
    const auto ground =
        Physics::Raycast({car.TransformPoint(home_) + kUp * kHeadroom, -kUp}, kHeadroom + kFadeHeight, kGround, &car);
    float& opacity = patch.Require<Renderer>().tint.a;
    if (ground) {
        patch.SetPose(ground->point + ground->normal * kAboveGround,
                      LookRotation(ProjectOnPlane(car.Forward(), ground->normal), ground->normal));
        // The bounds are reversed so that opacity falls with distance: 1 at 0.6 m, 0.5 at 1.6 m
        // and 0 at 2.6 m.
        opacity = InverseLerp(kHeadroom + kFadeHeight, kHeadroom, ground->distance);
    } else {
        // A showroom's floor need not be solid.
        patch.SetPose(car.TransformPoint(home_), car.Rotation());
        opacity = VehicleSettings::onDisplay ? 1 : 0;
    }
}

}  // namespace oncoming
