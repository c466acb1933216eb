// Fills a room server on loopback with players who each stream a car, and prints one JSON line of what they saw.
// The exit status is 1 if an update was lost, or if the slowest hundredth took longer than the target. With several
// loops, the players greet the first and are sent on to where their rooms are, as the game is. The updates begin once
// all are in their rooms; each sends its own at its room's moments, on the server's clock as the game's connection
// keeps it.
#include <random>
#include <thread>

#include <CLI/CLI.hpp>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/base/json.h"
#include "services/rooms/server/room_server.h"

namespace oncoming {
namespace {

using namespace RoomMessage;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kPlayersPerRoom = 8;
/// The updates begin once every player is in its room, or after this, with those who are.
constexpr auto kLongestGathering = 30s;
constexpr auto kTimeToDrain = 2s;
constexpr auto kTimeToSetClocks = 2s;
constexpr std::size_t kStampPlace = 6;
constexpr auto kUpkeepInterval = 100ms;
/// As the game's connection does, to keep its place and its clock; the players' pings are spread over it, as those
/// of players who came at different times would be.
constexpr auto kPingInterval = 500ms;
constexpr auto kLookInterval = 1ms;

const Clock::time_point programStart = Clock::now();

/// When the players' updates begin: together, once the last of them has entered its room and had time to set its clock,
/// as players do who have been in a room for a while.
class Start {
public:
    explicit Start(int playerCount) : playersLeft_(playerCount) {}

    void OneEntered() {
        if (--playersLeft_ == 0) Fix();
    }

    /// Empty until it is known.
    [[nodiscard]] std::optional<Clock::time_point> Time() {
        if (at_ == 0 && Clock::now() > programStart + kLongestGathering) Fix();
        const Clock::rep at = at_;
        return at == 0 ? std::nullopt : std::optional(Clock::time_point(Clock::duration(at)));
    }

private:
    void Fix() {
        Clock::rep none = 0;
        at_.compare_exchange_strong(none, (Clock::now() + kTimeToSetClocks).time_since_epoch().count());
    }

    std::atomic<int> playersLeft_;
    std::atomic<Clock::rep> at_ = 0;
};

int Microseconds() { return static_cast<int>((Clock::now() - programStart) / 1us); }

double CpuSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// A car's whole ordinary update, with the time in place of the gear. It goes as the game sends the changes between
/// whole updates: unreliably, on the stream's channel.
Bytes CarUpdate(ViewId view) {
    const NetValues values{1.0f, 0.0f, 0.2f,  0.0f,  0.0f, 0.0f,    Microseconds(), 1,        false, false,
                           1.0f, true, false, false, 0,    Vec3(9), Quat(),         Vec3(30), false};
    return Encode(ToServer(StreamUpdate{.view = view, .values = values, .sentAt = INT16_MAX}));
}

struct Tally {
    std::vector<int> delaysUs;
    std::size_t largestUpdate = 0;
    double cpuSeconds = 0;
    int lateToStart = 0;  ///< Players not yet in their rooms when the updates began.
};

class Player final : Transport::Receiver {
public:
    Player(const ServerAddress& server, int room, Start& start, int updates, Tally& tally, std::minstd_rand& random)
        : transport_(Transport::Dial(server)),
          room_(room),
          pingDelay_(std::uniform_int_distribution<int>(0, kPingInterval / 1ms)(random) * 1ms),
          start_(start),
          updatesLeft_(updates),
          tally_(tally) {}

    /// Counts the room's moments as the game's connection does, which sends each update to arrive at its moment.
    [[nodiscard]] std::int64_t Moment() const {
        return StreamMoment((Microseconds() + clock_.offset + clock_.oneWay) / 1000, streamPhase_);
    }

    [[nodiscard]] bool Begun(Clock::time_point now) const {
        const std::optional<Clock::time_point> start = start_.Time();
        return start && now >= *start;
    }

    [[nodiscard]] bool Due(Clock::time_point now) const {
        return view_ != kNoView && updatesLeft_ > 0 && Begun(now) && Moment() != lastMoment_;
    }

    /// True when it has moved to another of the server's ports, and so to another socket.
    bool Step() {
        const Clock::time_point now = Clock::now();
        if (nextPing_ && now >= *nextPing_) {
            Send(Encode(ToServer(Ping{Microseconds()})));
            nextPing_ = now + kPingInterval;
        }
        // The first update waits for a moment too.
        if (!Begun(now)) lastMoment_ = Moment();
        if (Begun(now) && !counted_) {
            counted_ = true;
            tally_.lateToStart += view_ == kNoView ? 1 : 0;
        }
        if (Due(now)) {
            Send(CarUpdate(view_), Delivery::Stream);
            lastMoment_ = Moment();
            --updatesLeft_;
        }
        transport_->Poll(*this);
        if (!elsewhere_) return false;
        ticket_ = elsewhere_->ticket;
        transport_ = Transport::Dial({.port = static_cast<std::uint16_t>(elsewhere_->port)});
        elsewhere_.reset();
        return true;
    }

    [[nodiscard]] int Descriptor() const { return transport_->Descriptor(); }

private:
    void Send(const Bytes& bytes, Delivery delivery = Delivery::Ordered) {
        transport_->Send(std::array{0}, bytes, delivery);
    }

    /// As the game's connection does, the first ping goes ahead of the greeting.
    void OnPeerConnected(PeerId) override {
        Send(Encode(ToServer(Ping{Microseconds()})));
        nextPing_ = Clock::now() + std::exchange(pingDelay_, kPingInterval);
        Send(Encode(ToServer(Hello{.ticket = ticket_})));
        if (ticket_.empty()) {
            Send(Encode(
                ToServer(EnterRoom{Entry::JoinOrCreate, std::to_string(room_), {.maxPlayers = kPlayersPerRoom}})));
        }
    }

    void OnMessage(PeerId, std::span<const std::uint8_t> bytes) override {
        const auto message = Decode<ToClient>(bytes);
        if (const auto* update = std::get_if<StreamUpdate>(&message)) {
            tally_.delaysUs.push_back(Microseconds() - std::get<int>(update->values[kStampPlace]));
            tally_.largestUpdate = std::max(tally_.largestUpdate, bytes.size());
        } else if (const auto* pong = std::get_if<Pong>(&message)) {
            // As the game's connection keeps the server's clock.
            clock_.Take(Microseconds(), *pong);
        } else if (const auto* entered = std::get_if<RoomEntered>(&message)) {
            streamPhase_ = entered->streamPhase;
            if (view_ == kNoView && !counted_) start_.OneEntered();
            view_ = static_cast<ViewId>(FirstViewOfSeat(entered->seat));
            Send(Encode(ToServer(CreateObject{view_, "car"})));
        } else if (const auto* elsewhere = std::get_if<RoomElsewhere>(&message)) {
            elsewhere_ = *elsewhere;
        }
    }

    void OnPeerGone(PeerId, bool) override { view_ = kNoView; }

    std::unique_ptr<Transport> transport_;
    int room_;
    ViewId view_ = kNoView;
    std::optional<RoomElsewhere> elsewhere_;
    std::string ticket_;
    Clock::duration pingDelay_;
    std::optional<Clock::time_point> nextPing_;  ///< Once connected.
    ClockReckoning clock_;
    int streamPhase_ = 0;
    Start& start_;
    std::int64_t lastMoment_ = 0;
    bool counted_ = false;
    int updatesLeft_;
    Tally& tally_;
};

struct Load {
    int rooms = 250;
    int seconds = 10;
    int threads = 4;
    int loops = 1;
    double targetP99Ms = 30;
};

/// Plays every `load.threads`th player from `first` on.
void Play(const Load& load, const ServerAddress& server, int first, Start& start, Tally& tally) {
    const int playerCount = load.rooms * kPlayersPerRoom;
    std::minstd_rand random(static_cast<std::uint32_t>(first + 1));
    std::vector<Player> players;
    for (int i = first; i < playerCount; i += load.threads) {
        players.emplace_back(server, i % load.rooms, start, load.seconds * kStreamRate, tally, random);
    }
    // Each player is served when something has come for it, when its update is due, and now and then for the
    // library's own upkeep. The thread looks every millisecond rather than waiting on the sockets: on loopback the
    // server's send would pay for waking it, which players on other machines do not cost the server.
    const int readable = epoll_create1(EPOLL_CLOEXEC);
    const auto watch = [&](std::uint32_t i) {
        epoll_event wanted{.events = EPOLLIN, .data = {.u32 = i}};
        epoll_ctl(readable, EPOLL_CTL_ADD, players[i].Descriptor(), &wanted);
    };
    const auto step = [&](std::uint32_t i) {
        if (players[i].Step()) watch(i);
    };
    for (std::uint32_t i = 0; i < players.size(); ++i) watch(i);
    std::vector<epoll_event> ready(players.size());
    std::vector<char> served(players.size());
    Clock::time_point nextUpkeep = Clock::now();
    while (!start.Time() || Clock::now() < *start.Time() + std::chrono::seconds(load.seconds) + kTimeToDrain) {
        std::this_thread::sleep_for(kLookInterval);
        const int count = epoll_wait(readable, ready.data(), static_cast<int>(ready.size()), 0);
        std::ranges::fill(served, 0);
        for (int i = 0; i < count; ++i) {
            step(ready[i].data.u32);
            served[ready[i].data.u32] = 1;
        }
        const Clock::time_point now = Clock::now();
        const bool upkeep = now >= nextUpkeep;
        if (upkeep) nextUpkeep = now + kUpkeepInterval;
        for (std::uint32_t i = 0; i < players.size(); ++i) {
            if (!served[i] && (upkeep || players[i].Due(now))) step(i);
        }
    }
    close(readable);
    tally.cpuSeconds = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
}

Json Measure(const Load& load) {
    const int playerCount = load.rooms * kPlayersPerRoom;
    const int capacity = std::min(playerCount, Transport::kMostPeers);
    const RoomServer server({.capacity = capacity, .limits = {.peersPerAddress = capacity}, .loops = load.loops});
    std::vector<Tally> tallies(load.threads);
    Start start(playerCount);
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < load.threads; ++i)
            threads.emplace_back([&, i] { Play(load, {.port = server.Port()}, i, start, tallies[i]); });
    }
    Tally all;
    for (const Tally& tally : tallies) {
        all.delaysUs.insert(all.delaysUs.end(), tally.delaysUs.begin(), tally.delaysUs.end());
        all.largestUpdate = std::max(all.largestUpdate, tally.largestUpdate);
        all.cpuSeconds += tally.cpuSeconds;
        all.lateToStart += tally.lateToStart;
    }
    const double serverSeconds = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - all.cpuSeconds;
    std::ranges::sort(all.delaysUs);
    const auto delayMs = [&](std::size_t percent) {
        return all.delaysUs.at(all.delaysUs.size() * percent / 100) / 1000.0;
    };
    const long long due = 1LL * load.rooms * kPlayersPerRoom * (kPlayersPerRoom - 1) * load.seconds * kStreamRate;
    return {{"players", load.rooms * kPlayersPerRoom},
            {"loops", load.loops},
            {"delivered", all.delaysUs.size()},
            {"lost", due - std::ssize(all.delaysUs)},
            {"late_to_start", all.lateToStart},
            {"relay_ms_median", delayMs(50)},
            {"relay_ms_p99", delayMs(99)},
            {"target_p99_ms", load.targetP99Ms},
            {"update_bytes", all.largestUpdate},
            {"server_core_percent", std::lround(100 * serverSeconds / load.seconds)},
            {"players_core_percent", std::lround(100 * all.cpuSeconds / load.seconds)}};
}

void AllowManySockets() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace
}  // namespace oncoming

int main(int argc, char** argv) {
    using namespace oncoming;
    Load load;
    CLI::App app("Loads a room server on loopback.");
    app.add_option("--rooms", load.rooms, "Rooms of eight")->capture_default_str()->check(CLI::Range(1, 2000));
    app.add_option("--seconds", load.seconds)->capture_default_str()->check(CLI::Range(1, 60));
    app.add_option("--threads", load.threads, "For the players")->capture_default_str()->check(CLI::Range(1, 16));
    app.add_option("--loops", load.loops, "Of the server")->capture_default_str()->check(CLI::Range(1, 16));
    app.add_option("--target-p99-ms", load.targetP99Ms, "Of the relay delay")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    AllowManySockets();
    const Json figures = Measure(load);
    fmt::print("{}\n", JsonText(figures));
    const bool met = figures["lost"] == 0 && figures["relay_ms_p99"].get<double>() <= load.targetP99Ms;
    return met ? EXIT_SUCCESS : EXIT_FAILURE;
}
