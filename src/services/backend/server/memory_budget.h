// The memory that the backend's requests may hold at once: their bodies as they are read, and the values parsed from
// them. Beyond it a request waits, or is turned away, so that the process does not grow past it.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

#include "services/backend/protocol/backend_error.h"

namespace oncoming {

/// Refusals that the HTTP layer answers with a status of their own: 413 and 503.
class RequestTooLarge : public BackendError {
public:
    RequestTooLarge() : BackendError("the request is too large") {}
};
class ServerBusy : public BackendError {
public:
    ServerBusy() : BackendError("the server is busy", BackendCode::TooManyRequests) {}
};

class MemoryBudget {
public:
    /// Small requests may go past `bytes` by this much, so that large ones cannot crowd them out.
    static constexpr std::size_t kSmallRequest = 16 << 10;
    static constexpr std::size_t kSmallRequestsSpare = 16 << 20;
    /// The bodies of one address may hold this share of `bytes` at most, so that its slow or waiting ones leave room
    /// for others.
    static constexpr std::size_t kShareOfOneAddress = 4;

    explicit MemoryBudget(std::size_t bytes) : bytes_(bytes) {}
    MemoryBudget(const MemoryBudget&) = delete;

    /// For a body from `address` that is about to be read: false, taking nothing, when there is no room for it. Any
    /// thread may call these.
    [[nodiscard]] bool TryTakeForBody(const std::string& address, std::size_t bytes);
    void GiveBody(const std::string& address, std::size_t bytes);
    /// For what is parsed from a body.
    [[nodiscard]] bool TryTake(std::size_t bytes);
    void Give(std::size_t bytes);
    /// Tells the allocator to return its free memory to the system, if much has been given back since it last did:
    /// that walks the whole heap, so it is for a timer, not for each request.
    void ReturnFreeMemory();

    [[nodiscard]] std::size_t InUse();

    /// What one request's parsed values hold, given back with it.
    class Share {
    public:
        explicit Share(MemoryBudget& budget) : budget_(budget) {}
        Share(const Share&) = delete;
        ~Share() { budget_.Give(taken_); }

        /// Throws `ServerBusy` when there is no room.
        void Take(std::size_t bytes);

    private:
        MemoryBudget& budget_;
        std::size_t taken_ = 0;
    };

private:
    /// Under `mutex_`.
    [[nodiscard]] bool Fits(std::size_t bytes) const;
    void Take(std::size_t bytes);

    const std::size_t bytes_;
    std::mutex mutex_;
    std::size_t inUse_ = 0;
    std::unordered_map<std::string, std::size_t> bodiesOf_;
    /// Of `inUse_` since the allocator last returned memory.
    std::size_t highest_ = 0;
};

}  // namespace oncoming
