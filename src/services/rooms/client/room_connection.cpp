/*
 * Keeps a connection to a room server going on a thread of its own, which alternates between
 * `Serve` and a wait for input. `Serve` holds the mutex while it polls, so the transport's
 * callbacks run under the same lock that `Send` and `Collect` take. Outgoing messages pass through
 * `Pass`, which may park them in `waiting_`, to `Transmit`; incoming ones gather in `arrived_`
 * until collected. The clock figures are atomics, so the time can be read without the lock.
 */
#include "services/rooms/client/room_connection.h"

#include "engine/base/log.h"

namespace oncoming {
namespace {

using namespace std::chrono_literals;

constexpr auto kLongestSilence = 4500ms;
constexpr auto kPingInterval = 500ms;
constexpr auto kServiceInterval = 10ms;
constexpr std::array<PeerId, 1> kServer{0};

}  // namespace

// `thread_` is the last member, so `Run` starts when all the others are ready, and the thread is
// stopped and joined before they are destroyed.
RoomConnection::RoomConnection(ServerAddress address, RoomMessage::Hello hello)
    : address_(std::move(address)),
      hello_(std::move(hello)),
      thread_([this](const std::stop_token& stop) { Run(stop); }) {}

void RoomConnection::Send(const RoomMessage::ToServer& message, std::optional<std::int64_t> moment) {
    const std::scoped_lock lock(mutex_);
    if (moment && *moment > StreamMoment()) return timed_.push_back({*moment, message});
    if (std::holds_alternative<RoomMessage::StreamUpdate>(message)) {
        // After the updates sent before it.
        PassTimed(INT64_MAX);
    } else if (std::holds_alternative<RoomMessage::LeaveRoom>(message) ||
               std::holds_alternative<RoomMessage::EnterRoom>(message) ||
               std::holds_alternative<RoomMessage::JoinRandomRoom>(message)) {
        timed_.clear();
    }
    Pass(message);
    // The transport holds messages back until its next round; this spares them that wait.
    // `nextPing_` is set only once a transport has connected, so `transport_` is not null here.
    if (nextPing_ && !moving_ && !ended_) transport_->Flush();
}

void RoomConnection::PassTimed(std::int64_t moment) {
    // `Pass` may add to `waiting_` but does not touch `timed_`, so it can run in the midst of the
    // erasing.
    std::erase_if(timed_, [&](const Timed& timed) {
        if (timed.moment > moment) return false;
        Pass(timed.message);
        return true;
    });
}

/// Until the server has answered a request for a room, the client may be on its way to another loop, and the one that
/// it leaves would not hear what comes meanwhile: that waits for the answer.
void RoomConnection::Pass(const RoomMessage::ToServer& message) {
    if (ended_) return;
    if (moving_ || awaitingEntry_) return waiting_.push_back(message);
    // Before the first connection is up, a message is dropped, not queued.
    if (!nextPing_) return;
    Transmit(message);
    if (std::holds_alternative<RoomMessage::LeaveRoom>(message)) {
        inRoom_ = false;
    } else if (std::holds_alternative<RoomMessage::EnterRoom>(message) ||
               std::holds_alternative<RoomMessage::JoinRandomRoom>(message)) {
        // In a room, the server answers no such request.
        awaitingEntry_ = !inRoom_;
    }
}

void RoomConnection::PassWaiting() {
    // The list is detached first because `Pass` may refill it: of a waiting leave, entry and call,
    // the first two go out and the call waits again for the entry's answer.
    for (const RoomMessage::ToServer& message : std::exchange(waiting_, {})) Pass(message);
}

void RoomConnection::Collect(std::deque<RoomMessage::ToClient>& inbox) {
    const std::scoped_lock lock(mutex_);
    std::ranges::move(arrived_, std::back_inserter(inbox));
    arrived_.clear();
}

DisconnectCause RoomConnection::Cause() {
    const std::scoped_lock lock(mutex_);
    return cause_;
}

int RoomConnection::ServerTime() const { return static_cast<int>(ServerClock() / 1000); }

std::int64_t RoomConnection::ServerClock() const { return LocalTime() + clockOffset_; }

std::int64_t RoomConnection::StreamMoment(std::chrono::milliseconds lead) const {
    // The one-way time is added because the moment of arrival counts. With phase 0, a server clock
    // of 1030 ms and 40 ms on the way, 1070 * 15 / 1000 gives moment 16, not 15.
    return RoomMessage::StreamMoment((ServerClock() + oneWay_) / 1000 + lead.count(), streamPhase_);
}

std::chrono::milliseconds RoomConnection::NextWait() const {
    const std::int64_t next = RoomMessage::StreamMomentStart(StreamMoment() + 1, streamPhase_);
    // Rounded up, so that the thread does not wake just short of the moment. A moment that has
    // meanwhile begun gives a negative wait, which the clamp turns into none.
    const auto untilNext =
        std::chrono::ceil<std::chrono::milliseconds>(std::chrono::microseconds(next * 1000 - ServerClock() - oneWay_));
    return std::clamp(untilNext, 0ms, kServiceInterval);
}

void RoomConnection::Run(const std::stop_token& stop) {
    try {
        transport_ = Transport::Dial(address_);
        while (!stop.stop_requested() && Serve()) transport_->WaitForInput(NextWait());
    } catch (const std::exception& error) {
        // Unwinding has already released the lock that `Serve` held, so taking it again cannot
        // deadlock.
        const std::scoped_lock lock(mutex_);
        End(DisconnectCause::Failure, error.what());
    }
}

bool RoomConnection::Serve() {
    const std::scoped_lock lock(mutex_);
    const Clock::time_point now = Clock::now();
    if (nextPing_ && !moving_ && now >= *nextPing_) {
        nextPing_ = now + kPingInterval;
        Transmit(RoomMessage::Ping{static_cast<int>(LocalTime())});
    }
    // Ahead of the poll, which sends what is held, so that due updates leave in this round.
    PassTimed(StreamMoment());
    transport_->Poll(*this);
    // Moving replaces `transport_`, which must not happen inside its own `Poll`; `OnMessage`
    // therefore only notes the destination.
    if (elsewhere_ && !ended_) MoveOn(*std::exchange(elsewhere_, std::nullopt));
    if (now - lastHeard_ > kLongestSilence) End(DisconnectCause::Timeout, "the server does not answer");
    return !ended_;
}

void RoomConnection::MoveOn(const RoomMessage::RoomElsewhere& where) {
    if (where.port <= 0 || where.port > UINT16_MAX) return End(DisconnectCause::Failure, "the server sends nowhere");
    hello_.ticket = where.ticket;
    // The old connection says goodbye as it goes.
    transport_ = Transport::Dial({.host = address_.host, .port = static_cast<std::uint16_t>(where.port)});
    moving_ = true;
    // Gives the new server the full time to answer.
    lastHeard_ = Clock::now();
}

/// The first ping goes ahead of the greeting, so that the clock is set by the time the client is welcome.
void RoomConnection::OnPeerConnected(PeerId) {
    nextPing_ = Clock::now() + kPingInterval;
    Transmit(RoomMessage::Ping{static_cast<int>(LocalTime())});
    Transmit(hello_);
    // Whatever waits is heard there after the entry that the ticket asks for.
    moving_ = false;
    awaitingEntry_ = false;
    // Both flags must be cleared first, or `Pass` would put everything back in the queue.
    PassWaiting();
}

void RoomConnection::OnMessage(PeerId, std::span<const std::uint8_t> bytes) {
    lastHeard_ = Clock::now();
    auto message = Decode<RoomMessage::ToClient>(bytes);
    if (const auto* pong = std::get_if<RoomMessage::Pong>(&message)) return AdjustClock(*pong);
    if (const auto* goodbye = std::get_if<RoomMessage::Goodbye>(&message)) {
        return End(DisconnectCause::Refused, goodbye->reason);
    }
    if (auto* elsewhere = std::get_if<RoomMessage::RoomElsewhere>(&message)) {
        elsewhere_ = std::move(*elsewhere);
        return;
    }
    const auto* entered = std::get_if<RoomMessage::RoomEntered>(&message);
    if (entered) streamPhase_ = entered->streamPhase;
    if (entered || std::holds_alternative<RoomMessage::RoomLeft>(message)) inRoom_ = entered != nullptr;
    if (awaitingEntry_ && (entered || std::holds_alternative<RoomMessage::EntryRefused>(message))) {
        awaitingEntry_ = false;
        PassWaiting();
    }
    // A poll may deliver more after the end; dropping it keeps the `Goodbye` last.
    if (!ended_) arrived_.push_back(std::move(message));
}

void RoomConnection::OnPeerGone(PeerId, bool closed) {
    if (closed) return End(DisconnectCause::ServerGone, "the server has gone");
    End(DisconnectCause::Timeout, "the server does not answer");
}

void RoomConnection::Transmit(const RoomMessage::ToServer& message) {
    const Bytes bytes = Encode(message);
    if (bytes.size() > RoomMessage::kLargest) return Log::Error("A message of {} bytes is too large", bytes.size());
    transport_->Send(kServer, bytes, RoomMessage::DeliveryOf(message));
}

void RoomConnection::AdjustClock(const RoomMessage::Pong& pong) {
    // After a best of 40,000 microseconds the next limit is 40,100: a trip of 40,080 resets the
    // clock, while one of 40,200 updates only the round trip shown.
    const bool best = clock_.Take(LocalTime(), pong);
    roundTripMs_ = static_cast<int>(clock_.roundTrip / 1000);
    if (!best) return;
    oneWay_ = clock_.oneWay;
    clockOffset_ = clock_.offset;
}

void RoomConnection::End(DisconnectCause cause, std::string reason) {
    // The first cause stands, and only one `Goodbye` is added.
    if (std::exchange(ended_, true)) return;
    cause_ = nextPing_ || cause == DisconnectCause::Refused ? cause : DisconnectCause::ServerUnreachable;
    arrived_.emplace_back(RoomMessage::Goodbye{std::move(reason)});
}

std::int64_t RoomConnection::LocalTime() const { return (Clock::now() - started_) / 1us; }

}  // namespace oncoming
