/*
 * Applies garage settings to the parts of each wheel, keeping the visible wheel, its collider and
 * its support in step. Heights are offsets from those recorded on waking, so Awake must run before
 * the suspension is set. The resting pose is then computed from the wheel positions and scaled
 * radii, so it has to be asked for again after either changes.
 */
#include "game/garage/car/vehicle_wheels_info.h"

namespace oncoming {
namespace {

constexpr float kMostCamber = 45;
constexpr float kMostTravel = 0.5f;

float ReasonableScale(float value) { return std::clamp(value, 0.25f, 3.0f); }

}  // namespace

void VehicleWheelsInfo::Awake() {
    // Each axle keeps one height, so the wheel listed last on it decides.
    for (const Wheel& wheel : wheels) {
        (wheel.collider->IsFront() ? defaultHeightOfFrontWheels_ : defaultHeightOfRearWheels_) =
            wheel.collider->GetObject().LocalPosition().y;
    }
}

void VehicleWheelsInfo::SetDisks(const Template& disk) {
    for (Wheel& wheel : wheels) {
        Object& replacement = wheel.disk->Parent()->Instantiate(disk);
        // The old rim's rotation and scale carry over, so a chosen diameter survives the swap.
        replacement.SetLocalRotation(wheel.disk->LocalRotation());
        replacement.SetLocalScale(wheel.disk->LocalScale());
        wheel.disk->SetActive(false);
        wheel.disk->Destroy();
        wheel.disk = replacement;
    }
}

void VehicleWheelsInfo::SetCamber(float value, bool frontWheels) {
    value = std::clamp(value, -kMostCamber, kMostCamber);
    for (const Wheel& wheel : wheels) {
        if (wheel.collider->IsFront() != frontWheels) continue;
        Object& collider = wheel.collider->GetObject();
        // The sign is mirrored across the car: 3 degrees become -3 on wheels with negative x and 3
        // on the others.
        collider.SetLocalEulerAngles({0, 0, collider.LocalPosition().x < 0 ? -value : value});
        wheel.support->SetCamber(collider.LocalRotation());
        // Copies the world rotation, which holds even if the wheel and the collider have different
        // parents.
        wheel.wheelObject->SetRotation(collider.Rotation());
    }
}

void VehicleWheelsInfo::SetSuspension(float height, bool frontWheels) {
    height = std::clamp(height, -kMostTravel, kMostTravel);
    for (const Wheel& wheel : wheels) {
        if (wheel.collider->IsFront() != frontWheels) continue;
        Vec3 position = wheel.collider->GetObject().LocalPosition();
        // Measured from the recorded default, so setting 0.05 twice still raises the wheel by
        // 0.05.
        position.y = (frontWheels ? defaultHeightOfFrontWheels_ : defaultHeightOfRearWheels_) + height;
        wheel.collider->GetObject().SetLocalPosition(position);
        wheel.support->SetHeight(height);
        wheel.wheelObject->SetLocalPosition(position - kUp * WheelCollider::kHubDrop);
    }
}

void VehicleWheelsInfo::SetDiskDiameter(float value) {
    const float scale = Lerp(diskScaleMin, diskScaleMax, value);
    for (const Wheel& wheel : wheels) {
        wheel.tire->SetBlendShapeWeight(Lerp(tireBlendMin, tireBlendMax, value));
        // With the default limits 0.5 gives a scale of 0.825. The x axis is left as it was.
        wheel.disk->SetLocalScale({wheel.disk->LocalScale().x, scale, scale});
        for (Object* brake : wheel.support->GetObject().Children()) brake->SetLocalScale(wheel.disk->LocalScale());
    }
}

void VehicleWheelsInfo::SetWheelSize(float value) {
    value = ReasonableScale(value);
    for (const Wheel& wheel : wheels) Scale(wheel, {wheel.wheelObject->LocalScale().x, value, value});
}

void VehicleWheelsInfo::SetWheelWidth(float value) {
    for (const Wheel& wheel : wheels) {
        const Vec3 scale = wheel.wheelObject->LocalScale();
        // Only x changes here, and only y and z in SetWheelSize, so the two settings can be
        // applied in either order.
        Scale(wheel, {ReasonableScale(value), scale.y, scale.z});
    }
}

void VehicleWheelsInfo::Scale(const Wheel& wheel, Vec3 scale) {
    wheel.wheelObject->SetLocalScale(scale);
    wheel.collider->GetObject().SetLocalScale(scale);
    wheel.support->GetObject().SetLocalScale(scale);
}

std::pair<float, float> VehicleWheelsInfo::RestingHeightAndPitch() const {
    const auto tread = [](const Wheel& wheel) {
        return wheel.wheelObject->LocalPosition() - kUp * wheel.collider->ScaledRadius();
    };
    const Vec3 front = tread(wheels.front());
    const Vec3 rear = tread(wheels.back());
    // Needs at least one wheel. Treads at y -0.4 in front and -0.3 behind, 2.5 apart in z, give a
    // height of 0.35 and a pitch of about -2.3 degrees.
    return {-(front.y + rear.y) / 2, std::atan2(front.y - rear.y, front.z - rear.z) * kRadToDeg};
}

}  // namespace oncoming
