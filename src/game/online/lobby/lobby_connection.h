// How a lobby reaches the room service: under the player's name, and in the region of the player's settings.
#pragma once

#include <string_view>

namespace oncoming {

/// The owning lobby passes its connection callbacks on to it.
class LobbyConnection {
public:
    /// Does not connect a second time. A player who has kept the default name is called `guestPrefix` and a number.
    void Connect(std::string_view guestPrefix);

    /// Joins the lobby; or, with a region chosen by hand, leaves for that region first and returns false.
    [[nodiscard]] bool OnConnectedToMaster();
    /// Whether `OnConnectedToMaster` would now join the lobby.
    [[nodiscard]] bool StaysConnected() const;
    /// True if this was the move to the chosen region, which then goes on.
    [[nodiscard]] bool OnDisconnected();

    /// Into the game manager's regions, once connected to one of them.
    [[nodiscard]] int RegionIndex() const { return regionIndex_; }

private:
    static constexpr int kUnknownRegion = -404;

    void RecordRegion();

    enum class Move { NotYet, Leaving, Done };

    Move move_ = Move::NotYet;
    int regionIndex_ = kUnknownRegion;
};

/// The last number of a room's name.
[[nodiscard]] int RandomRoomNumber();

}  // namespace oncoming
