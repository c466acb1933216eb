// oncoming-server: the backend and the room service for any number of players.
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <malloc.h>
#include <sys/resource.h>

#include "engine/base/log.h"
#include "services/host/service_host.h"

namespace oncoming {
namespace {

/// The backend's limits in whole units, as they are typed.
struct LimitsLine {
    // The values start from `BackendLimits`, so the help shows the real defaults. `HostOptions`
    // writes all four back whether they were typed or not, so the unit here must match the one
    // used there.
    long long requestDeadlineMs = BackendLimits().requestDeadline.count();
    long long idleTimeoutMs = BackendLimits().idleTimeout.count();
    // The cast drops part hours: a default of 90 minutes would become 1 hour, even when the option
    // is not given.
    long long sessionHours = std::chrono::duration_cast<std::chrono::hours>(BackendLimits().sessionLifetime).count();
    long long lockoutSeconds = BackendLimits().lockout.count();
};

// What the options write into. `Describe` gives the parser references to these fields, so the
// object must stay in place until the parse is over; the initial values serve as the defaults.
struct CommandLine {
    std::string listen = "127.0.0.1:7350";
    LimitsLine limits;
    std::filesystem::path dataFolder = "oncoming-server-data";
    std::vector<std::string> regionServers;
    ServiceHostOptions host;
};

void DescribeRoomLimits(CLI::App& app, ServiceHostOptions& host) {
    RoomLimits& limits = host.roomLimits;
    const auto limit = [&](const char* name, auto& value, const char* what) {
        app.add_option(name, value, what)->capture_default_str()->check(CLI::PositiveNumber)->group("Room limits");
    };
    app.add_option("--room-players", host.capacity, "Players connected at once to each room loop")
        ->capture_default_str()
        ->check(CLI::Range(1, Transport::kMostPeers))
        ->group("Room limits");
    app.add_option("--room-loops", host.roomLoops,
                   "Threads that share the rooms, each on its own UDP port from the listening one on")
        ->capture_default_str()
        ->check(CLI::Range(1, 64))
        ->group("Room limits");
    limit("--room-peers-per-address", limits.peersPerAddress, "Connections from one IP address");
    // The field is a duration, so a callback converts the typed number. It runs during the parse,
    // after this function has returned, and writes into `host`, which must still exist then. The
    // default in the help text is written by hand and must follow `RoomLimits`.
    app.add_option_function<int>(
           "--room-hello-ms", [&](int ms) { limits.helloTime = std::chrono::milliseconds(ms); },
           "Milliseconds for a new connection to greet the server (default 2000)")
        ->check(CLI::PositiveNumber)
        ->group("Room limits");
    limit("--room-relay-bytes", limits.relayBytesPerSecond, "Bytes a second that a player may pass to its room");
    limit("--room-relay-burst", limits.relayBurstBytes, "Bytes that a player may pass to its room at once");
    limit("--room-chat-lines", limits.chatLinesPerSecond, "Chat lines a second that a player may send");
    limit("--room-chat-burst", limits.chatLineBurst, "Chat lines that a player may send at once");
    limit("--room-chat-length", limits.longestChatLine, "Characters in a chat line; longer ones are dropped");
    limit("--room-nickname-length", limits.longestNickname, "Characters in a nickname; longer ones are cut");
}

// Only registers the options; the fields change when the parser runs. Durations go to
// `line.limits` and addresses stay text, for `HostOptions` to turn into their final types.
void Describe(CLI::App& app, CommandLine& line) {
    BackendServerOptions& backend = line.host.backend;
    app.add_option("--listen", line.listen, "HOST:PORT, for both TCP and UDP; port 0 takes a free one")
        ->capture_default_str();
    app.add_option("--data", line.dataFolder, "The folder of the SQLite database")->capture_default_str();
    // The environment variable counts only if the option is not given. If the string is still
    // empty after the parse, `HostOptions` falls back to SQLite.
    app.add_option("--database", backend.database, "A postgresql:// URL to use in place of SQLite")
        ->envname("ONCOMING_DATABASE");
    CLI::Option* certificate =
        app.add_option("--certificate", backend.certificate, "A PEM certificate chain; needed off loopback");
    CLI::Option* key = app.add_option("--key", backend.privateKey, "Its PEM private key");
    // Each requires the other, so giving just one of the two fails the parse rather than starting
    // a server with half a pair.
    certificate->needs(key);
    key->needs(certificate);
    app.add_option("--regions", line.host.regions, "The regions whose rooms are here")
        ->delimiter(',')
        ->capture_default_str();
    app.add_option("--region-server", line.regionServers, "REGION=HOST:PORT of a region whose rooms are elsewhere");

    BackendLimits& limits = backend.limits;
    const auto limit = [&](const char* name, auto& value, const char* what) {
        app.add_option(name, value, what)->capture_default_str()->group("Backend limits")->check(CLI::PositiveNumber);
    };
    limit("--most-connections", limits.mostConnections, "Open connections in all");
    limit("--most-connections-per-address", limits.mostConnectionsPerAddress, "Open connections from one address");
    limit("--request-deadline-ms", line.limits.requestDeadlineMs, "For a request from its first byte to its last");
    limit("--idle-timeout-ms", line.limits.idleTimeoutMs, "For a connection to begin its first or next request");
    limit("--largest-header", limits.largestHeader, "Bytes of a request's line and header fields");
    limit("--most-header-fields", limits.mostHeaderFields, "Header fields of a request");
    limit("--account-quota", limits.accountQuota, "Bytes of the cars that one account saves");
    limit("--device-quota", limits.deviceQuota, "Bytes of one installation's users node");
    limit("--session-hours", line.limits.sessionHours, "Before a session must sign in again");
    limit("--most-wrong-passwords", limits.mostWrongPasswords, "From one address to one account before a lockout");
    limit("--lockout-seconds", line.limits.lockoutSeconds, "Of a lockout, counted from the last attempt");
    limit("--workers", limits.workers, "Threads that answer requests");
    limit("--working-per-address", limits.workingPerAddress,
          "Requests of one address that the workers take at once; its others wait");
    limit("--request-memory", limits.requestMemory,
          "Bytes that the requests' bodies and the values parsed from them may take at once");
    limit("--parsed-memory", limits.parsedMemory, "Bytes that the values parsed from one request may take");
    limit("--new-devices-per-hour", limits.newDevicesPerHour,
          "Installations from one address that may write their first node in an hour");
    limit("--new-rating-entries-per-hour", limits.newRatingEntriesPerHour,
          "Rating entries that one address may make in an hour");
    limit("--reports-per-hour", limits.reportsPerHour, "Reports that one address may send in an hour");
    limit("--most-reports", limits.mostReports, "Reports kept in all; the oldest go first");
    DescribeRoomLimits(app, line.host);
}

// Turns the parsed text and whole numbers into the options that the host takes, working on a copy.
// It may also create the data folder, and it throws on a region entry without `=` or a folder that
// cannot be made, so `main` calls it inside its `try`.
ServiceHostOptions HostOptions(const CommandLine& line) {
    ServiceHostOptions options = line.host;
    options.backend.listen = ServerAddress::Parse(line.listen);
    BackendLimits& limits = options.backend.limits;
    limits.requestDeadline = std::chrono::milliseconds(line.limits.requestDeadlineMs);
    limits.idleTimeout = std::chrono::milliseconds(line.limits.idleTimeoutMs);
    limits.sessionLifetime = std::chrono::hours(line.limits.sessionHours);
    limits.lockout = std::chrono::seconds(line.limits.lockoutSeconds);
    for (const std::string& entry : line.regionServers) {
        // Cut at the first `=`: `eu=HOST:7350` gives the region `eu` and the address `HOST:7350`.
        // A region named twice keeps its last address.
        const std::size_t equals = entry.find('=');
        if (equals == std::string::npos) throw std::invalid_argument(entry + " is not of the form REGION=HOST:PORT");
        options.backend.directory.regionServers[entry.substr(0, equals)] =
            ServerAddress::Parse(entry.substr(equals + 1)).Text();
    }
    // SQLite creates a database file but not the folder around it. With another database the data
    // folder is not touched.
    if (options.backend.database.empty()) {
        std::filesystem::create_directories(line.dataFolder);
        options.backend.database = line.dataFolder / "server.db";
    }
    return options;
}

/// Each connection takes a descriptor, and the default soft limit is often far below what the system allows.
void RaiseDescriptorLimit() {
    // `rlim_cur` is the soft limit and `rlim_max` the hard one, up to which a process may raise
    // itself without privileges: 1024 of 4096 becomes 4096. A failure is not fatal; the server
    // goes on with the limit it has.
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur >= descriptors.rlim_max) return;
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
}

/// Large blocks come straight from the system and go straight back to it, rather than stay in the heap after a burst
/// of large requests; and the workers share a few heaps, not one each, so that what one frees another can use.
void KeepTheHeapSmall() {
    constexpr int kLargeBlock = 256 << 10;
    constexpr int kHeaps = 4;
    // Setting the threshold also stops glibc from raising it on its own as large blocks are freed,
    // so it stays at 262144 bytes.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_ARENA_MAX, kHeaps);
}

void ServeUntilStopped(const ServiceHostOptions& options) {
    RaiseDescriptorLimit();
    KeepTheHeapSmall();
    // Blocked before any thread starts, so that only `sigwait` sees them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    // New threads inherit this mask, so it must be set before the host is made. A stop signal that
    // comes while the host is starting stays pending, and `sigwait` then takes it at once.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const ServiceHost host(options);
    // The address comes from the host, not from the options, since port 0 is replaced by a free
    // one.
    fmt::print("Listening on {}\n", host.Address().Text());
    // A piped stdout is buffered in blocks, so without the flush a program that waits for this
    // line might see it only at exit.
    std::fflush(stdout);
    int received = 0;
    // Blocks until either signal arrives. Returning then destroys `host`, so the log line comes
    // before its destructor runs.
    sigwait(&stops, &received);
    Log::Info("Stopping");
}

}  // namespace
}  // namespace oncoming

int main(int argc, char** argv) {
    using namespace oncoming;
    CLI::App app("The server of Oncoming: accounts, cloud saves and rooms.", "oncoming-server");
    CommandLine line;
    Describe(app, line);
    CLI11_PARSE(app, argc, argv);
    try {
        ServeUntilStopped(HostOptions(line));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
