// What one client may cost the backend. The operator may change each of them on the server's command line.
#pragma once

#include <chrono>
#include <cstddef>

namespace oncoming {

struct BackendLimits {
    /// Open connections in all, and from one address.
    std::size_t mostConnections = 4000;
    std::size_t mostConnectionsPerAddress = 64;
    /// From a request's first byte to its last.
    std::chrono::milliseconds requestDeadline{10'000};
    /// How long a connection may wait for its first request, or for the next one.
    std::chrono::milliseconds idleTimeout{5'000};
    /// The request line and the header fields.
    std::size_t largestHeader = 8192;
    std::size_t mostHeaderFields = 32;
    /// Of everything that one account's cloud functions keep, and of one installation's "users" node.
    std::size_t accountQuota = 16 << 20;
    std::size_t deviceQuota = 1 << 20;
    /// A session must sign in again after this.
    std::chrono::milliseconds sessionLifetime = std::chrono::hours(24 * 30);
    /// Each wrong password from one address to one account counts; after so many it waits.
    int mostWrongPasswords = 5;
    std::chrono::seconds lockout{300};
    /// Threads that answer requests, each with a connection to the database; the connections from clients need none
    /// of their own. Those that wait for a save to reach the disk share one sync with each other.
    int workers = 16;
    /// Requests of one address that the workers take at once; its others wait behind them.
    int workingPerAddress = 2;
    /// Bytes that the requests may hold at once, their bodies and the values parsed from them together, and the
    /// bytes of the values parsed from one request.
    std::size_t requestMemory = 48 << 20;
    std::size_t parsedMemory = 8 << 20;
    /// What one address may add in an hour without an account: installations that write their first node, rating
    /// entries, and reports. The oldest reports go once there are more than `mostReports`.
    int newDevicesPerHour = 4;
    int newRatingEntriesPerHour = 4;
    int reportsPerHour = 30;
    int mostReports = 10'000;
};

}  // namespace oncoming
