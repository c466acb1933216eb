// Honest players save and load on a real oncoming-server on loopback, at first alone and then while hostile clients
// hold idle connections, trickle bytes and flood headers, and while one address sends costly bodies in a loop. Then
// strangers send large bodies of every costly shape at once, and try to fill the disk. Each client speaks from an
// address of its own in 127/8, as players behind their own addresses would.
#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/json.h"
#include "support/costly_json.h"

namespace oncoming {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Settings {
    std::string server;
    int players = 48;
    double seconds = 5;
    int idle = 1000;
    int trickling = 100;
    int floods = 4;
    /// Between one honest request and the next under attack: a player's pace, not a load test's.
    int paceMs = 300;
    bool attack = true;
};

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string Address(int block, int index) { return fmt::format("127.{}.{}.{}", block, index / 250, 1 + index % 250); }

/// A connected socket from `from`, or -1.
int Connect(const std::string& from, std::uint16_t port, bool blocking = true) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | (blocking ? 0 : SOCK_NONBLOCK), 0);
    sockaddr_in source{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, "127.0.0.1", &target.sin_addr);
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    const timeval patience{.tv_sec = 20};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    if (bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
        (connect(socket, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0 && errno != EINPROGRESS)) {
        close(socket);
        return -1;
    }
    return socket;
}

bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

struct Reply {
    int status = 0;  ///< 0 when there was none.
    std::string body;
};

/// One request on a connection of its own, as the game sends them.
Reply Post(const std::string& from, std::uint16_t port, std::string_view path, std::string_view body) {
    const int socket = Connect(from, port);
    if (socket < 0) return {};
    const std::string head = fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n", path,
        body.size());
    std::string received;
    // A server that refuses may answer before the body is all sent.
    (void)(SendAll(socket, head) && SendAll(socket, body));
    {
        std::array<char, 16384> chunk{};
        for (ssize_t got = 0; (got = recv(socket, chunk.data(), chunk.size(), 0)) > 0;) {
            received.append(chunk.data(), static_cast<std::size_t>(got));
            const std::size_t end = received.find("\r\n\r\n");
            if (end == std::string::npos) continue;
            const std::size_t length = received.find("Content-Length: ");
            if (length != std::string::npos && received.size() >= end + 4 + std::stoul(received.substr(length + 16)))
                break;
        }
    }
    close(socket);
    const std::size_t end = received.find("\r\n\r\n");
    if (!received.starts_with("HTTP/1.1 ") || end == std::string::npos) return {};
    return {std::stoi(received.substr(9, 3)), received.substr(end + 4)};
}

class Server {
public:
    explicit Server(const std::string& program) : folder_(std::filesystem::temp_directory_path() / "oncoming-bench") {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        int output[2];
        if (pipe(output) != 0) throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(output[1], STDOUT_FILENO);
            const std::string data = folder_.string();
            execl(program.c_str(), program.c_str(), "--listen", "127.0.0.1:0", "--data", data.c_str(), nullptr);
            _exit(127);
        }
        close(output[1]);
        std::string line;
        for (char letter = 0; line.find('\n') == std::string::npos && read(output[0], &letter, 1) == 1;) line += letter;
        close(output[0]);
        if (!line.starts_with("Listening on ")) throw std::runtime_error("the server did not start");
        port = static_cast<std::uint16_t>(std::stoi(line.substr(line.rfind(':') + 1)));
    }
    ~Server() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        std::filesystem::remove_all(folder_);
    }

    /// Of every file in the data folder, in MiB.
    [[nodiscard]] double DataMiB() const {
        std::uintmax_t bytes = 0;
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder_))
            bytes += file.is_regular_file() ? file.file_size() : 0;
        return static_cast<double>(bytes) / (1 << 20);
    }

    /// So that VmHWM tells the peak from now on.
    void ForgetPeak() const { std::ofstream(fmt::format("/proc/{}/clear_refs", pid_)) << "5"; }

    /// Of VmRSS or VmHWM, in MiB.
    [[nodiscard]] double Memory(const char* figure) const {
        std::ifstream status(fmt::format("/proc/{}/status", pid_));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(figure)) return std::stod(line.substr(line.find(':') + 1)) / 1024;
        }
        return 0;
    }

    std::uint16_t port = 0;

private:
    std::filesystem::path folder_;
    pid_t pid_ = 0;
};

class Player {
public:
    Player(std::string from, std::uint16_t port) : from_(std::move(from)), port_(port) {
        const Reply reply =
            Post(from_, port_, "/v1/accounts/create",
                 JsonText({{"email", fmt::format("{}@bench.example", from_)}, {"password", "correct horse"}}));
        if (reply.status != 200) throw std::runtime_error("cannot sign up: " + reply.body);
        token_ = ParseJson(reply.body)["token"];
    }

    bool Save(int round) {
        const Json data{{"playerName", fmt::format("Driver {}", round)}, {"dollars", round}, {"gold", 7}};
        return Call("savePlayerMainData", JsonText(data)).status == 200;
    }
    bool Load() { return Call("loadPlayerMainData", nullptr).status == 200; }
    bool Status() { return Post(from_, port_, "/v1/status", "{}").status == 200; }

private:
    Reply Call(const char* name, const Json& data) {
        return Post(from_, port_, "/v1/functions/call", JsonText({{"token", token_}, {"name", name}, {"data", data}}));
    }

    std::string from_;
    std::uint16_t port_;
    std::string token_;
};

struct Figures {
    long long done = 0;
    long long failed = 0;
    std::vector<double> latenciesMs;

    void Add(const Figures& other) {
        done += other.done;
        failed += other.failed;
        latenciesMs.insert(latenciesMs.end(), other.latenciesMs.begin(), other.latenciesMs.end());
    }
    [[nodiscard]] double Percentile(double share) {
        if (latenciesMs.empty()) return 0;
        std::ranges::sort(latenciesMs);
        return latenciesMs[static_cast<std::size_t>(share * static_cast<double>(latenciesMs.size() - 1))];
    }
};

/// Every player does `work` as fast as it can, or with `pause` between, for `seconds`.
Figures Run(std::vector<Player>& players, double seconds, std::chrono::milliseconds pause,
            const std::function<bool(Player&, int)>& work) {
    std::vector<Figures> figures(players.size());
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    {
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < players.size(); ++i) {
            threads.emplace_back([&, i] {
                for (int round = 0; Clock::now() < end; ++round) {
                    const Clock::time_point start = Clock::now();
                    const bool done = work(players[i], round);
                    figures[i].latenciesMs.push_back(MsSince(start));
                    ++(done ? figures[i].done : figures[i].failed);
                    std::this_thread::sleep_for(pause);
                }
            });
        }
    }
    Figures all;
    for (const Figures& one : figures) all.Add(one);
    return all;
}

/// Idle, trickling and flooding connections, each kind from addresses of its own, kept up until destruction.
class Attack {
public:
    Attack(const Settings& settings, std::uint16_t port) : port_(port) {
        threads_.emplace_back([this, count = settings.idle](const std::stop_token& stop) { Idle(stop, count); });
        threads_.emplace_back(
            [this, count = settings.trickling](const std::stop_token& stop) { Trickle(stop, count); });
        for (int i = 0; i < settings.floods; ++i)
            threads_.emplace_back([this, i](const std::stop_token& stop) { Flood(stop, i); });
    }

    [[nodiscard]] std::string Summary() const {
        return fmt::format("{} idle connections opened, {} trickling, {} MiB of headers in {} floods", idle_.load(),
                           trickling_.load(), floodBytes_.load() >> 20, floods_.load());
    }

private:
    /// Holds `count` connections that say nothing, opening a new one for each that the server closes.
    void Idle(const std::stop_token& stop, int count) {
        std::vector<pollfd> sockets;
        for (int i = 0; i < count && !stop.stop_requested(); ++i) {
            sockets.push_back({Connect(Address(2, i / 20), port_, false), POLLIN});
            ++idle_;
        }
        while (!stop.stop_requested()) {
            poll(sockets.data(), sockets.size(), 100);
            for (std::size_t i = 0; i < sockets.size(); ++i) {
                if (sockets[i].fd >= 0 && !(sockets[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                if (sockets[i].fd >= 0) close(sockets[i].fd);
                sockets[i].fd = Connect(Address(2, static_cast<int>(i) / 20), port_, false);
                ++idle_;
            }
        }
        for (const pollfd& socket : sockets) close(socket.fd);
    }

    /// Sends one byte of a header every three seconds on each of `count` connections.
    void Trickle(const std::stop_token& stop, int count) {
        std::vector<int> sockets(static_cast<std::size_t>(count), -1);
        while (!stop.stop_requested()) {
            for (std::size_t i = 0; i < sockets.size(); ++i) {
                if (sockets[i] >= 0 && send(sockets[i], "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) continue;
                if (sockets[i] >= 0) close(sockets[i]);
                sockets[i] = Connect(Address(3, static_cast<int>(i) / 10), port_);
                if (sockets[i] >= 0) SendAll(sockets[i], "POST /v1/status HTTP/1.1\r\nX-Slow: ");
                ++trickling_;
            }
            for (int tenth = 0; tenth < 30 && !stop.stop_requested(); ++tenth) std::this_thread::sleep_for(100ms);
        }
        for (const int socket : sockets) close(socket);
    }

    /// Header lines without end, and again when the server hangs up.
    void Flood(const std::stop_token& stop, int index) {
        const std::string line = "X-Flood: " + std::string(1000, 'a') + "\r\n";
        std::string lines;
        for (int i = 0; i < 64; ++i) lines += line;
        while (!stop.stop_requested()) {
            const int socket = Connect(Address(4, index), port_);
            ++floods_;
            if (socket >= 0 && SendAll(socket, "POST /v1/status HTTP/1.1\r\n")) {
                while (!stop.stop_requested() && SendAll(socket, lines)) floodBytes_ += lines.size();
            }
            close(socket);
            std::this_thread::sleep_for(10ms);
        }
    }

    std::uint16_t port_;
    std::atomic<long long> idle_ = 0;
    std::atomic<long long> trickling_ = 0;
    std::atomic<long long> floods_ = 0;
    std::atomic<long long> floodBytes_ = 0;
    std::vector<std::jthread> threads_;
};

/// Each of `count` threads does `work` with its index.
void AtOnce(int count, const std::function<void(int)>& work) {
    std::vector<std::jthread> threads;
    for (int i = 0; i < count; ++i) threads.emplace_back(work, i);
}

/// How many replies had each status, as "413 x3, 503 x13".
std::string Tally(const std::vector<int>& statuses) {
    std::map<int, int> counts;
    for (const int status : statuses) ++counts[status];
    std::vector<std::string> parts;
    for (const auto& [status, count] : counts) parts.push_back(fmt::format("{} x{}", status, count));
    return fmt::format("{}", fmt::join(parts, ", "));
}

/// 32 connections from one address that send costly bodies in a loop until destruction: data with a made-up token,
/// and values for a node of its own that are read before they are refused.
class CostlyLoop {
public:
    explicit CostlyLoop(std::uint16_t port) {
        const std::string secret = RandomHex(32);
        const std::string node = fmt::format("users/{}/", DeviceIdOf(secret));
        Post(kFrom, port, "/v1/database/write", JsonText({{"deviceSecret", secret}, {"values", {{node + "a", 1}}}}));
        const std::string write =
            fmt::format(R"({{"deviceSecret":"{}","values":{{"{}b":{}}}}})", secret, node, CostlyJson("numbers"));
        const std::string call = AnonymousBody("/v1/functions/call", CostlyJson("numbers"));
        for (int i = 0; i < 32; ++i) {
            threads_.emplace_back([this, port, write, call](const std::stop_token& stop) {
                for (int round = 0; !stop.stop_requested(); ++round) {
                    Post(kFrom, port, round % 2 ? "/v1/database/write" : "/v1/functions/call",
                         round % 2 ? write : call);
                    ++sent_;
                }
            });
        }
    }

    [[nodiscard]] long long Sent() const { return sent_; }

private:
    static constexpr const char* kFrom = "127.6.0.1";

    std::atomic<long long> sent_ = 0;
    std::vector<std::jthread> threads_;
};

/// Sixteen strangers at once, each from an address of its own, send a body of each costly shape to each route whose
/// data is costly; then the server is left alone for five seconds.
void BurstOfStrangers(const Server& server) {
    const double before = server.Memory("VmRSS");
    server.ForgetPeak();
    for (const char* path : {"/v1/functions/call", "/v1/database/write"}) {
        for (const char* shape : kCostlyShapes) {
            const std::string value = CostlyJson(shape);
            std::vector<int> statuses(16);
            const Clock::time_point start = Clock::now();
            AtOnce(16, [&](int i) {
                statuses[i] = Post(Address(7, i), server.port, path, AnonymousBody(path, value)).status;
            });
            fmt::print("16 strangers' {:.1f} MiB of {} at once to {}: {} within {:.0f} ms\n",
                       static_cast<double>(value.size()) / (1 << 20), shape, path, Tally(statuses), MsSince(start));
        }
    }
    fmt::print("the strangers raised the server from {:.0f} MiB to a peak of {:.0f} MiB\n", before,
               server.Memory("VmHWM"));
    std::this_thread::sleep_for(5s);
    fmt::print("5 s later the server holds {:.0f} MiB\n", server.Memory("VmRSS"));
}

/// Strangers from four addresses write 1 MB each as a new installation, and from eight send reports of 8 KB.
void DiskOfStrangers(const Server& server) {
    const double before = server.DataMiB();
    std::vector<int> writes(100);
    AtOnce(4, [&](int i) {
        for (int write = 0; write < 25; ++write) {
            const std::string secret = RandomHex(32);
            const Json values{{"users/" + DeviceIdOf(secret), std::string(1'000'000, 'a')}};
            writes[i * 25 + write] = Post(Address(8, i), server.port, "/v1/database/write",
                                          JsonText({{"deviceSecret", secret}, {"values", values}}))
                                         .status;
        }
    });
    std::vector<int> reports(2000);
    const std::string report = JsonText({{"kind", "Event"}, {"text", std::string(8000, 'r')}, {"parameters", nullptr}});
    AtOnce(8, [&](int i) {
        for (int sent = 0; sent < 250; ++sent)
            reports[i * 250 + sent] = Post(Address(9, i), server.port, "/v1/reports", report).status;
    });
    fmt::print(
        "100 strangers' writes of 1 MB from 4 addresses: {}; 2,000 reports of 8 KB from 8: {}; the data grew by "
        "{:.1f} MiB\n",
        Tally(writes), Tally(reports), server.DataMiB() - before);
}

void Print(const char* what, Figures figures, double seconds) {
    fmt::print("{}: {:.0f} a second, {} failed; latency p50 {:.1f} ms, p99 {:.1f} ms, slowest {:.1f} ms\n", what,
               static_cast<double>(figures.done) / seconds, figures.failed, figures.Percentile(0.5),
               figures.Percentile(0.99), figures.Percentile(1));
}

void Measure(const Settings& settings) {
    const Server server(settings.server);
    std::vector<Player> players;
    for (int i = 0; i < settings.players; ++i) players.emplace_back(Address(1, i), server.port);
    fmt::print("{} players, each from its own address, {} s a phase\n", settings.players, settings.seconds);
    Print("saves", Run(players, settings.seconds, 0ms, [](Player& player, int round) { return player.Save(round); }),
          settings.seconds);
    Print("loads", Run(players, settings.seconds, 0ms, [](Player& player, int) { return player.Load(); }),
          settings.seconds);
    fmt::print("server memory {:.0f} MiB, peak {:.0f} MiB\n", server.Memory("VmRSS"), server.Memory("VmHWM"));
    if (!settings.attack) return;

    std::optional<Attack> attack;
    attack.emplace(settings, server.port);
    std::this_thread::sleep_for(3s);
    // Honest players at their own pace, so that the latency is what the attack adds and not a queue of saves.
    const std::chrono::milliseconds pace(settings.paceMs);
    Print("under attack, honest status",
          Run(players, settings.seconds, pace, [](Player& player, int) { return player.Status(); }), settings.seconds);
    Print("under attack, honest loads",
          Run(players, settings.seconds, pace, [](Player& player, int) { return player.Load(); }), settings.seconds);
    Print("under attack, honest saves",
          Run(players, settings.seconds, pace, [](Player& player, int round) { return player.Save(round); }),
          settings.seconds);
    for (const char* shape : kCostlyShapes) {
        const std::string body = AnonymousBody("/v1/database/write", CostlyJson(shape));
        const Clock::time_point start = Clock::now();
        const Reply reply = Post(Address(5, 0), server.port, "/v1/database/write", body);
        fmt::print("a stranger's {:.1f} MiB of {}: HTTP {} in {:.1f} ms\n",
                   static_cast<double>(body.size()) / (1 << 20), shape, reply.status, MsSince(start));
    }
    fmt::print("server memory {:.0f} MiB, peak {:.0f} MiB; {}\n", server.Memory("VmRSS"), server.Memory("VmHWM"),
               attack->Summary());
    attack.reset();
    {
        const CostlyLoop loop(server.port);
        std::this_thread::sleep_for(300ms);
        Print("while one address loops costly bodies on 32 connections, honest loads",
              Run(players, settings.seconds, pace, [](Player& player, int) { return player.Load(); }),
              settings.seconds);
        fmt::print("that address sent {} bodies\n", loop.Sent());
    }
    BurstOfStrangers(server);
    DiskOfStrangers(server);
}

}  // namespace
}  // namespace oncoming

int main(int argc, char** argv) {
    using namespace oncoming;
    std::signal(SIGPIPE, SIG_IGN);
    Settings settings;
    settings.server = (std::filesystem::path(argv[0]).parent_path() / "oncoming-server").string();
    CLI::App app("Saves and loads on oncoming-server on loopback, alone and under attack", "bench_backend_load");
    app.add_option("--server", settings.server, "The server program")->capture_default_str();
    app.add_option("--players", settings.players, "Honest players")->capture_default_str();
    app.add_option("--seconds", settings.seconds, "Of each phase")->capture_default_str();
    app.add_option("--idle", settings.idle, "Idle connections of the attack")->capture_default_str();
    app.add_option("--trickling", settings.trickling, "Trickling connections")->capture_default_str();
    app.add_option("--floods", settings.floods, "Header floods")->capture_default_str();
    app.add_option("--pace-ms", settings.paceMs, "Between an honest player's requests under attack")
        ->capture_default_str();
    app.add_flag("!--no-attack", settings.attack, "Measure only the honest players alone");
    CLI11_PARSE(app, argc, argv);
    try {
        Measure(settings);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
