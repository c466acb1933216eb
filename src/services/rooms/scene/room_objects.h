// The scene's objects that are on the network, and the templates from which a player may create more.
#pragma once

#include "engine/scene/object.h"
#include "services/rooms/scene/network_view.h"

namespace oncoming {

/// For `Network` and `NetworkView`, not for game code.
class RoomObjects {
public:
    [[nodiscard]] static RoomObjects& Current();

    void AddTemplate(std::string path, Template source) { templates_[std::move(path)] = std::move(source); }
    void AddSceneView(NetworkView& view);
    /// Null without one.
    [[nodiscard]] NetworkView* Find(ViewId id) const;

    Object& CreateOwn(const std::string& path, Vec3 position, Quat rotation);
    /// Sends the streams of one's own views when they are due.
    void Stream();
    /// The others' objects go; one's own stay, off the network.
    void LeaveRoom();

    void Receive(const RoomMessage::Call& call) const;
    void Receive(const RoomMessage::StreamUpdate& update) const;
    void Receive(const RoomMessage::CreateObject& creation);
    void Receive(const RoomMessage::DestroyObject& destruction);
    void Receive(const RoomMessage::TransferView& transfer);

private:
    Object& Build(const RoomMessage::CreateObject& creation);
    [[nodiscard]] ViewId NextOwnId();
    /// A copy, since game code may add and remove views while the caller walks it.
    [[nodiscard]] std::vector<Ref<NetworkView>> Living();

    std::map<std::string, Template> templates_;
    std::map<ViewId, Ref<NetworkView>> views_;
    int nextPlace_ = 0;
    std::int64_t lastStreamMoment_ = 0;
};

}  // namespace oncoming
