#include "services/backend/server/backend_server.h"

#include <httplib.h>

#include "engine/base/log.h"
#include "services/backend/server/backend_service.h"
#include "services/backend/server/rate_limiter.h"

namespace oncoming {
namespace {

using namespace std::chrono_literals;

// An address may make 200 requests a second, or give two passwords, and save up for twenty seconds.
constexpr auto kRequestCost = 5ms;
constexpr auto kPasswordCost = 500ms;
constexpr auto kCredit = 20s;

constexpr const char* kJsonType = "application/json";
constexpr int kHttpRefused = 400;
constexpr int kHttpBroken = 500;

std::unique_ptr<httplib::Server> MakeHttpServer(const BackendServerOptions& options) {
    if (options.certificate.empty()) {
        if (!options.listen.IsLoopback())
            throw std::runtime_error("off loopback the server needs a certificate and its key");
        return std::make_unique<httplib::Server>();
    }
    auto server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.privateKey.c_str());
    if (!server->is_valid()) throw std::runtime_error("the certificate or its key cannot be used");
    return server;
}

void Refuse(const httplib::Request& request, httplib::Response& response, const BackendError& error) {
    Log::Warning("Backend: a request from {} is refused: {}", request.remote_addr, error.what());
    response.status = kHttpRefused;
    response.set_content(JsonText(ToJson(BackendRequest::Refusal{static_cast<int>(error.code), error.what()})),
                         kJsonType);
}

}  // namespace

class BackendServer::Listener {
public:
    explicit Listener(const BackendServerOptions& options)
        : http_(MakeHttpServer(options)), service_(options.database, options.directory) {
        http_->set_tcp_nodelay(true);
        // A connection takes up a thread for as long as it is open.
        http_->set_keep_alive_max_count(1);
        http_->set_pre_routing_handler(
            [this](const auto& request, auto& response) { return Screen(request, response); });
        http_->Post(
            ".*", [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); });
        Bind(options.listen);
        thread_ = std::jthread([this] { http_->listen_after_bind(); });
        // Until then it would miss a stop.
        while (!http_->is_running()) std::this_thread::yield();
    }

    ~Listener() { http_->stop(); }

    [[nodiscard]] std::uint16_t Port() const { return static_cast<std::uint16_t>(port_); }

private:
    void Bind(const ServerAddress& address) {
        http_->set_socket_options([this](int socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            socket_ = socket;
        });
        port_ = address.port == 0 ? http_->bind_to_any_port(address.host) : address.port;
        if (port_ < 0 || (address.port != 0 && !http_->bind_to_port(address.host, port_))) {
            throw std::runtime_error("cannot listen on " + address.Text());
        }
        // The library leaves room for only five waiting connections.
        listen(socket_, SOMAXCONN);
    }

    /// Runs before the body is read. Only a plain body of a declared length is sure to be small.
    httplib::Server::HandlerResponse Screen(const httplib::Request& request, httplib::Response& response) {
        const bool hasPassword =
            request.path == BackendRequest::SignIn::kPath || request.path == BackendRequest::SignUp::kPath;
        try {
            RefuseUnless(limiter_.Spend(request.remote_addr, hasPassword ? kPasswordCost : kRequestCost),
                         "there are too many requests", BackendCode::TooManyRequests);
            RefuseUnless(request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
                             !request.has_header("Content-Encoding"),
                         "the request is not plain");
            RefuseUnless(request.get_header_value<std::uint64_t>("Content-Length") <= BackendRequest::kLargest,
                         "the request is too large");
            return httplib::Server::HandlerResponse::Unhandled;
        } catch (const BackendError& error) {
            Refuse(request, response, error);
            return httplib::Server::HandlerResponse::Handled;
        }
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        try {
            response.set_content(service_.Answer(request.path, request.body), kJsonType);
        } catch (const BackendError& error) {
            Refuse(request, response, error);
        } catch (const std::exception& error) {
            Log::Error("Backend: {}", error.what());
            response.status = kHttpBroken;
            response.set_content(JsonText(ToJson(BackendRequest::Refusal{.message = "the server has failed"})),
                                 kJsonType);
        }
    }

    std::unique_ptr<httplib::Server> http_;
    BackendService service_;
    RateLimiter limiter_{kCredit};
    int socket_ = -1;
    int port_ = 0;
    std::jthread thread_;
};

BackendServer::BackendServer(const BackendServerOptions& options) : listener_(std::make_unique<Listener>(options)) {}

BackendServer::~BackendServer() = default;

std::uint16_t BackendServer::Port() const { return listener_->Port(); }

}  // namespace oncoming
