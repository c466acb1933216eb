#include "game/online/cars/network_vehicle_sync.h"

#include "engine/physics/rigid_body.h"
#include "game/garage/car/vehicle_garage_blank.h"
#include "services/rooms/scene/network.h"

namespace oncoming {

BOOST_DESCRIBE_STRUCT(AppearanceRecord, (),
                      (assemblyData, wheelData, stickerData, textes, materialTypeIndex, materialType, ruffness))

namespace {

constexpr RemoteCall<> kJustCreatedCall{"JustCreatedInstance"};

constexpr float kAnnounceDelay = 1;
constexpr float kEasingRate = 5;       ///< Of the gap, a second.
constexpr float kSnapDistance = 15;    ///< m
constexpr float kLongestGuess = 2.5f;  ///< s for which a copy drives on without news.
/// No honest car is faster or further out; the physics cannot bear one that is much more so.
constexpr float kTopSpeed = 300;

}  // namespace

void NetworkVehicleSync::Awake() {
    view_ = GetObject().Require<NetworkView>();
    car_ = GetObject().Require<CarController>();
    if (view_->Id() == kNoView) return SetEnabled(false);
    view_->Handle(kJustCreatedCall, this, &NetworkVehicleSync::JustCreatedInstance);
    view_->Observe(*this);
    received_.position = GetObject().Position();
    received_.rotation = GetObject().Rotation();
    HandOverControl();
}

void NetworkVehicleSync::Start() {
    GetObject().name += std::to_string(view_->Id());
    AnnounceCopy();
}

Routine NetworkVehicleSync::AnnounceCopy() {
    co_await Delay(kAnnounceDelay);
    view_->Send(kJustCreatedCall, Target::All);
}

void NetworkVehicleSync::FixedUpdate() {
    if (!Network::InRoom()) return;
    HandOverControl();
    if (view_->IsMine()) return;
    if (!view_->transferable) nicknameText->SetText(view_->Owner() ? view_->Owner()->nickname : "");
    FollowPose();
    FollowControls();
}

/// For a car that changes hands, whoever sits in it decides.
void NetworkVehicleSync::HandOverControl() const {
    if (view_->transferable) return;
    car_->canControl = view_->IsMine();
    car_->externalController = !view_->IsMine();
}

/// The gap is measured to where the car should be by now. Measured to the last report, it would pass the snap
/// distance at racing speed whenever one packet had to be sent again.
void NetworkVehicleSync::FollowPose() const {
    Object& car = GetObject();
    const auto age = static_cast<float>(Time::Now() - updateTime_);
    const Vec3 target = received_.position + received_.velocity * std::clamp(age, 0.0f, kLongestGuess);
    const float share = glm::distance(car.Position(), target) < kSnapDistance ? kEasingRate * Time::DeltaTime() : 1;
    car.SetPose(Lerp(car.Position(), target, share), Slerp(car.Rotation(), received_.rotation, share));
    car_->Body().velocity = age < kLongestGuess ? received_.velocity : Vec3();
}

void NetworkVehicleSync::FollowControls() const {
    const VehicleStreamState& state = received_;
    car_->ownInput =
        DriverInput{state.gasInput, state.brakeInput, state.steerInput, state.handbrakeInput, state.boostInput}
            .Clamped();
    car_->drivetrain.ForceGear(state.gear, state.changingGear);
    car_->drivetrain.direction = state.direction < 0 ? -1 : 1;
    car_->switches = {state.engineRunning, state.lowBeamHeadLightsOn, state.highBeamHeadLightsOn, state.indicatorsOn};
}

VehicleStreamState NetworkVehicleSync::GetValues() const {
    const DriverInput& input = car_->Input();
    return {.gasInput = input.throttle,
            .brakeInput = input.brake,
            .steerInput = input.steer,
            .handbrakeInput = input.handbrake,
            .boostInput = input.boost,
            .gear = car_->drivetrain.Gear(),
            .direction = car_->drivetrain.direction,
            .changingGear = car_->drivetrain.IsChangingGear(),
            .engineRunning = car_->switches.engineRunning,
            .lowBeamHeadLightsOn = car_->switches.lowBeam,
            .highBeamHeadLightsOn = car_->switches.highBeam,
            .indicatorsOn = car_->switches.indicators,
            .position = GetObject().Position(),
            .rotation = GetObject().Rotation(),
            .velocity = car_->Body().velocity};
}

void NetworkVehicleSync::WriteStream(StreamWriter& stream) {
    // Kept for the moment when a car that changes hands becomes a copy.
    received_ = GetValues();
    updateTime_ = Time::Now();
    stream.Write(received_);
    const VehicleData* build =
        std::exchange(buildWanted_, false) ? GetObject().Require<VehicleGarageBlank>().GetMyData() : nullptr;
    stream.Write(build != nullptr);
    if (!build) return;
    stream.mustArrive = true;
    Log::Debug("Отправил данные автомобиля");
    stream.Write(AppearanceRecord::Of(*build));
}

void NetworkVehicleSync::ReadStream(StreamReader& stream) {
    const auto state = stream.Read<VehicleStreamState>();
    const auto build = stream.Read<bool>() ? std::optional(stream.Read<AppearanceRecord>()) : std::nullopt;
    stream.ExpectEnd();
    Demand(glm::length(state.velocity) < kTopSpeed && glm::length(state.position) < kWorldRadius,
           "the pose is out of range");

    received_ = state;
    received_.rotation = glm::normalize(state.rotation);
    // An update that was held up must not pull the copy back to where the car was then.
    updateTime_ = Time::Now() - view_->UpdateAge();
    if (build && !std::exchange(alreadyCreateAssembly_, true)) {
        Log::Debug("Принял данные автомобиля");
        GetObject().Require<VehicleGarageBlank>().ResiveAssembleData(*build);
    }
}

}  // namespace oncoming
