// Hostile clients against a real oncoming-server on loopback, each speaking from addresses of its own in 127/8.
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/json.h"
#include "services/backend/protocol/backend_error.h"
#include "services/backend/protocol/secrets.h"
#include "support/costly_json.h"
#include "support/server_process.h"

namespace oncoming {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// A connection from `from`, closed with the object.
class Socket {
public:
    Socket(const std::string& from, std::uint16_t port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in source{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &source.sin_addr);
        sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, "127.0.0.1", &target.sin_addr);
        const timeval patience{.tv_sec = 5};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        if (bind(socket_, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
            connect(socket_, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
            throw std::runtime_error("cannot connect from " + from);
        }
    }
    Socket(const Socket&) = delete;
    ~Socket() { close(socket_); }

    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    /// Everything until the server closes, or until the patience of five seconds is up.
    std::string Receive() {
        std::string received;
        std::array<char, 4096> chunk{};
        for (ssize_t got = 0; (got = recv(socket_, chunk.data(), chunk.size(), 0)) > 0;)
            received.append(chunk.data(), static_cast<std::size_t>(got));
        return received;
    }

    /// Whether the server has closed it within `patience`.
    bool ClosedWithin(std::chrono::milliseconds patience) {
        pollfd waiting{socket_, POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(patience.count())) <= 0) return false;
        char letter = 0;
        return recv(socket_, &letter, 1, MSG_DONTWAIT) <= 0;
    }

private:
    int socket_;
};

struct Reply {
    int status = 0;
    Json body;
    std::string head;
};

Reply Parse(const std::string& received) {
    const std::size_t end = received.find("\r\n\r\n");
    if (!received.starts_with("HTTP/1.1 ") || end == std::string::npos) return {};
    return {std::stoi(received.substr(9, 3)), ParseJson(received.substr(end + 4)), received.substr(0, end)};
}

std::string Head(std::string_view path, std::size_t length) {
    return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\nConnection: close\r\n\r\n", path,
                       length);
}

Reply Post(const std::string& from, std::uint16_t port, std::string_view path, const std::string& body) {
    Socket socket(from, port);
    (void)(socket.Send(Head(path, body.size())) && socket.Send(body));
    return Parse(socket.Receive());
}

int CodeOf(const Reply& reply) { return reply.body.value("code", 0); }

class BackendAttackTest : public testing::Test {
protected:
    ScratchFolder folder;
    ServerProcess server{{"--database", (folder.Path() / "server.db").string(), "--idle-timeout-ms", "300",
                          "--request-deadline-ms", "800", "--most-connections-per-address", "8", "--lockout-seconds",
                          "60"}};
    std::uint16_t port = server.Address().port;
};

TEST_F(BackendAttackTest, HeadersBeyondTheLimitsAreRefusedBeforeMoreIsRead) {
    Socket flood("127.0.20.1", port);
    flood.Send("POST /v1/status HTTP/1.1\r\n");
    const std::string line = "X-Flood: " + std::string(100, 'a') + "\r\n";
    std::size_t sent = 0;
    while (sent < (4 << 20) && flood.Send(line)) sent += line.size();
    EXPECT_LT(sent, 1u << 20);
    EXPECT_EQ(Parse(flood.Receive()).status, 431);

    std::string fields;
    for (int i = 0; i < 40; ++i) fields += fmt::format("X-{}: 1\r\n", i);
    Socket many("127.0.20.2", port);
    many.Send("POST /v1/status HTTP/1.1\r\n" + fields + "Content-Length: 2\r\n\r\n{}");
    EXPECT_EQ(Parse(many.Receive()).status, 431);
}

TEST_F(BackendAttackTest, EachRouteRefusesALargerBodyBeforeItIsSentAndABadBodyIsCheap) {
    const struct {
        const char* path;
        std::size_t length;
        int status;
    } cases[] = {{"/v1/status", 1 << 20, 413},
                 {"/v1/accounts/sign-in", 64 << 10, 413},
                 {"/v1/functions/call", 3 << 20, 413},
                 {"/v1/nowhere", 2, 404}};
    for (const auto& [path, length, status] : cases) {
        Socket socket("127.0.21.1", port);
        socket.Send(Head(path, length));
        EXPECT_EQ(Parse(socket.Receive()).status, status) << path;
    }

    // Wide objects, which no request has: a reader that slowed down with their width would take seconds over this.
    std::string wide = R"({"token":"x","name":"loadPlayerMainData","data":[)";
    for (int object = 0; object < 20; ++object) {
        wide += object == 0 ? "{" : ",{";
        for (int member = 0; member < 10'000; ++member) wide += fmt::format("{}\"{:04}\":0", member ? "," : "", member);
        wide += "}";
    }
    wide += "]}";
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(Post("127.0.21.2", port, "/v1/functions/call", wide).status, 400);
    EXPECT_LT(Clock::now() - start, 1s);
}

TEST_F(BackendAttackTest, IdleAndTricklingConnectionsAreClosedWhileOthersAreServed) {
    std::vector<std::unique_ptr<Socket>> idle;
    for (int i = 0; i < 24; ++i) idle.push_back(std::make_unique<Socket>(fmt::format("127.0.22.{}", 1 + i / 8), port));
    std::vector<std::unique_ptr<Socket>> trickling;
    for (int i = 0; i < 6; ++i) {
        trickling.push_back(std::make_unique<Socket>("127.0.23.1", port));
        trickling.back()->Send("POST /v1/status HTTP/1.1\r\n");
    }
    // The address has room for eight.
    Socket ninth("127.0.22.1", port);
    EXPECT_TRUE(ninth.ClosedWithin(500ms));

    const Clock::time_point start = Clock::now();
    bool tricklingOpen = true;
    while (Clock::now() - start < 1500ms && tricklingOpen) {
        EXPECT_EQ(Post("127.0.24.1", port, "/v1/status", "{}").status, 200);
        for (auto& socket : trickling) tricklingOpen = socket->Send("x") && tricklingOpen;
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_FALSE(tricklingOpen) << "a request may not take longer than its deadline";
    for (auto& socket : idle) EXPECT_TRUE(socket->ClosedWithin(1000ms));
}

TEST_F(BackendAttackTest, GuessesLockOutOnlyTheGuesserAndTellNothingOfTheAccount) {
    const std::string email = "owner@example.com";
    const auto attempt = [&](const std::string& from, const std::string& address, const std::string& password) {
        return CodeOf(Post(from, port, "/v1/accounts/sign-in", JsonText({{"email", address}, {"password", password}})));
    };
    ASSERT_EQ(
        Post("127.0.25.1", port, "/v1/accounts/create", JsonText({{"email", email}, {"password", "sesame!"}})).status,
        200);
    const Clock::time_point known = Clock::now();
    EXPECT_EQ(attempt("127.0.26.1", email, "guess"), static_cast<int>(BackendCode::WrongPassword));
    const Clock::duration wrongTakes = Clock::now() - known;
    const Clock::time_point unknown = Clock::now();
    EXPECT_EQ(attempt("127.0.26.1", "nobody@example.com", "guess"), static_cast<int>(BackendCode::WrongPassword));
    EXPECT_GT(Clock::now() - unknown, wrongTakes / 3);

    for (int i = 0; i < 4; ++i) EXPECT_EQ(attempt("127.0.26.1", email, "guess"), 12);
    EXPECT_EQ(attempt("127.0.26.1", email, "sesame!"), static_cast<int>(BackendCode::TooManyRequests));
    EXPECT_EQ(
        Post("127.0.26.2", port, "/v1/accounts/sign-in", JsonText({{"email", email}, {"password", "sesame!"}})).status,
        200);
}

/// The sanitizers' own memory and slowness would swamp the figures that these tests check.
constexpr bool kFiguresHold = !__has_feature(address_sanitizer);

/// A server with its limits as they come, but for a shorter deadline.
class BackendBurstTest : public testing::Test {
protected:
    /// Of every file in the data folder, in MiB.
    double DataMiB() const {
        std::uintmax_t bytes = 0;
        for (const auto& file : std::filesystem::recursive_directory_iterator(server.Folder()))
            bytes += file.is_regular_file() ? file.file_size() : 0;
        return static_cast<double>(bytes) / (1 << 20);
    }

    /// Each of `count` threads does `work` with its index.
    static void AtOnce(int count, const std::function<void(int)>& work) {
        std::vector<std::jthread> threads;
        for (int i = 0; i < count; ++i) threads.emplace_back(work, i);
    }

    ScratchFolder folder;
    ServerProcess server{{"--database", (folder.Path() / "server.db").string(), "--request-deadline-ms", "3000"}};
    std::uint16_t port = server.Address().port;
};

TEST_F(BackendBurstTest, LargeBodiesOfAnyShapeFromStrangersTakeLittleMemoryAndGiveItBack) {
    const double before = server.MemoryMiB("VmHWM");
    for (const char* path : {"/v1/functions/call", "/v1/database/write"}) {
        for (const char* shape : kCostlyShapes) {
            const std::string value = CostlyJson(shape);
            std::vector<int> statuses(16);
            AtOnce(16, [&](int i) {
                const Reply reply = Post(fmt::format("127.0.30.{}", 1 + i), port, path, AnonymousBody(path, value));
                statuses[i] = reply.status;
                if (reply.status == 503) EXPECT_THAT(reply.head, testing::HasSubstr("Retry-After: 1"));
            });
            // Under the sanitizers a reply may take longer than the client waits.
            const int late = kFiguresHold ? 400 : 0;
            for (const int status : statuses)
                EXPECT_THAT(status, testing::AnyOf(400, 413, 503, late)) << path << " " << shape;
            // A made-up token is refused before the data is read.
            if (std::string_view(path) == "/v1/functions/call")
                EXPECT_THAT(statuses, testing::Each(testing::AnyOf(400, late))) << shape;
        }
    }
    EXPECT_EQ(Post("127.0.30.1", port, "/v1/status", "{}").status, 200);
    const double raised = server.MemoryMiB("VmHWM") - before;
    if (kFiguresHold) EXPECT_LT(raised, 96);
    const Clock::time_point attacked = Clock::now();
    while (server.MemoryMiB("VmRSS") >= 128 && Clock::now() - attacked < 5s) std::this_thread::sleep_for(100ms);
    if (kFiguresHold) EXPECT_LT(server.MemoryMiB("VmRSS"), 128) << "the peak was raised by " << raised << " MiB";
}

/// While 32 connections from one address send costly bodies in a loop, another address's loads are answered as fast
/// as ever. The address is refused most of them; `workers` few and room in memory for all of them at once leave only
/// the fair share of the workers to hold it back.
void ExpectHonestLoadsUnhurt(std::uint16_t port, const std::string& from) {
    const std::string attacker = from + "0";
    const Reply account =
        Post(from + "1", port, "/v1/accounts/create",
             JsonText({{"email", fmt::format("honest.{}@example.com", from)}, {"password", "sesame!"}}));
    ASSERT_EQ(account.status, 200);
    const std::string load =
        JsonText({{"token", account.body["token"]}, {"name", "loadPlayerMainData"}, {"data", nullptr}});
    // Its own node, so that the values are read before they are refused as too costly.
    const std::string secret = RandomHex(32);
    const std::string node = fmt::format("users/{}/", DeviceIdOf(secret));
    ASSERT_EQ(
        Post(attacker, port, "/v1/database/write", JsonText({{"deviceSecret", secret}, {"values", {{node + "a", 1}}}}))
            .status,
        200);
    const std::string costly =
        fmt::format(R"({{"deviceSecret":"{}","values":{{"{}b":{}}}}})", secret, node, CostlyJson("numbers"));
    const std::string madeUp = AnonymousBody("/v1/functions/call", CostlyJson("numbers"));

    std::atomic<bool> attacking = true;
    std::atomic<int> refused = 0;
    std::vector<double> honestMs;
    {
        std::vector<std::jthread> attackers;
        for (int i = 0; i < 32; ++i) {
            attackers.emplace_back([&] {
                for (int round = 0; attacking && round < 1000; ++round) {
                    refused += Post(attacker, port, round % 2 ? "/v1/database/write" : "/v1/functions/call",
                                    round % 2 ? costly : madeUp)
                                   .status != 200;
                }
            });
        }
        std::this_thread::sleep_for(200ms);
        for (int i = 0; i < 30; ++i) {
            const Clock::time_point start = Clock::now();
            EXPECT_EQ(Post(from + "1", port, "/v1/functions/call", load).status, 200);
            honestMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            std::this_thread::sleep_for(30ms);
        }
        attacking = false;
    }
    std::ranges::sort(honestMs);
    EXPECT_GE(refused, 32) << "each connection had a body refused";
    if (kFiguresHold) EXPECT_LT(honestMs[honestMs.size() / 2], 100) << "the slowest took " << honestMs.back() << " ms";
}

TEST_F(BackendBurstTest, OneAddressThatKeepsTheWorkersBusyHoldsUpOnlyItself) {
    ExpectHonestLoadsUnhurt(port, "127.0.31.");
    ServerProcess few{{"--database", (folder.Path() / "few.db").string(), "--workers", "4", "--request-memory",
                       std::to_string(1 << 30), "--parsed-memory", std::to_string(16 << 20)}};
    ExpectHonestLoadsUnhurt(few.Address().port, "127.0.32.");
}

TEST_F(BackendBurstTest, OneAddressSendingLargeBodiesSlowlyLeavesRoomForOthers) {
    std::vector<std::unique_ptr<Socket>> slow;
    for (int i = 0; i < 30; ++i) {
        slow.push_back(std::make_unique<Socket>("127.0.35.1", port));
        slow.back()->Send(Head("/v1/database/write", 2 << 20) + "{");
    }
    std::this_thread::sleep_for(200ms);
    const std::string secret = RandomHex(32);
    const Json values{{"users/" + DeviceIdOf(secret), std::string(100'000, 'a')}};
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(
        Post("127.0.35.2", port, "/v1/database/write", JsonText({{"deviceSecret", secret}, {"values", values}})).status,
        200);
    EXPECT_LT(Clock::now() - start, 500ms) << "it waited for memory";
}

TEST_F(BackendBurstTest, StrangersCannotFillTheDisk) {
    const double before = DataMiB();
    std::atomic<int> devicesKept = 0;
    AtOnce(4, [&](int i) {
        for (int write = 0; write < 25; ++write) {
            const std::string secret = RandomHex(32);
            const Reply reply =
                Post(fmt::format("127.0.33.{}", 1 + i), port, "/v1/database/write",
                     JsonText({{"deviceSecret", secret},
                               {"values", {{"users/" + DeviceIdOf(secret), std::string(1'000'000, 'a')}}}}));
            if (reply.status == 200)
                ++devicesKept;
            else
                EXPECT_EQ(CodeOf(reply), static_cast<int>(BackendCode::TooManyRequests));
        }
    });
    std::atomic<int> reportsKept = 0;
    const std::string report = JsonText({{"kind", "Event"}, {"text", std::string(8000, 'r')}, {"parameters", nullptr}});
    AtOnce(8, [&](int i) {
        for (int sent = 0; sent < 250; ++sent) {
            const Reply reply = Post(fmt::format("127.0.34.{}", 1 + i), port, "/v1/reports", report);
            if (reply.status == 200)
                ++reportsKept;
            else
                EXPECT_EQ(CodeOf(reply), static_cast<int>(BackendCode::TooManyRequests));
        }
    });
    EXPECT_LT(DataMiB() - before, 24) << devicesKept << " devices and " << reportsKept << " reports were kept";
    EXPECT_GT(devicesKept, 0);
    EXPECT_GT(reportsKept, 0);
}

}  // namespace
}  // namespace oncoming
