// Keeps a car's copies in step with it: the owner streams inputs, pose and, when asked, the build.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/widgets/label.h"
#include "services/rooms/scene/network_view.h"
#include "vehicle/car/car_controller.h"

namespace oncoming {

/// An ordinary update, in the order sent. Our cars have no clutch, fuel or semi-automatic gearbox to set.
struct VehicleStreamState {
    float gasInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 0, boostInput = 0, clutchInput = 0;
    int gear = 0;
    int direction = 1;
    bool changingGear = false;
    bool semiAutomaticGear = false;
    float fuelInput = 1;
    bool engineRunning = false, lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;
    Indicators indicatorsOn = Indicators::Off;
    Vec3 position;
    Quat rotation;
    Vec3 velocity;
};
BOOST_DESCRIBE_STRUCT(VehicleStreamState, (),
                      (gasInput, brakeInput, steerInput, handbrakeInput, boostInput, clutchInput, gear, direction,
                       changingGear, semiAutomaticGear, fuelInput, engineRunning, lowBeamHeadLightsOn,
                       highBeamHeadLightsOn, indicatorsOn, position, rotation, velocity))

/// Where a copy stands.
struct CarPose {
    Vec3 position;
    Quat rotation;
};

/// One physics step of `step` seconds of a copy that last heard of its car `age` seconds ago. Near the reported
/// position it eases, five times the step's share of the way a step, towards where the reported speed has taken the
/// car by now; 15 m or more from it, it jumps there.
[[nodiscard]] CarPose FollowedPose(const CarPose& now, const CarPose& reported, Vec3 velocity, float age, float step);

/// It does nothing on a car that is not on the network.
class NetworkVehicleSync final : public Component, public Streamed {
public:
    /// Shows the owner's nickname above a copy.
    Ref<Label> nicknameText;

    void WriteStream(StreamWriter& stream) override;
    void ReadStream(StreamReader& stream) override;

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    Routine AnnounceCopy();
    void JustCreatedInstance() { buildWanted_ = true; }
    [[nodiscard]] VehicleStreamState GetValues() const;
    void HandOverControl() const;
    void FollowPose() const;
    void FollowControls() const;

    Ref<NetworkView> view_;
    Ref<CarController> car_;
    VehicleStreamState received_;
    double updateTime_ = 0;
    bool buildWanted_ = false;
    bool alreadyCreateAssembly_ = false;
};

}  // namespace oncoming
