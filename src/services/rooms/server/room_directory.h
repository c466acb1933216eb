// What all the loops of one room server share: where each room is, who is online, and the tickets that take a
// client from one loop to another. Each loop serves its own clients and rooms; this is the only thing they lock.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <variant>

#include "services/rooms/protocol/messages.h"

namespace oncoming {

class RoomDirectory {
public:
    using Clock = std::chrono::steady_clock;

    /// What a client is taken to: one room, on one loop.
    struct Passage {
        std::string region;
        RoomPlayer player;
        std::string room;
        /// Set when the client may make the room, if it is not there yet.
        std::optional<RoomOptions> options;
        /// A refusal then says that no room matches.
        bool random = false;
    };

    /// A client's request, decided. A refusal has a reason; else the passage is for `loop`, and, when that is not the
    /// asker's, the ticket takes the client there.
    struct Route {
        const char* refusal = nullptr;
        int loop = 0;
        Passage passage;
        std::string ticket;
    };

    /// A ticket unused for this long is void, and what it held is let go.
    static constexpr std::chrono::seconds kTicketLifetime{10};

    explicit RoomDirectory(int loops);

    /// Since the server started, the same on every loop.
    [[nodiscard]] std::chrono::microseconds Uptime() const;
    void SetPort(int loop, std::uint16_t port);
    [[nodiscard]] std::uint16_t Port(int loop) const;

    /// A client has said hello in a region, or has gone from it.
    void Arrive(const std::string& region, const std::string& userId);
    void Depart(const std::string& region, const std::string& userId);

    /// Settles where an `EnterRoom` or a `JoinRandomRoom` of a client on loop `asker` goes. A new room's name is held
    /// for the loop with the fewest players; the first loop, which greets every client, comes last among equals.
    [[nodiscard]] Route Decide(int asker, const Passage& who, const RoomMessage::ToServer& request);
    /// The passage that the ticket was issued for on loop `loop`, once.
    [[nodiscard]] std::optional<Passage> Redeem(int loop, const std::string& ticket);
    /// Whether a room of that name may be made on that loop: its name is held for it, or free and now held for it.
    [[nodiscard]] bool Claim(int loop, const std::string& region, const std::string& room);

    /// What the lobby and matchmaking see of a room that a loop hosts, as it changes.
    void Publish(int loop, const std::string& region, const RoomListing& listing, bool visible);
    void Withdraw(const std::string& region, const std::string& room);
    /// Where a player is, for its friends; empty outside a room.
    void Locate(const std::string& region, const std::string& userId, const std::string& room);

    [[nodiscard]] RoomMessage::RoomList List(const std::string& region) const;
    [[nodiscard]] std::vector<FriendStatus> Friends(const std::string& region,
                                                    const std::vector<std::string>& userIds) const;

    /// Lets go of what void tickets held.
    void Sweep();

private:
    using Key = std::pair<std::string, std::string>;  ///< Region, then room name or user id.

    struct Room {
        int loop = 0;
        RoomListing listing;
        bool visible = true;
        bool hosted = false;  ///< Until then its name is only held.
        int coming = 0;       ///< Clients with a ticket for it.
        Clock::time_point heldAt;
    };

    struct Ticket {
        int loop = 0;
        Passage passage;
        Clock::time_point voidFrom;
    };

    struct Presence {
        int connections = 0;
        std::string room;
    };

    [[nodiscard]] int LeastBusyLoop() const;
    [[nodiscard]] const Room* Match(const std::string& region, const RoomProperties& expected) const;
    /// Issues a ticket unless the passage is for the asker's own loop.
    [[nodiscard]] Route Send(int asker, int loop, Passage passage);
    /// What a ticket held, once it is used or void.
    void Unbook(const Ticket& ticket);
    void Leave(const std::string& region, const std::string& userId);

    const Clock::time_point started_ = Clock::now();
    mutable std::mutex mutex_;
    std::vector<std::uint16_t> ports_;
    std::vector<int> players_;  ///< In each loop's rooms, or coming to them.
    std::map<Key, Room> rooms_;
    std::map<std::string, Ticket> tickets_;
    std::map<std::string, int> online_;
    std::map<Key, Presence> presence_;
    std::random_device entropy_;
};

/// The properties that a room with these options lists. Throws `ProtocolError` for options that no room may have.
[[nodiscard]] RoomProperties ListedProperties(const RoomOptions& options);

}  // namespace oncoming
