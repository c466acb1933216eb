/*
 * Stands between HTTP and the backend service. `Screen` judges a request by its header alone and
 * gives either the largest body allowed or a finished refusal; `Answer` takes a request with its
 * body, passes it to the service and turns what it throws into a status and a JSON refusal. Both
 * report refusals through `NoteRefusal`, which keeps a flood of them from filling the log.
 */
#include "services/backend/server/backend_http.h"

#include "engine/base/log.h"

namespace oncoming {
namespace {

using namespace std::chrono_literals;
using namespace BackendRequest;

// An address may make 200 requests a second, or give two passwords, and save up for twenty seconds.
constexpr auto kRequestCost = 5ms;
constexpr auto kPasswordCost = 500ms;
// Divided by the costs above, twenty seconds of credit cover a burst of 4000 plain requests or 40
// with a password.
constexpr auto kCredit = 20s;

constexpr const char* kJsonType = "application/json";
/// Seconds, for a client that the server is too busy for.
constexpr const char* kBusyRetryAfter = "1";

/// A request's largest body. Texts of an account may be escaped, six bytes for each of their 254.
constexpr std::size_t kAccountBody = 4096;
constexpr std::size_t kPlainBody = 256;
constexpr std::size_t kReportBody = 16384;

// The table also decides which requests exist: a path that is not in it gets 0, which `Screen`
// answers with "not found". A new request therefore needs an entry here. The whole target is
// compared, so a path with a query string does not match.
std::size_t LargestBody(std::string_view path) {
    static const std::map<std::string_view, std::size_t, std::less<>> kBodies{
        {Status::kPath, kPlainBody},          {SignUp::kPath, kAccountBody},         {SignIn::kPath, kAccountBody},
        {ReloadAccount::kPath, kAccountBody}, {SetDisplayName::kPath, kAccountBody}, {SignOut::kPath, kAccountBody},
        {DeleteAccount::kPath, kAccountBody}, {CallFunction::kPath, kLargest},       {ReadNode::kPath, kAccountBody},
        {WriteNodes::kPath, kLargest},        {SwapNode::kPath, kLargest},           {Report::kPath, kReportBody},
    };
    const auto found = kBodies.find(path);
    return found == kBodies.end() ? 0 : found->second;
}

HttpResponse Reply(http::status status, std::string body) {
    // 11 is HTTP version 1.1.
    HttpResponse response(status, 11);
    response.set(http::field::content_type, kJsonType);
    response.body() = std::move(body);
    // Sets the content length from the body, so it has to follow the assignment.
    response.prepare_payload();
    return response;
}

}  // namespace

BackendHttp::BackendHttp(BackendService& service, const BackendLimits& limits)
    : service_(service), limits_(limits), limiter_(kCredit) {}

HttpResponse BackendHttp::Refusal(http::status status, const BackendError& error) {
    HttpResponse response =
        Reply(status, JsonText(ToJson(BackendRequest::Refusal{static_cast<int>(error.code), error.what()})));
    if (status == http::status::service_unavailable) response.set(http::field::retry_after, kBusyRetryAfter);
    // `Screen` refuses before the body is read. On a connection kept open, the unread body would
    // be taken for the next request.
    response.keep_alive(false);
    return response;
}

std::variant<std::size_t, HttpResponse> BackendHttp::Screen(const http::request_header<>& header,
                                                            std::optional<std::uint64_t> contentLength,
                                                            const std::string& client) {
    const std::string_view path(header.target().data(), header.target().size());
    const bool hasPassword = path == SignIn::kPath || path == SignUp::kPath;
    const auto refuse = [&](http::status status, const char* why, BackendCode code = BackendCode::Failure) {
        NoteRefusal(client, why);
        return Refusal(status, BackendError(why, code));
    };
    // Comes first, so that requests refused further down use up credit too. A password costs as
    // much as a hundred plain requests, because checking one is slow.
    if (!limiter_.Spend(client, hasPassword ? kPasswordCost : kRequestCost))
        return refuse(http::status::too_many_requests, "there are too many requests", BackendCode::TooManyRequests);
    if (static_cast<std::size_t>(std::distance(header.begin(), header.end())) > limits_.mostHeaderFields)
        return refuse(http::status::request_header_fields_too_large, "the request has too many header fields");
    const std::size_t largest = LargestBody(path);
    if (largest == 0) return refuse(http::status::not_found, "there is no such request");
    if (header.method() != http::verb::post)
        return refuse(http::status::method_not_allowed, "the request is not a post");
    // The length must be stated in advance, since the next check relies on it. A chunked body has
    // no such length, and a compressed one could grow far beyond it.
    if (!contentLength || header.count(http::field::transfer_encoding) || header.count(http::field::content_encoding))
        return refuse(http::status::bad_request, "the request is not plain");
    if (*contentLength > largest) return refuse(http::status::payload_too_large, "the request is too large");
    return largest;
}

void BackendHttp::NoteRefusal(const std::string& client, const char* why) {
    const std::scoped_lock lock(noting_);
    const auto now = std::chrono::steady_clock::now();
    // At most one line is written each second, and the rest are counted. Of refusals at 0, 0.2,
    // 0.5 and 1.3 seconds, the first and last are logged, the last with "and 2 others". The count
    // covers all clients, though the line names only the latest.
    if (now < quietUntil_) {
        ++unnoted_;
        return;
    }
    quietUntil_ = now + 1s;
    Log::Warning("Backend: a request from {} is refused: {}{}", client, why,
                 unnoted_ == 0 ? "" : fmt::format(" (and {} others in the second before)", std::exchange(unnoted_, 0)));
}

HttpResponse BackendHttp::Answer(const HttpRequest& request, const std::string& client) {
    const std::string_view path(request.target().data(), request.target().size());
    HttpResponse response;
    try {
        response = Reply(http::status::ok, service_.Answer(path, request.body(), client));
    } catch (const RequestTooLarge& error) {
        // The two handlers for special cases must stay ahead of the one for `BackendError`, their
        // base, which would otherwise catch them and answer with 400.
        NoteRefusal(client, error.what());
        response = Refusal(http::status::payload_too_large, error);
    } catch (const ServerBusy& error) {
        response = Refusal(http::status::service_unavailable, error);
    } catch (const BackendError& error) {
        NoteRefusal(client, error.what());
        response = Reply(http::status::bad_request,
                         JsonText(ToJson(BackendRequest::Refusal{static_cast<int>(error.code), error.what()})));
    } catch (const std::exception& error) {
        // The details go only to the log; the client gets a fixed sentence, as the text may tell
        // of the server's insides.
        Log::Error("Backend: {}", error.what());
        response = Reply(http::status::internal_server_error,
                         JsonText(ToJson(BackendRequest::Refusal{.message = "the server has failed"})));
    }
    // Overrides the closing that `Refusal` asks for. Here the body has been read in full, so the
    // connection can serve another request if the client wishes.
    response.keep_alive(request.keep_alive());
    return response;
}

}  // namespace oncoming
