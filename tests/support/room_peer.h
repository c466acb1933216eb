// Another player on the room service, with no game behind it.
#pragma once

#include <thread>

#include "services/rooms/client/room_client.h"

namespace oncoming {

class RoomPeer : public RoomClient {
public:
    /// Returns once it is connected.
    explicit RoomPeer(const ServerAddress& address, const std::string& region = "", std::string userId = "") {
        server = address;
        wantedUserId = std::move(userId);
        Connect(region);
        Await<RoomMessage::Welcome>();
    }

    /// The very next message. Throws if none comes.
    RoomMessage::ToClient AwaitAny() {
        using namespace std::chrono;
        for (const auto deadline = steady_clock::now() + 20s; steady_clock::now() < deadline;) {
            if (Poll() > 0) return *Next();
            std::this_thread::sleep_for(1ms);
        }
        throw std::runtime_error("no message came");
    }

    /// Skips messages of other kinds.
    template <class Message>
    Message Await() {
        for (;;) {
            const RoomMessage::ToClient message = AwaitAny();
            if (const auto* wanted = std::get_if<Message>(&message)) return *wanted;
        }
    }

    void Enter(const std::string& room, RoomOptions options = {}) {
        JoinOrCreateRoom(room, std::move(options));
        Await<RoomMessage::RoomEntered>();
    }

    /// Returns once the server has dealt with all that was sent before.
    void Settle() {
        FindFriends({});
        Await<RoomMessage::Friends>();
    }

    [[nodiscard]] ViewId OwnView(int place = 0) const { return static_cast<ViewId>(FirstViewOfSeat(Seat()) + place); }
};

}  // namespace oncoming
