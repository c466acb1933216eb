/*
 * Requests wait in a queue guarded by a mutex, one worker thread sends them in order, and `Pump`
 * finishes their tasks on the thread that calls it. `SendJson` numbers a request and keeps its
 * completion in `waiting_`; `Run` puts the answered exchange into `ended_`, where `Pump` matches
 * it by that number. `waiting_` and `lastTicket_` are touched without the mutex, so sending,
 * pumping and destruction belong on one thread.
 */
#include "services/backend/client/request_queue.h"

#include <csignal>

#include <httplib.h>

namespace oncoming {
namespace {

using namespace std::chrono_literals;

constexpr auto kConnectTimeout = 3s;
constexpr auto kReplyTimeout = 10s;
constexpr auto kLongestFarewell = 1s;
constexpr std::size_t kMostQueuedPosts = 100;
constexpr int kHttpOk = 200;

Json Transact(const BackendEndpoint& endpoint, std::string_view path, const std::string& body) {
    // Plain HTTP is spoken only to a loopback address with no certificate file set; any other
    // endpoint gets TLS.
    const bool plain = endpoint.address.IsLoopback() && endpoint.caFile.empty();
    httplib::Client client(fmt::format("{}://{}", plain ? "http" : "https", endpoint.address.Text()));
    if (!endpoint.caFile.empty()) client.set_ca_cert_path(endpoint.caFile.string());
    client.set_connection_timeout(kConnectTimeout);
    client.set_read_timeout(kReplyTimeout);
    client.set_tcp_nodelay(true);

    const httplib::Result result = client.Post(std::string(path), body, "application/json");
    if (!result) throw BackendError("the server cannot be reached: " + to_string(result.error()), BackendCode::Network);
    try {
        Json reply = ParseJson(result->body);
        if (result->status == kHttpOk) return reply;
        const auto refusal = FromJson<BackendRequest::Refusal>(reply);
        // This passes the handler below, which catches only JSON errors, so the server's own
        // message and code reach the caller.
        throw BackendError(refusal.message, static_cast<BackendCode>(refusal.code));
    } catch (const JsonError&) {
        throw BackendError(fmt::format("the reply is malformed (HTTP status {})", result->status));
    }
}

}  // namespace

RequestQueue::RequestQueue(BackendEndpoint endpoint)
    : endpoint_(std::move(endpoint)), thread_([this](const std::stop_token& stop) { Run(stop); }) {
    // Otherwise a write to a connection that the server has closed ends the program.
    std::signal(SIGPIPE, SIG_IGN);
}

RequestQueue::~RequestQueue() {
    for (const auto& [ticket, completion] : std::exchange(waiting_, {})) completion.GetTask().Cancel();
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, kLongestFarewell, [this] { return queued_.empty(); });
    // Once stop is requested, the wait in `Run` still returns true while anything is queued, so
    // leftovers would go on being sent while `thread_` is joined.
    queued_.clear();
}

void RequestQueue::Pump() {
    std::unique_lock lock(mutex_);
    // Taken under the lock but completed without it, because a task that resumes may send again,
    // and `Enqueue` locks the same mutex.
    std::vector<Exchange> ended = std::exchange(ended_, {});
    lock.unlock();
    for (Exchange& exchange : ended) {
        const Completion<Json> completion = waiting_.extract(exchange.ticket).mapped();
        exchange.failure ? completion.Reject(exchange.failure) : completion.Resolve(std::move(exchange.reply));
    }
}

Task<Json> RequestQueue::SendJson(std::string_view path, const Json& body) {
    Enqueue({++lastTicket_, path, JsonText(body)});
    return waiting_[lastTicket_].GetTask();
}

void RequestQueue::Enqueue(Exchange exchange) {
    const std::scoped_lock lock(mutex_);
    // Only posts are dropped when the queue is full. A request with a ticket must get in, or its
    // task would never end.
    if (exchange.ticket == 0 && queued_.size() >= kMostQueuedPosts) return;
    queued_.push_back(std::move(exchange));
    changed_.notify_all();
}

void RequestQueue::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !queued_.empty(); })) {
        Exchange exchange = std::move(queued_.front());
        queued_.pop_front();
        // Wakes the destructor, which waits for the queue to become empty.
        changed_.notify_all();
        lock.unlock();
        try {
            exchange.reply = Transact(endpoint_, exchange.path, exchange.body);
        } catch (...) {
            exchange.failure = std::current_exception();
        }
        lock.lock();
        if (exchange.ticket != 0) ended_.push_back(std::move(exchange));
    }
}

}  // namespace oncoming
