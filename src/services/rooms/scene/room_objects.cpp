/*
 * Keeps the map from view id to view, and applies the room's messages through it. One's own
 * objects and those that others announce are both set up by `Build`, so they differ only in where
 * the id and the sender come from. Calls, stream updates and transfers for an id without a view
 * are ignored, as they may arrive after the object has gone. Walks over the views use the copy
 * that `Living` makes, since what they run may change the map.
 */
#include "services/rooms/scene/room_objects.h"

#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "services/rooms/scene/network.h"

namespace oncoming {
namespace {

/// Half a stream interval: a slower frame's updates would wait too long.
constexpr int kLongestLeadMs = 500 / RoomMessage::kStreamRate;

}  // namespace

RoomObjects& RoomObjects::Current() {
    static RoomObjects objects;
    return objects;
}

// Ids are all that messages carry, so two names with one id could not be told apart. A second view
// of the same name is left out while the first is found, and messages go to the first.
void RoomObjects::AddSceneView(NetworkView& view) {
    const NetworkView* other = Find(view.id_);
    if (!other) {
        views_[view.id_] = view;
    } else if (other->sceneViewName_ != view.sceneViewName_) {
        throw FatalError(fmt::format("the views {} and {} have the same id; rename one", other->sceneViewName_,
                                     view.sceneViewName_));
    }
}

NetworkView* RoomObjects::Find(ViewId id) const {
    const auto found = views_.find(id);
    return found == views_.end() ? nullptr : found->second.Get();
}

Object& RoomObjects::CreateOwn(const std::string& path, Vec3 position, Quat rotation) {
    if (!templates_.contains(path)) throw std::out_of_range("there is no template " + path);
    // Outside a room the template is built directly: the view gets no id, no entry in `views_` and
    // no message.
    if (!Network::InRoom()) return Scene::Root().Instantiate(templates_[path], position, rotation);
    const RoomMessage::CreateObject creation{NextOwnId(), path, position, rotation, Network::LocalPlayer().actorNumber};
    // First, so that it goes ahead of whatever the object sends as it wakes.
    Network::Client().Send(creation);
    return Build(creation);
}

void RoomObjects::Stream() {
    // In the last frame before each of the room's moments, guessing that the next frame takes as long as this one;
    // the connection holds the updates until the moment, to reach the server with the other cars'.
    const auto lead =
        std::chrono::milliseconds(std::clamp(static_cast<int>(std::ceil(Time::DeltaTime() * 1000)), 0, kLongestLeadMs));
    // The frame time is rounded up to whole milliseconds: 16.1 ms gives a lead of 17, unless the
    // cap is lower.
    const std::int64_t moment = Network::Client().StreamMoment(lead);
    // Several frames may fall before the same moment; only the first of them sends.
    if (moment == lastStreamMoment_) return;
    lastStreamMoment_ = moment;
    for (const Ref<NetworkView>& view : Living()) {
        // Checked again, as the stream of an earlier view may have destroyed this one.
        if (view) Guarded("a stream", [&] { view->SendStream(moment); });
    }
}

void RoomObjects::LeaveRoom() {
    for (const Ref<NetworkView>& view : Living()) {
        view->owner_ = 0;
        if (IsSceneView(view->id_)) continue;
        views_.erase(std::exchange(view->id_, kNoView));
        // `Build` noted here whether the view was one's own. The owner can no longer tell, as it
        // was reset above.
        if (!view->mineOffline_) view->GetObject().Destroy();
    }
}

void RoomObjects::Receive(const RoomMessage::Call& call) const {
    if (NetworkView* view = Find(call.view)) view->Receive(call);
}

void RoomObjects::Receive(const RoomMessage::StreamUpdate& update) const {
    if (NetworkView* view = Find(update.view)) view->Receive(update);
}

void RoomObjects::Receive(const RoomMessage::CreateObject& creation) {
    const bool inTheWorld = IsSound(creation.position) && glm::length(creation.position) < kWorldRadius;
    // Another player's client chose these values. An unknown path must stop here, or `at` in
    // `Build` would throw.
    if (!templates_.contains(creation.path) || !inTheWorld || !IsSound(creation.rotation)) {
        return Log::Warning("An object from player {} is dropped: its template or pose is unusable", creation.sender);
    }
    Build(creation);
}

void RoomObjects::Receive(const RoomMessage::DestroyObject& destruction) {
    if (NetworkView* view = Find(destruction.view)) view->GetObject().Destroy();
    views_.erase(destruction.view);
}

void RoomObjects::Receive(const RoomMessage::TransferView& transfer) {
    NetworkView* view = Find(transfer.view);
    if (!view || !view->transferable) return;
    view->owner_ = transfer.owner;
}

Object& RoomObjects::Build(const RoomMessage::CreateObject& creation) {
    const auto build = [&](Object& object) {
        templates_.at(creation.path)(object);
        NetworkView& view = object.Require<NetworkView>();
        view.id_ = creation.view;
        view.owner_ = creation.sender;
        // Noted once the id and the owner are set, for `LeaveRoom` to read.
        view.mineOffline_ = view.IsMine();
        views_[creation.view] = view;
    };
    return Scene::Root().Instantiate(build, creation.position, glm::normalize(creation.rotation));
}

/// Goes round the seat's range, so that late messages for an old object do not reach a new one.
ViewId RoomObjects::NextOwnId() {
    for (int tried = 0; tried < kViewsPerSeat; ++tried) {
        // Steps before it tries, so the first id given is at place 1, and place 0 comes up when
        // the round ends.
        nextPlace_ = (nextPlace_ + 1) % kViewsPerSeat;
        const auto id = static_cast<ViewId>(FirstViewOfSeat(Network::Client().Seat()) + nextPlace_);
        if (!Find(id)) return id;
    }
    throw std::length_error("there are too many objects on the network");
}

std::vector<Ref<NetworkView>> RoomObjects::Living() {
    std::erase_if(views_, [](const auto& entry) { return !entry.second; });
    std::vector<Ref<NetworkView>> living;
    for (const auto& [id, view] : views_) living.push_back(view);
    return living;
}

}  // namespace oncoming
