// How a lobby reaches the room service: under the player's name, and in the region of the player's settings.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/base/run.h"

namespace oncoming {

/// The owning lobby passes its connection callbacks on to it.
class LobbyConnection {
public:
    /// When the nickname is given: on connecting only, or also to a player who is connected already.
    enum class Naming { OnConnect, Always };

    /// Does not connect a second time. A player who has kept the default name is called `guestPrefix` and a number.
    void Connect(std::string_view guestPrefix, Naming naming = Naming::OnConnect);

    /// Joins the lobby; or, with a region chosen by hand that is still to be moved to, leaves for it first and
    /// returns false. A lobby that has been disconnected once no longer moves.
    [[nodiscard]] bool OnConnectedToMaster(bool attemptToConnect = true);
    /// Whether `OnConnectedToMaster` would now join the lobby.
    [[nodiscard]] bool StaysConnected(bool attemptToConnect = true) const;
    /// True if this was the move to the chosen region, which then goes on.
    [[nodiscard]] bool OnDisconnected();

    /// Into the game manager's regions, once connected to one of them.
    [[nodiscard]] int RegionIndex() const { return regionIndex_; }

    /// The code of the region chosen by hand that the server would not take, once; empty when none was refused.
    /// The menu, to which a refused player returns, says so.
    [[nodiscard]] static std::string TakeRefusedRegion() { return std::exchange<std::string>(refusedRegion_, {}); }

private:
    static constexpr int kUnknownRegion = -404;

    void RecordRegion();

    enum class Move { NotYet, Leaving, Arriving, Done };

    static inline PerRun<std::string> refusedRegion_;

    Move move_ = Move::NotYet;
    int regionIndex_ = kUnknownRegion;
};

/// The last number of a room's name.
[[nodiscard]] int RandomRoomNumber();

}  // namespace oncoming
