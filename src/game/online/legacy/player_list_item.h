// One row of a room's list of players, from which that player can be made a friend.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/widgets/label.h"
#include "services/rooms/scene/network_behaviour.h"

namespace oncoming {

class PlayerListItem final : public NetworkBehaviour {
public:
    Ref<Label> text, infoText;
    /// Marks the player's own row, which has no `addFriend` button.
    Ref<Object> myCheck, addFriend;

    void SetUp(const RoomPlayer& player);
    void AddFriend();

private:
    void OnPlayerLeftRoom(const RoomPlayer& player) override;
    void OnLeftRoom() override { GetObject().Destroy(); }
    Routine ShowInfoText(std::string key, Color color);

    RoomPlayer player_;
};

}  // namespace oncoming
