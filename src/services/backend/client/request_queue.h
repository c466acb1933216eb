// Sends requests to the backend one after another, on a thread of its own.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "engine/base/task.h"
#include "services/address/server_address.h"
#include "services/backend/protocol/requests.h"

namespace oncoming {

struct BackendEndpoint {
    ServerAddress address;
    /// Trusted in place of the system's certificates. With it, TLS is spoken on loopback too.
    std::filesystem::path caFile;
};

class RequestQueue {
public:
    explicit RequestQueue(BackendEndpoint endpoint);
    /// Takes a moment to send what is still queued.
    ~RequestQueue();

    /// The task ends in `Pump`. It fails with a `BackendError`.
    template <class Request>
    Task<typename Request::Reply> Send(Request request) {
        const Json reply = co_await SendJson(Request::kPath, ToJson(request));
        try {
            co_return FromJson<typename Request::Reply>(reply);
        } catch (const JsonError&) {
            throw BackendError("the reply is malformed");
        }
    }

    /// Nobody learns the outcome. Any thread may call this.
    template <class Request>
    void Post(const Request& request) {
        Enqueue({.path = Request::kPath, .body = JsonText(ToJson(request))});
    }

    void Pump();
    /// Some task has not ended yet.
    [[nodiscard]] bool IsBusy() const { return !waiting_.empty(); }

private:
    struct Exchange {
        std::uint64_t ticket = 0;  ///< 0 when nobody waits for it.
        std::string_view path;
        std::string body;
        Json reply;
        std::exception_ptr failure;
    };

    Task<Json> SendJson(std::string_view path, const Json& body);
    void Enqueue(Exchange exchange);
    void Run(const std::stop_token& stop);

    const BackendEndpoint endpoint_;
    std::map<std::uint64_t, Completion<Json>> waiting_;
    std::uint64_t lastTicket_ = 0;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Exchange> queued_;
    std::vector<Exchange> ended_;

    std::jthread thread_;
};

}  // namespace oncoming
