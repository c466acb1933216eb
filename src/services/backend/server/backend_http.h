// The backend's HTTP layer without its sockets: what a request's header lets in, and the reply to a whole request.
#pragma once

#include <mutex>
#include <variant>

#include <boost/beast/http.hpp>

#include "services/backend/server/backend_limits.h"
#include "services/backend/server/backend_service.h"
#include "services/backend/server/rate_limiter.h"

namespace oncoming {

namespace http = boost::beast::http;
using HttpRequest = http::request<http::string_body>;
using HttpResponse = http::response<http::string_body>;

class BackendHttp {
public:
    BackendHttp(BackendService& service, const BackendLimits& limits);

    /// Once the header is in and before any of the body is read: gives the most bytes that the body may have, or
    /// the reply to send before closing the connection. Charges the client for the request. Any thread may call this.
    [[nodiscard]] std::variant<std::size_t, HttpResponse> Screen(const http::request_header<>& header,
                                                                 std::optional<std::uint64_t> contentLength,
                                                                 const std::string& client);
    /// Any thread may call this.
    [[nodiscard]] HttpResponse Answer(const HttpRequest& request, const std::string& client);

    /// For a request that is refused before it has been read whole; the connection closes after it.
    [[nodiscard]] static HttpResponse Refusal(http::status status, const BackendError& error);

private:
    /// At most once a second, so that an attack does not fill the log.
    void NoteRefusal(const std::string& client, const char* why);

    BackendService& service_;
    const BackendLimits limits_;
    RateLimiter limiter_;
    std::mutex noting_;
    std::chrono::steady_clock::time_point quietUntil_;
    int unnoted_ = 0;
};

}  // namespace oncoming
