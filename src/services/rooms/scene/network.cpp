/*
 * Passes what the room client has received on to the game, once a frame. Pump takes messages from
 * the client one at a time, and the Deliver overload for each type either calls the listening
 * behaviours through Notify or hands the message to RoomObjects. The client, the list of
 * behaviours and the running level load are shared by the whole program, and delivery stops while
 * a load runs.
 */
#include "services/rooms/scene/network.h"

#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "services/rooms/scene/room_objects.h"

namespace oncoming {

using namespace RoomMessage;

namespace {

std::vector<Ref<NetworkBehaviour>> behaviours;
Task<> levelLoad;

template <class Callback, class... Arguments>
void Notify(Callback callback, Arguments&&... arguments) {
    // Walks a copy, because a callback may create a behaviour, whose constructor changes the list.
    for (const Ref<NetworkBehaviour>& behaviour : std::vector(behaviours)) {
        NetworkBehaviour* listener = behaviour.Get();
        if (!listener || !listener->IsLive()) continue;
        // The arguments are passed on without forwarding, since every listener needs them intact.
        Guarded(TypeName(typeid(*listener)), [&] { (listener->*callback)(arguments...); });
    }
}

void Deliver(const Welcome&) { Notify(&NetworkBehaviour::OnConnectedToMaster); }

void Deliver(const Goodbye& goodbye) {
    if (!goodbye.reason.empty()) Log::Warning("The room connection has ended: {}", goodbye.reason);
    Notify(&NetworkBehaviour::OnDisconnected);
}

void Deliver(const LobbyChanged& change) {
    Notify(change.joined ? &NetworkBehaviour::OnJoinedLobby : &NetworkBehaviour::OnLeftLobby);
}

void Deliver(const RoomList& list) { Notify(&NetworkBehaviour::OnRoomListUpdate, list.rooms); }

void Deliver(const Friends& answer) { Notify(&NetworkBehaviour::OnFriendListUpdate, answer.friends); }

void Deliver(const EntryRefused& refusal) {
    Notify(refusal.random ? &NetworkBehaviour::OnJoinRandomFailed : &NetworkBehaviour::OnJoinRoomFailed,
           refusal.reason);
}

void Deliver(const RoomEntered& entered) {
    if (entered.created) Notify(&NetworkBehaviour::OnCreatedRoom);
    Notify(&NetworkBehaviour::OnJoinedRoom);
}

void Deliver(const RoomLeft&) {
    // The room's objects are dealt with first, so OnLeftRoom already runs without the room.
    RoomObjects::Current().LeaveRoom();
    Notify(&NetworkBehaviour::OnLeftRoom);
}

void Deliver(const PlayerEntered& entered) { Notify(&NetworkBehaviour::OnPlayerEnteredRoom, entered.player); }

void Deliver(const PlayerLeft& left) { Notify(&NetworkBehaviour::OnPlayerLeftRoom, left.player); }

void Deliver(const RequestView& request) {
    NetworkView* view = RoomObjects::Current().Find(request.view);
    const RoomPlayer* requester = Network::Client().FindPlayer(request.sender);
    if (!view || !view->transferable || !requester) return;
    // The requester is copied, so that listeners do not depend on a pointer into the client's
    // records, which a handler may change.
    Notify(&NetworkBehaviour::OnOwnershipRequest, *view, RoomPlayer(*requester));
}

/// The rest concerns one object, or only the client's own records.
void Deliver(const auto& message) {
    // A type that RoomObjects has no Receive for is dropped here without a sound, so a new message
    // compiles even when nothing handles it.
    if constexpr (requires { RoomObjects::Current().Receive(message); }) RoomObjects::Current().Receive(message);
}

}  // namespace

NetworkBehaviour::NetworkBehaviour() {
    // Behaviours do not sign off; references equal to an empty one are swept out when the next
    // behaviour is made, and until then Notify skips them.
    std::erase(behaviours, Ref<NetworkBehaviour>());
    behaviours.emplace_back(this);
}

RoomClient& Network::Client() {
    static RoomClient client;
    return client;
}

void Network::RegisterTemplate(std::string path, Template source) {
    RoomObjects::Current().AddTemplate(std::move(path), std::move(source));
}

Object& Network::Instantiate(const std::string& path, Vec3 position, Quat rotation) {
    return RoomObjects::Current().CreateOwn(path, position, rotation);
}

// The task is kept as well as returned, because Pump holds messages back for as long as it runs.
Task<> Network::LoadLevel(std::string_view scene) { return levelLoad = Scene::Load(scene); }

void Network::Pump() {
    // What a handler sends to this player waits for the next frame.
    for (std::size_t waiting = Client().Poll(); waiting > 0 && !levelLoad.IsRunning(); --waiting) {
        // A handler that starts a load ends the loop after its own message, and the rest stay
        // queued. Poll itself runs in every frame, also during a load.
        const std::optional<ToClient> message = Client().Next();
        // The queue can run out before the count does, as when a handler calls Shutdown.
        if (!message) break;
        Guarded("a room message", [&] { std::visit([](const auto& content) { Deliver(content); }, *message); });
    }
    // An ended load is let go of, so that its failure, if any, is logged.
    if (!levelLoad.IsRunning()) levelLoad = {};
    // Streams go out after delivery, so they follow any change of room or owner that has just
    // arrived.
    if (InRoom()) RoomObjects::Current().Stream();
}

void Network::Shutdown() {
    Disconnect();
    // Messages still queued are thrown away unseen, which is why no callback follows the
    // disconnection.
    while (Client().Next()) {
    }
    levelLoad = {};
    RoomObjects::Current() = {};
}

}  // namespace oncoming
