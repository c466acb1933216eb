// One connection to a room server. A thread of its own keeps it alive and the clocks in step, however long a frame
// takes.
#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "services/rooms/client/disconnect_cause.h"
#include "services/rooms/protocol/messages.h"
#include "services/rooms/protocol/transport.h"

namespace oncoming {

class RoomConnection final : Transport::Receiver {
public:
    RoomConnection(ServerAddress address, RoomMessage::Hello hello);

    /// Nothing is sent before the server's `Welcome` or after its `Goodbye`. What is sent between a request for a room
    /// and its answer goes after the answer, or, if the server sends the client to another of its ports, once it is
    /// there. A stream's update that is given one of the room's moments still to come waits for it, so as to reach
    /// the server at that moment with the other cars' updates; one that leaves the room drops those that wait.
    void Send(const RoomMessage::ToServer& message, std::optional<std::int64_t> moment = {});
    /// Moves what has arrived to the end of `inbox`. However the connection ends, the last message is a `Goodbye`.
    void Collect(std::deque<RoomMessage::ToClient>& inbox);

    /// Milliseconds since the server started; wraps round.
    [[nodiscard]] int ServerTime() const;
    [[nodiscard]] int RoundTripMs() const { return roundTripMs_; }
    /// The room's stream moment (see `RoomMessage::StreamMoment`) that a message sent `lead` from now reaches the
    /// server in.
    [[nodiscard]] std::int64_t StreamMoment(std::chrono::milliseconds lead = {}) const;
    /// `None` until it has ended.
    [[nodiscard]] DisconnectCause Cause();

private:
    using Clock = std::chrono::steady_clock;

    void Run(const std::stop_token& stop);
    /// False once the connection has ended.
    bool Serve();
    /// To where the server has sent it, with the ticket that it was given.
    void MoveOn(const RoomMessage::RoomElsewhere& where);
    void Pass(const RoomMessage::ToServer& message);
    void PassWaiting();
    void OnPeerConnected(PeerId peer) override;
    void OnMessage(PeerId peer, std::span<const std::uint8_t> bytes) override;
    void OnPeerGone(PeerId peer, bool closed) override;
    void Transmit(const RoomMessage::ToServer& message);
    /// Passes on the stream's updates that wait for a moment up to `moment`.
    void PassTimed(std::int64_t moment);
    /// Until the next of the room's moments, or the next look at the connection.
    [[nodiscard]] std::chrono::milliseconds NextWait() const;
    void AdjustClock(const RoomMessage::Pong& pong);
    /// Until the server has answered, any cause but a refusal means that it could not be reached.
    void End(DisconnectCause cause, std::string reason);
    /// Microseconds since the connection began.
    [[nodiscard]] std::int64_t LocalTime() const;
    /// In microseconds.
    [[nodiscard]] std::int64_t ServerClock() const;

    const ServerAddress address_;
    RoomMessage::Hello hello_;
    const Clock::time_point started_ = Clock::now();
    /// `clock_`'s, for the other threads.
    std::atomic<std::int64_t> clockOffset_ = 0;
    std::atomic<int> roundTripMs_ = 0;
    std::atomic<int> streamPhase_ = 0;
    std::atomic<std::int64_t> oneWay_ = 0;

    std::mutex mutex_;
    std::unique_ptr<Transport> transport_;
    std::vector<RoomMessage::ToClient> arrived_;
    std::optional<RoomMessage::RoomElsewhere> elsewhere_;
    bool moving_ = false;
    bool awaitingEntry_ = false;
    bool inRoom_ = false;                         ///< As the server will see it when it reads what was sent last.
    std::vector<RoomMessage::ToServer> waiting_;  ///< Sent while moving, or before an entry is answered.
    struct Timed {
        std::int64_t moment;
        RoomMessage::ToServer message;
    };
    std::vector<Timed> timed_;  ///< In the order sent.
    Clock::time_point lastHeard_ = started_;
    std::optional<Clock::time_point> nextPing_;  ///< Empty until the server has answered.
    RoomMessage::ClockReckoning clock_;
    bool ended_ = false;
    DisconnectCause cause_ = DisconnectCause::None;

    std::jthread thread_;
};

}  // namespace oncoming
