/*
 * Accepts TCP connections, with or without TLS, and carries each through a loop of asynchronous
 * steps: wait for a first byte, read the header, have it screened, reserve memory for the body,
 * read it, answer it and send the reply. Network threads do the reading and writing, with one
 * strand for each connection, while the answers are worked out on a separate pool so that a slow
 * database does not stall the sockets. Handlers keep a connection alive through shared pointers,
 * and its destructor gives back its place and its reserved memory. The listener owns all that the
 * connections share, so its members' order and its shutdown order both matter.
 */
#include "services/backend/server/backend_server.h"

#include <thread>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <sys/resource.h>

#include "engine/base/log.h"
#include "services/backend/server/backend_http.h"
#include "services/backend/server/fair_share.h"

namespace oncoming {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

using PlainStream = beast::tcp_stream;
using SecureStream = beast::ssl_stream<beast::tcp_stream>;

/// Threads that only move bytes: the connections wait without them.
constexpr int kNetworkThreads = 4;
/// Descriptors kept for the database, the log and the rooms.
constexpr rlim_t kSpareDescriptors = 100;
constexpr auto kRetryAccept = 50ms;
// The longest that shutdown waits for the requests in hand before it stops the network.
constexpr auto kLongestFarewell = 2s;
constexpr std::size_t kFirstRead = 4096;
/// A body for which the memory budget has no room waits this long for some before it is turned away.
constexpr auto kLongestWaitForMemory = 1s;
constexpr auto kMemoryRetry = 10ms;
constexpr auto kReturnMemoryEvery = 1s;
constexpr auto kLongestDrain = 2s;
constexpr std::size_t kDrainChunk = 4096;

/// Counts the open connections, in all and by address.
class Admission {
public:
    // Lowers the configured total to what the process may open: with a soft limit of 1024
    // descriptors, 924 connections are admitted even if 4000 are configured. A limit of 100 or
    // fewer leaves the configured total as it is.
    explicit Admission(const BackendLimits& limits)
        : most_(limits.mostConnections), mostFromOne_(limits.mostConnectionsPerAddress) {
        rlimit descriptors{};
        if (getrlimit(RLIMIT_NOFILE, &descriptors) == 0 && descriptors.rlim_cur > kSpareDescriptors)
            most_ = std::min<std::size_t>(most_, descriptors.rlim_cur - kSpareDescriptors);
    }

    // Each call that returns true must be matched by one call to Release, which the connection's
    // destructor makes.
    [[nodiscard]] bool Admit(const std::string& address) {
        const std::scoped_lock lock(mutex_);
        std::size_t& fromThere = byAddress_[address];
        if (total_ >= most_ || fromThere >= mostFromOne_) {
            // The lookup above has inserted a zero count for a new address; without this, refused
            // addresses would pile up in the map.
            if (fromThere == 0) byAddress_.erase(address);
            return false;
        }
        ++fromThere;
        ++total_;
        return true;
    }

    void Release(const std::string& address) {
        const std::scoped_lock lock(mutex_);
        --total_;
        // The entry goes with the address's last connection, so the map grows no larger than the
        // number of open connections.
        if (--byAddress_[address] == 0) byAddress_.erase(address);
    }

private:
    std::size_t most_;
    const std::size_t mostFromOne_;
    std::mutex mutex_;
    std::size_t total_ = 0;
    std::unordered_map<std::string, std::size_t> byAddress_;
};

/// What every connection shares.
struct Shared {
    // These are references to the listener's members, which must outlive every connection; copying
    // the struct copies none of them.
    BackendHttp& http;
    const BackendLimits& limits;
    Admission& admission;
    FairShare& workers;
    std::atomic<int>& busy;
    MemoryBudget& memory;
};

/// One client's connection: requests are read one at a time, each whole before it is answered.
template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
public:
    // The address must have been admitted already, since the destructor releases it.
    Connection(Stream stream, Shared shared, std::string address)
        : stream_(std::move(stream)), shared_(shared), address_(std::move(address)) {}
    Connection(const Connection&) = delete;
    ~Connection() {
        Unreserve();
        shared_.admission.Release(address_);
    }

    // Must be called on an object that a shared_ptr owns, because shared_from_this fails
    // otherwise; that is why the constructor does not do this itself.
    void Start() {
        if constexpr (std::is_same_v<Stream, SecureStream>) {
            Tcp().expires_after(shared_.limits.requestDeadline);
            stream_.async_handshake(asio::ssl::stream_base::server, [self = this->shared_from_this()](auto error) {
                // After a failed handshake nothing holds the connection any more, so it is
                // destroyed, which closes the socket and frees its place.
                if (!error) self->AwaitRequest();
            });
        } else {
            AwaitRequest();
        }
    }

private:
    beast::tcp_stream& Tcp() { return beast::get_lowest_layer(stream_); }

    /// A connection that says nothing for a while is closed.
    void AwaitRequest() {
        // A client may send its next request without waiting for the reply, and the last read may
        // have taken in some of it. Waiting on the socket for bytes that are already here could
        // time out.
        if (buffer_.size() > 0) return ReadHeader();
        Tcp().expires_after(shared_.limits.idleTimeout);
        // A plain read, not the parser's, so that the idle timeout covers the wait for the first
        // bytes and the longer request deadline starts once they arrive.
        stream_.async_read_some(buffer_.prepare(kFirstRead),
                                [self = this->shared_from_this()](beast::error_code error, std::size_t read) {
                                    if (error) return self->Close();
                                    self->buffer_.commit(read);
                                    self->ReadHeader();
                                });
    }

    void ReadHeader() {
        // Not renewed in the steps that follow, so this one deadline covers the header, the wait
        // for memory and the body together. A client cannot extend it by sending slowly.
        Tcp().expires_after(shared_.limits.requestDeadline);
        // A Beast parser reads a single message, so each request needs a new one.
        parser_.emplace();
        parser_->header_limit(static_cast<std::uint32_t>(shared_.limits.largestHeader));
        // The parser tests a declared length against this as soon as it has the header; the route sets it lower.
        parser_->body_limit(BackendRequest::kLargest);
        http::async_read_header(
            stream_, buffer_, *parser_, [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                // Handled before Refuse, which would take this for a malformed request and answer
                // with 400 instead of 431.
                if (error == http::error::header_limit) {
                    return self->Send(BackendHttp::Refusal(http::status::request_header_fields_too_large,
                                                           BackendError("the request's header is too large")));
                }
                if (error) return self->Refuse(error);
                self->ReadBody();
            });
    }

    void ReadBody() {
        // A request may declare no length; Screen is then given nullopt, which it can tell from a
        // declared length of zero.
        const auto length = parser_->content_length();
        auto verdict =
            shared_.http.Screen(parser_->get().base(), length ? std::optional(*length) : std::nullopt, address_);
        if (auto* refusal = std::get_if<HttpResponse>(&verdict)) return Send(std::move(*refusal));
        parser_->body_limit(std::get<std::size_t>(verdict));
        // The moment to give up is fixed once and handed on through the retries. Worked out anew
        // at each try, it would never come.
        ReserveBody(static_cast<std::size_t>(length.value_or(0)),
                    std::chrono::steady_clock::now() + kLongestWaitForMemory);
    }

    /// A body is read only once the memory budget has room for it.
    void ReserveBody(std::size_t length, std::chrono::steady_clock::time_point giveUp) {
        if (!shared_.memory.TryTakeForBody(address_, length)) {
            if (std::chrono::steady_clock::now() >= giveUp) {
                // Some of the body may have come with the header.
                undrained_ = length - std::min(length, buffer_.size());
                // With a declared length of 100000 and 3000 bytes already buffered, 97000 are left
                // to drain once this reply is sent.
                return Send(BackendHttp::Refusal(http::status::service_unavailable, ServerBusy()));
            }
            // A timer, not a sleep: a network thread serves many connections and must not block.
            // Nothing reads the socket meanwhile, so the rest of the body stays out of this
            // process.
            wait_.expires_after(kMemoryRetry);
            wait_.async_wait([self = this->shared_from_this(), length, giveUp](beast::error_code error) {
                if (!error) self->ReserveBody(length, giveUp);
            });
            return;
        }
        // Recorded only after the budget has granted it, so that Unreserve gives back exactly what
        // was taken, and nothing if the request was turned away.
        reserved_ = length;
        // Goes on with the parser that holds the header, and uses what is left in the buffer
        // before it reads the socket.
        http::async_read(stream_, buffer_, *parser_,
                         [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                             if (error) return self->Refuse(error);
                             self->Dispatch();
                         });
    }

    /// A request that cannot be read gets a word only if it is malformed: one that is too slow is just closed.
    void Refuse(beast::error_code error) {
        if (error == http::error::body_limit) {
            return Send(
                BackendHttp::Refusal(http::status::payload_too_large, BackendError("the request is too large")));
        }
        // Comparing categories tells the parser's errors from those of the socket, TLS and
        // timeouts. The two codes excluded belong to the parser's category too, but mean that the
        // client closed the connection, between requests or partway through one.
        const bool malformed = error.category() == beast::error_code(http::error::bad_method).category() &&
                               error != http::error::end_of_stream && error != http::error::partial_message;
        if (!malformed) return Close();
        Send(BackendHttp::Refusal(http::status::bad_request, BackendError("the request is malformed")));
    }

    void Dispatch() {
        // The database may take its time; the client is not charged for that.
        Tcp().expires_never();
        // Counted before it is posted, so that shutdown also waits for requests still in the
        // queue.
        ++shared_.busy;
        // The closure takes the request out of the parser and holds the connection. No read is
        // started until the reply is sent, so one connection has at most one request with the
        // workers.
        shared_.workers.Post(address_, [self = this->shared_from_this(), request = parser_->release()] {
            HttpResponse response = self->shared_.http.Answer(request, self->address_);
            // Must come before the post below: once Send runs on the strand, the next request may
            // set reserved_ while this thread is still using it.
            self->Unreserve();
            // The stream may be used only on its own strand, so the worker hands the reply back
            // instead of writing it.
            asio::post(self->stream_.get_executor(),
                       [self, response = std::move(response)]() mutable { self->Send(std::move(response)); });
            --self->shared_.busy;
        });
    }

    void Send(HttpResponse response) {
        // Kept in a member because the asynchronous write refers to the message until it has
        // finished.
        response_ = std::move(response);
        // Also ends the unlimited time that Dispatch has set.
        Tcp().expires_after(shared_.limits.requestDeadline);
        http::async_write(stream_, response_, [self = this->shared_from_this()](beast::error_code error, std::size_t) {
            // An error closes at once, as does a last reply with no body left to come. A last
            // reply with some still to come drains first, and otherwise the connection waits for
            // its next request.
            if (error || (!self->response_.keep_alive() && self->undrained_ == 0)) return self->Close();
            if (!self->response_.keep_alive()) return self->Drain();
            self->AwaitRequest();
        });
    }

    /// A client that is told to come back may still be sending the body, and a socket closed with bytes unread loses
    /// the reply: so the body is read and dropped, for a while, unless the client closes first.
    void Drain() {
        beast::error_code ignored;
        // Closing just the sending side tells the client that the reply is complete, while its
        // remaining bytes can still be received.
        Tcp().socket().shutdown(tcp::socket::shutdown_send, ignored);
        // Set once for the whole drain: DrainSome does not renew it, so a client that trickles
        // bytes cannot hold the connection longer.
        Tcp().expires_after(kLongestDrain);
        // Allocated here so that connections that never drain do not carry the chunk.
        drained_ = std::make_unique<std::array<char, kDrainChunk>>();
        DrainSome();
    }

    void DrainSome() {
        // Reads no more than is owed: 10000 bytes go as at most 4096, 4096 and 1808, or in more
        // steps if the reads come back short.
        const std::size_t chunk = std::min(drained_->size(), undrained_);
        // Reads beneath TLS, since bytes that are dropped need not be decrypted.
        Tcp().async_read_some(asio::buffer(drained_->data(), chunk),
                              [self = this->shared_from_this()](beast::error_code error, std::size_t read) {
                                  self->undrained_ -= std::min(read, self->undrained_);
                                  if (error || self->undrained_ == 0) return self->Close();
                                  self->DrainSome();
                              });
    }

    // The exchange leaves zero behind, so the destructor may call this again after a worker has,
    // without giving the same bytes back twice.
    void Unreserve() { shared_.memory.GiveBody(address_, std::exchange(reserved_, 0)); }

    // Errors are ignored because the client may have gone already. Pending operations end with an
    // error, and the object itself goes with the last handler that holds it.
    void Close() {
        beast::error_code ignored;
        Tcp().socket().shutdown(tcp::socket::shutdown_both, ignored);
        Tcp().close();
    }

    Stream stream_;
    const Shared shared_;
    const std::string address_;
    // Kept from one request to the next, because it may already hold the start of the following
    // one.
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    HttpResponse response_;
    /// Of `Shared::memory`.
    std::size_t reserved_ = 0;
    // Must be declared after the stream whose executor it takes. Sharing that strand keeps its
    // handler from running beside the stream's handlers.
    asio::steady_timer wait_{stream_.get_executor()};
    /// Bytes of a refused body that are still to come, and where they are dropped.
    std::size_t undrained_ = 0;
    std::unique_ptr<std::array<char, kDrainChunk>> drained_;
};

// Returns nullopt for plain HTTP, which is allowed on loopback alone; anywhere else a missing
// certificate stops the server from starting.
std::optional<asio::ssl::context> MakeTls(const BackendServerOptions& options) {
    if (options.certificate.empty()) {
        if (!options.listen.IsLoopback())
            throw std::runtime_error("off loopback the server needs a certificate and its key");
        return std::nullopt;
    }
    try {
        std::optional<asio::ssl::context> tls(std::in_place, asio::ssl::context::tls_server);
        // Leaves TLS 1.2 and later.
        tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                         asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
        tls->use_certificate_chain_file(options.certificate.string());
        tls->use_private_key_file(options.privateKey.string(), asio::ssl::context::pem);
        return tls;
    } catch (const boost::system::system_error&) {
        throw std::runtime_error("the certificate or its key cannot be used");
    }
}

}  // namespace

class BackendServer::Listener {
public:
    // Throws if a member or the port cannot be set up. Counts of workers below one are raised to
    // one.
    explicit Listener(const BackendServerOptions& options)
        : limits_(options.limits),
          service_(options.database, options.directory, limits_),
          http_(service_, limits_),
          admission_(limits_),
          tls_(MakeTls(options)),
          acceptor_(asio::make_strand(network_)),
          workers_(static_cast<std::size_t>(std::max(1, limits_.workers))),
          fairShare_(workers_, std::max(1, limits_.workingPerAddress)) {
        // Binding comes first because it may throw, and the threads last: Accept and ReturnMemory
        // merely queue work, which also keeps run() from returning at once for want of any.
        Bind(options.listen);
        Accept();
        ReturnMemory();
        for (int i = 0; i < kNetworkThreads; ++i) threads_.emplace_back([this] { network_.run(); });
    }

    ~Listener() {
        // Posted because the acceptor must not be touched from this thread while its strand may be
        // using it.
        asio::post(acceptor_.get_executor(), [this] { acceptor_.close(); });
        const auto giveUp = std::chrono::steady_clock::now() + kLongestFarewell;
        while (busy_ > 0 && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(1ms);
        network_.stop();
        // Each jthread joins as it is destroyed, so after this no connection's handler can run and
        // hand the workers another request.
        threads_.clear();
        // Lets the pool finish the work it holds, which still uses the service and the
        // connections.
        workers_.join();
    }

    [[nodiscard]] std::uint16_t Port() const { return port_; }

private:
    void Bind(const ServerAddress& address) {
        try {
            tcp::resolver resolver(network_);
            // Only the first address that the host resolves to is used.
            const tcp::endpoint endpoint = *resolver.resolve(address.host, std::to_string(address.port)).begin();
            acceptor_.open(endpoint.protocol());
            // Lets a restarted server take its port again while old connections linger in
            // TIME_WAIT.
            acceptor_.set_option(asio::socket_base::reuse_address(true));
            acceptor_.bind(endpoint);
            acceptor_.listen(asio::socket_base::max_listen_connections);
            // Asked of the socket because a requested port of 0 makes the system choose one.
            port_ = acceptor_.local_endpoint().port();
        } catch (const boost::system::system_error&) {
            throw std::runtime_error("cannot listen on " + address.Text());
        }
    }

    /// After a burst of large requests, the allocator keeps what they took unless it is told.
    void ReturnMemory() {
        returnMemory_.expires_after(kReturnMemoryEvery);
        returnMemory_.async_wait([this](beast::error_code error) {
            // The timer was cancelled, so the cycle ends here.
            if (error) return;
            service_.Memory().ReturnFreeMemory();
            ReturnMemory();
        });
    }

    void Accept() {
        // Each socket gets a strand of its own: several threads run the network, yet the handlers
        // of one connection do not overlap.
        acceptor_.async_accept(asio::make_strand(network_), [this](beast::error_code error, tcp::socket socket) {
            // The second test catches an accept that had succeeded, with its handler already
            // queued, when the acceptor was closed.
            if (error == asio::error::operation_aborted || !acceptor_.is_open()) return;
            if (error) {
                // Out of descriptors, most likely: wait for some to close.
                Log::Warning("Backend: cannot accept a connection: {}", error.message());
                // Without a pause, accepting would fail again at once and keep a thread spinning.
                retry_.expires_after(kRetryAccept);
                // If the acceptor has been closed by then, the new accept fails and its handler
                // stops at the test above.
                retry_.async_wait([this](beast::error_code) { Accept(); });
                return;
            }
            Welcome(std::move(socket));
            Accept();
        });
    }

    void Welcome(tcp::socket socket) {
        beast::error_code failed;
        const tcp::endpoint remote = socket.remote_endpoint(failed);
        // The client may have gone already. On this return and the next, the socket closes as it
        // leaves scope, and accepting goes on.
        if (failed) return;
        // Leaves out the port, so that all the connections from one host count together.
        std::string address = remote.address().to_string();
        if (!admission_.Admit(address)) return;
        socket.set_option(tcp::no_delay(true), failed);
        const Shared& shared = shared_;
        if (tls_) {
            // Once Start returns, the handler it has queued is what keeps the connection alive.
            std::make_shared<Connection<SecureStream>>(SecureStream(std::move(socket), *tls_), shared,
                                                       std::move(address))
                ->Start();
        } else {
            std::make_shared<Connection<PlainStream>>(PlainStream(std::move(socket)), shared, std::move(address))
                ->Start();
        }
    }

    // Declared first because the service, the HTTP layer and the admission count are built from
    // it.
    const BackendLimits limits_;
    BackendService service_;
    BackendHttp http_;
    Admission admission_;
    std::atomic<int> busy_ = 0;
    std::optional<asio::ssl::context> tls_;
    // Declared after the service and the admission count so that it is destroyed before them:
    // handlers still queued in it may hold connections, whose destructors use both.
    asio::io_context network_;
    tcp::acceptor acceptor_;
    // Both timers share the acceptor's strand, so their handlers do not run beside those of
    // accept.
    asio::steady_timer retry_{acceptor_.get_executor()};
    asio::steady_timer returnMemory_{acceptor_.get_executor()};
    asio::thread_pool workers_;
    /// Before the workers go, the requests that wait in it go.
    FairShare fairShare_;
    const Shared shared_{http_, limits_, admission_, fairShare_, busy_, service_.Memory()};
    std::uint16_t port_ = 0;
    std::vector<std::jthread> threads_;
};

BackendServer::BackendServer(const BackendServerOptions& options) : listener_(std::make_unique<Listener>(options)) {}

// Defined here because the unique_ptr needs the complete Listener to delete it, and the header
// only declares that class.
BackendServer::~BackendServer() = default;

std::uint16_t BackendServer::Port() const { return listener_->Port(); }

}  // namespace oncoming
