/*
 * Keeps people and cars in step between the players of a room. Each client controls the person
 * whose view it owns and eases the others towards the pose last read from the stream. Getting in
 * or out raises a static event: the person's component answers with a buffered call that hides or
 * shows its copies elsewhere, and the car's component asks for ownership of the car's view. The
 * streamed seat then tells the other clients who drives.
 */
#include "game/online/legacy/enter_exit_network.h"

namespace oncoming {
namespace {

constexpr RemoteCall<ViewId> kTurnOffCall{"RecieiveTurnOff", Sender::Owner};
constexpr RemoteCall<ViewId> kTurnOnCall{"RecieiveTurnOn", Sender::Owner};

constexpr float kFollowRate = 12;

ViewId ViewOf(const Kirv_EnterExitVehicle* vehicle) {
    return vehicle ? vehicle->GetObject().Require<NetworkView>().Id() : kNoView;
}

// The reverse of `ViewOf`, by a search of the scene. An id that no car here has gives null, which
// `ReadStream` passes on just like being on foot.
Kirv_EnterExitVehicle* VehicleWith(ViewId id) {
    if (id == kNoView) return nullptr;
    const std::vector<Kirv_EnterExitVehicle*> vehicles = Scene::FindAll<Kirv_EnterExitVehicle>();
    const auto found = std::ranges::find(vehicles, id, ViewOf);
    return found == vehicles.end() ? nullptr : *found;
}

}  // namespace

void Kirv_NetPlayer::Awake() {
    player_ = GetObject().Require<Kirv_EnterExitPlayer>();
    view_ = GetObject().Require<NetworkView>();
    player_->canControl = view_->IsMine();
    // Until the first `ReadStream` these are the pose to follow, so a copy stays where it was
    // spawned.
    position_ = GetObject().Position();
    rotation_ = GetObject().Rotation();
    view_->Observe(*this);
    view_->Handle(kTurnOffCall, this, &Kirv_NetPlayer::RecieiveTurnOff);
    view_->Handle(kTurnOnCall, this, &Kirv_NetPlayer::RecieiveTurnOn);
    // The event is static and tells of every person, so `Announce` must pick out its own.
    Kirv_EnterExitPlayer::enteredVehicle.AddListener(this, [this](auto& who, auto&) { Announce(kTurnOffCall, who); });
    Kirv_EnterExitPlayer::exitedVehicle.AddListener(this, [this](auto& who, auto&) { Announce(kTurnOnCall, who); });
}

void Kirv_NetPlayer::Update() {
    player_->canControl = view_->IsMine();
    if (view_->IsMine()) return;
    Object& person = GetObject();
    const float share = Approach(kFollowRate, Time::DeltaTime());
    person.SetPose(Lerp(person.Position(), position_, share), Slerp(person.Rotation(), rotation_, share));
}

void Kirv_NetPlayer::Announce(const RemoteCall<ViewId>& call, const Kirv_EnterExitPlayer& who) const {
    // Buffered, so that a player who joins later also learns who is sitting in a car.
    if (player_ == &who) view_->Send(call, Target::AllBuffered, view_->Id());
}

void Kirv_NetPlayer::ShowCopy(ViewId viewId, bool shown) const {
    // The call comes back to its sender too, whose own person must not be hidden by it.
    if (viewId == view_->Id() && !view_->IsMine()) GetObject().SetActive(shown);
}

void Kirv_NetPlayer::WriteStream(StreamWriter& stream) {
    // `ReadStream` takes these three values in the same order and with the same types.
    stream.Write(GetObject().Position());
    stream.Write(GetObject().Rotation());
    stream.Write(ViewOf(player_->InVehicle()));
}

void Kirv_NetPlayer::ReadStream(StreamReader& stream) {
    const auto position = stream.Read<Vec3>();
    const auto rotation = stream.Read<Quat>();
    Kirv_EnterExitVehicle* seat = VehicleWith(stream.Read<ViewId>());
    stream.ExpectEnd();
    position_ = position;
    // `Slerp` needs a unit quaternion, and what comes over the network may not be one.
    rotation_ = glm::normalize(rotation);
    // Of two who got in at once, the one to whom the car has gone stays.
    if (seat && seat->GetObject().Require<NetworkView>().Owner() != view_->Owner()) return;
    // Whoever still holds the seat here gets out first, so that the car is not left with two
    // people who both count as its driver.
    if (seat && seat->driver && seat->driver != player_) seat->driver->GetOut();
    player_->SitIn(seat);
}

void Kirv_NetVehicle::Awake() {
    vehicle_ = GetObject().Require<Kirv_EnterExitVehicle>();
    view_ = GetObject().Require<NetworkView>();
    Kirv_EnterExitPlayer::enteredVehicle.AddListener(this, [this](auto&, auto& entered) {
        if (vehicle_ == &entered) view_->RequestOwnership();
    });
}

void Kirv_NetVehicle::Update() {
    const NetworkView* driver = vehicle_->driver ? vehicle_->driver->GetObject().Get<NetworkView>() : nullptr;
    const bool drivenHere = driver && driver->IsMine();
    CarController& car = vehicle_->Car();
    car.canControl = drivenHere;
    car.externalController = !drivenHere;
    if (view_->IsMine()) car.ownInput = {.brake = 1};
    driverName->SetText(driver && !drivenHere && driver->Owner() ? driver->Owner()->nickname : "");
}

void Kirv_NetVehicle::OnOwnershipRequest(NetworkView& view, const RoomPlayer& requester) {
    // Granted without conditions, so of two who ask at once the later gets the car. `ReadStream`
    // settles the seat by the same ownership.
    if (view_ == &view) view.TransferOwnership(requester.actorNumber);
}

}  // namespace oncoming
