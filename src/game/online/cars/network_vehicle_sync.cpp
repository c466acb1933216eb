/*
 * The owner of a car packs its inputs, gear, switches and pose into a stream, and a copy replays
 * the last report in its own physics steps. WriteStream and ReadStream both leave the state in
 * received_ and the time in updateTime_; on a copy FixedUpdate then uses them in FollowPose and
 * FollowControls. The build goes by request: an instance announces itself, JustCreatedInstance
 * notes the wish, and the next WriteStream adds the record.
 */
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
constexpr float kEasingRate = 5;     ///< Of the gap, a second.
constexpr float kSnapDistance = 15;  ///< m
/// No honest car is faster or further out; the physics cannot bear one that is much more so.
constexpr float kTopSpeed = 300;

/// The normalised straight blend, the short way round.
Quat Nlerp(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation. Without the flip, two nearly opposite
    // ones would blend through almost zero, which cannot be normalised.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(Lerp(from, to, t));
}

}  // namespace

CarPose FollowedPose(const CarPose& now, const CarPose& reported, Vec3 velocity, float age, float step) {
    if (glm::distance(now.position, reported.position) >= kSnapDistance) return reported;
    // A step of 0.02 s gives 5 * 0.02 = 0.1, so a gap of 2 m shrinks by 0.2 m. The clamp keeps a
    // step longer than 0.2 s from overshooting the target.
    const float share = Clamp01(kEasingRate * step);
    return {Lerp(now.position, reported.position + velocity * age, share),
            Nlerp(now.rotation, reported.rotation, share)};
}

void NetworkVehicleSync::Awake() {
    view_ = GetObject().Require<NetworkView>();
    car_ = GetObject().Require<CarController>();
    if (view_->Id() == kNoView) return SetEnabled(false);
    view_->Handle(kJustCreatedCall, this, &NetworkVehicleSync::JustCreatedInstance);
    view_->Observe(*this);
    // A copy may take physics steps before its first report; with its own pose here it is not
    // drawn to a default position.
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

// The age counts from the local arrival of the report, so the time it spent on the way is not made
// up for.
void NetworkVehicleSync::FollowPose() const {
    Object& car = GetObject();
    const CarPose pose =
        FollowedPose({car.Position(), car.Rotation()}, {received_.position, received_.rotation}, received_.velocity,
                     static_cast<float>(Time::Now() - updateTime_), Time::DeltaTime());
    car.SetPose(pose.position, pose.rotation);
    // With the speed that it was told, so that the copy's own physics does not run away from the report.
    car_->Body().velocity = received_.velocity;
}

void NetworkVehicleSync::FollowControls() const {
    const VehicleStreamState& state = received_;
    car_->ownInput =
        DriverInput{state.gasInput, state.brakeInput, state.steerInput, state.handbrakeInput, state.boostInput}
            .Clamped();
    car_->drivetrain.ForceGear(state.gear, state.changingGear);
    // Any integer may arrive, but the drivetrain gets just -1 or 1; a 0 becomes 1.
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
    // FollowPose multiplies speed by age: after 3 s as owner at 20 m/s, a stale time would put the
    // target 60 m ahead.
    updateTime_ = Time::Now();
    stream.Write(received_);
    // The exchange clears the wish as it reads it, so several announcements between two writes
    // cost one build.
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
    // This comes before any member changes. NaN fails the check as well, since it is not less than
    // a limit.
    Demand(glm::length(state.velocity) < kTopSpeed && glm::length(state.position) < kWorldRadius,
           "the pose is out of range");

    received_ = state;
    received_.rotation = glm::normalize(state.rotation);
    updateTime_ = Time::Now();
    // A later build must still be read for ExpectEnd to pass, but just the first one is assembled;
    // the others may answer another newcomer's announcement.
    if (build && !std::exchange(alreadyCreateAssembly_, true)) {
        Log::Debug("Принял данные автомобиля");
        GetObject().Require<VehicleGarageBlank>().ResiveAssembleData(*build);
    }
}

}  // namespace oncoming
