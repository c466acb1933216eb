/*
 * Ties one object to its copies at the other players, through an id that they share. Calls and
 * stream updates leave through the room client and come back in through the two Receive methods,
 * which check the sender against the current owner or master before the game's code sees any
 * values. Who owns a view is worked out anew by OwnerActor at each question, so sending, receiving
 * and IsMine agree. Outside a room nothing is sent, and IsMine falls back on a local flag.
 */
#include "services/rooms/scene/network_view.h"

#include "engine/base/log.h"
#include "services/rooms/scene/network.h"
#include "services/rooms/scene/room_objects.h"

namespace oncoming {
namespace {

/// FNV-1a, which is the same on every machine.
ViewId SceneViewId(std::string_view name) {
    std::uint32_t hash = 2166136261;
    for (const unsigned char letter : name) hash = (hash ^ letter) * 16777619;
    // The result lies between 1 and kFirstCreatedView - 1. Were that constant 1000, a hash of 1998
    // would give 1 + 0 = 1, and 1997 would give 999.
    return static_cast<ViewId>(1 + hash % (kFirstCreatedView - 1));
}

}  // namespace

void NetworkView::JoinScene(std::string sceneViewName) {
    sceneViewName_ = std::move(sceneViewName);
    // The id must be set before the view is added, as RoomObjects is handed the view itself.
    id_ = SceneViewId(sceneViewName_);
    RoomObjects::Current().AddSceneView(*this);
}

const RoomPlayer* NetworkView::Owner() const {
    return IsShared() ? Network::Client().FindPlayer(OwnerActor()) : nullptr;
}

bool NetworkView::IsMine() const {
    return IsShared() ? OwnerActor() == Network::LocalPlayer().actorNumber : mineOffline_;
}

void NetworkView::RequestOwnership() const {
    if (transferable && IsSceneView(id_)) Network::Client().Send(RoomMessage::RequestView{id_});
}

void NetworkView::TransferOwnership(int actorNumber) const {
    if (transferable && IsSceneView(id_)) Network::Client().Send(RoomMessage::TransferView{id_, actorNumber});
}

void NetworkView::OnDestroy() {
    // Only the owner of a created object announces its end; the destruction of a copy or of a
    // scene view stays local.
    if (IsShared() && IsMine() && !IsSceneView(id_)) Network::Client().Send(RoomMessage::DestroyObject{id_});
}

bool NetworkView::IsShared() const { return id_ != kNoView && Network::InRoom(); }

int NetworkView::OwnerActor() const {
    const RoomClient& client = Network::Client();
    // A scene view whose owner is not in the room falls to the master. With owner 3 gone and
    // master 1, a scene view answers 1, while a created one still answers 3, for which Owner finds
    // no player.
    return IsSceneView(id_) && !client.FindPlayer(owner_) ? client.MasterActor() : owner_;
}

void NetworkView::SendCall(std::string_view name, Target target, NetValues arguments) const {
    if (!IsShared()) return;
    RoomMessage::Call call{id_, std::string(name), std::move(arguments), target == Target::AllBuffered,
                           Network::LocalPlayer().actorNumber};
    Network::Client().Send(call);
    // The player's own call goes through the client too, instead of straight to Receive. It comes
    // after Send because the move empties it.
    if (target != Target::Others) Network::Client().SendToSelf(std::move(call));
}

/// Each update is whole, so that a lost one holds up none after it. Only one that must arrive goes reliably: on its
/// channel a reliable update keeps back the unreliable ones behind it until it is through, which on a lossy line is
/// longer than the copy can guess ahead.
void NetworkView::SendStream(std::int64_t moment) {
    if (!IsLive() || !IsStreaming() || !IsMine()) return;
    StreamWriter stream;
    observed_->WriteStream(stream);
    // The time keeps only its low 16 bits: 70000 ms is sent as 4464, and 32768 as -32768.
    Network::Client().Send(RoomMessage::StreamUpdate{.view = id_,
                                                     .values = std::move(stream.values),
                                                     .sentAt = static_cast<std::int16_t>(Network::ServerTime()),
                                                     .reliable = stream.mustArrive},
                           moment);
}

void NetworkView::Receive(const RoomMessage::Call& call) {
    const auto found = handlers_.find(call.name);
    if (found == handlers_.end() || found->second.life.Ended()) return;
    const auto& [name, handler] = *found;
    // A buffered call outlives its sender's stay.
    const RoomPlayer* present = Network::Client().FindPlayer(call.sender);
    // For a sender who has left, only the number from the call is filled in.
    const RoomPlayer sender = present ? *present : RoomPlayer{call.sender};
    try {
        // A wrong sender throws just as ill-fitting arguments do, so one catch drops and logs
        // both. Other exceptions from the handler pass through to the caller.
        Demand(handler.sender != Sender::Master || call.sender == Network::Client().MasterActor(),
               "it is not the master");
        Demand(handler.sender != Sender::Owner || call.sender == OwnerActor(), "it is not the owner");
        StreamReader reader(call.arguments);
        handler.invoke(reader, sender);
    } catch (const ProtocolError& error) {
        Log::Warning("The call {} from player {} is dropped: {}", name, call.sender, error.what());
    }
}

void NetworkView::Receive(RoomMessage::StreamUpdate update) {
    // Drops what a former owner sent before the view changed hands.
    if (update.sender != OwnerActor()) return;
    if (update.reliable) {
        // A reliable update becomes the base from which FillDelta completes the unreliable ones
        // after it; one that cannot be completed is dropped.
        receivedBase_ = update.values;
    } else if (!FillDelta(update.values, receivedBase_)) {
        return;
    }
    // Checked only after the base is stored, so that a component that starts streaming later does
    // not lack it.
    if (!IsStreaming()) return;
    try {
        StreamReader stream(update.values);
        observed_->ReadStream(stream);
    } catch (const ProtocolError& error) {
        Log::Warning("An update from player {} is dropped: {}", update.sender, error.what());
    }
}

}  // namespace oncoming
