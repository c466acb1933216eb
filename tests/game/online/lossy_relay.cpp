/*
 * Forwards datagrams between one client and the server through a single loopback socket, on a
 * thread of its own. What arrives is either dropped or queued under the time it falls due, and the
 * same loop sends on what is due. The socket is bound before the thread starts, so the address can
 * be read as soon as the constructor returns.
 */
#include "game/online/lossy_relay.h"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include "engine/base/random.h"

namespace oncoming {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kLoss = 0.05f;
constexpr int kShortestDelayMs = 80;
constexpr int kLongestDelayMs = 120;

struct Datagram {
    sockaddr_in to;
    std::string bytes;
};

sockaddr_in Loopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

sockaddr* Generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

}  // namespace

LossyRelay::LossyRelay(const ServerAddress& server) : socket_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in local = Loopback(0);
    socklen_t size = sizeof local;
    if (bind(socket_, Generic(local), size) != 0 || getsockname(socket_, Generic(local), &size) != 0) {
        throw std::runtime_error("the relay has no port");
    }
    address_.port = ntohs(local.sin_port);
    thread_ = std::jthread([this, server](const std::stop_token& stop) { Run(stop, server.port); });
}

LossyRelay::~LossyRelay() {
    // Assigning an empty jthread requests a stop and joins, so Run has finished with the socket
    // before it is closed.
    thread_ = {};
    close(socket_);
}

void LossyRelay::Run(const std::stop_token& stop, std::uint16_t serverPort) const {
    RandomSource random(1);
    // Ordered by due time and not by arrival, so datagrams can overtake each other: one that comes
    // at 0 ms with a delay of 115 leaves after one that comes at 10 ms with a delay of 85.
    std::multimap<Clock::time_point, Datagram> onTheWay;
    const sockaddr_in server = Loopback(serverPort);
    sockaddr_in client{};
    std::array<char, 4096> buffer{};
    for (pollfd readable{.fd = socket_, .events = POLLIN}; !stop.stop_requested();) {
        // The short timeout matters even when nothing arrives: it lets the loop send what has
        // fallen due and notice a stop.
        if (poll(&readable, 1, 1) > 0) {
            sockaddr_in from{};
            socklen_t size = sizeof from;
            const ssize_t length = recvfrom(socket_, buffer.data(), buffer.size(), 0, Generic(from), &size);
            // The port alone tells the two sides apart. Whoever else sends becomes the client, and
            // later replies go to the latest such sender.
            const bool fromServer = from.sin_port == server.sin_port;
            if (!fromServer) client = from;
            if (length > 0 && !random.Chance(kLoss)) {
                onTheWay.emplace(
                    Clock::now() + std::chrono::milliseconds(random.Range(kShortestDelayMs, kLongestDelayMs)),
                    Datagram{fromServer ? client : server, {buffer.data(), buffer.data() + length}});
            }
        }
        while (!onTheWay.empty() && onTheWay.begin()->first <= Clock::now()) {
            Datagram due = std::move(onTheWay.extract(onTheWay.begin()).mapped());
            sendto(socket_, due.bytes.data(), due.bytes.size(), 0, Generic(due.to), sizeof due.to);
        }
    }
}

}  // namespace oncoming
