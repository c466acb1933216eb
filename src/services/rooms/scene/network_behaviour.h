// A component that is told what happens on the room service.
#pragma once

#include "engine/scene/component.h"
#include "services/rooms/protocol/room.h"

namespace oncoming {

class NetworkView;

/// The callbacks come at the start of a frame, while the component is live, and never inside the call that caused them.
class NetworkBehaviour : public Component {
public:
    NetworkBehaviour();

    virtual void OnConnectedToMaster() {}
    /// Also when the connection could not be made. In a room, `OnLeftRoom` comes first.
    virtual void OnDisconnected() {}

    virtual void OnJoinedLobby() {}
    /// Only when asked for; entering a room leaves the lobby silently.
    virtual void OnLeftLobby() {}
    /// The whole list, on joining the lobby and then four times a second.
    virtual void OnRoomListUpdate(const std::vector<RoomListing>& /*rooms*/) {}
    virtual void OnFriendListUpdate(const std::vector<FriendStatus>& /*friends*/) {}

    virtual void OnJoinRandomFailed(const std::string& /*reason*/) {}
    /// Of a room that was asked for by name.
    virtual void OnJoinRoomFailed(const std::string& /*reason*/) {}
    /// Before `OnJoinedRoom`.
    virtual void OnCreatedRoom() {}
    virtual void OnJoinedRoom() {}
    virtual void OnLeftRoom() {}
    virtual void OnPlayerEnteredRoom(const RoomPlayer& /*player*/) {}
    /// Its objects are destroyed at the end of this frame.
    virtual void OnPlayerLeftRoom(const RoomPlayer& /*player*/) {}
    virtual void OnOwnershipRequest(NetworkView& /*view*/, const RoomPlayer& /*requester*/) {}
};

}  // namespace oncoming
