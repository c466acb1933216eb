// A car's wheels, and the geometry that the garage gives them.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/behaviour.h"
#include "game/garage/car/support_controller.h"

namespace oncoming {

/// Values beyond anything that the garage offers, as a peer might send, are brought within reason.
class VehicleWheelsInfo : public Component {
public:
    struct Wheel {
        Ref<Object> wheelObject;
        Ref<MeshRenderer> tire;  ///< Its blend shape lowers the profile.
        Ref<Object> disk;
        Ref<WheelCollider> collider;
        Ref<SupportController> support;
    };

    /// Front left, front right, rear left, rear right.
    std::vector<Wheel> wheels;
    float tireBlendMin = 0;
    float tireBlendMax = 100;
    float diskScaleMin = 0.7f;
    float diskScaleMax = 0.95f;

    /// Replaces every wheel's rim, keeping its size.
    void SetDisks(const Template& disk);
    /// Degrees; positive leans the tops inward.
    void SetCamber(float value, bool frontWheels);
    /// Metres by which the wheels move up into the body.
    void SetSuspension(float height, bool frontWheels);
    void SetDiskDiameter(float value);
    void SetWheelSize(float value);
    void SetWheelWidth(float value);

    /// The height and the pitch at which the car stands on its tyres, when the ground is at 0.
    [[nodiscard]] std::pair<float, float> RestingHeightAndPitch() const;

private:
    void Awake() override;
    void Scale(const Wheel& wheel, Vec3 scale);

    float defaultHeightOfFrontWheels_ = 0;
    float defaultHeightOfRearWheels_ = 0;
};

}  // namespace oncoming
