// The backend on a TCP port, served by its own threads from construction to destruction.
#pragma once

#include <filesystem>
#include <memory>

#include "services/address/server_address.h"
#include "services/backend/protocol/requests.h"
#include "services/backend/server/backend_limits.h"

namespace oncoming {

struct BackendServerOptions {
    ServerAddress listen;
    /// A "postgresql://" URL, or the path of an SQLite file.
    std::string database;
    /// PEM files. Without them the server listens only on loopback.
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
    BackendRequest::Directory directory;
    BackendLimits limits;
};

class BackendServer {
public:
    /// Throws when the port, the database or the certificate cannot be had.
    explicit BackendServer(const BackendServerOptions& options);
    /// Answers the requests that it has begun.
    ~BackendServer();

    [[nodiscard]] std::uint16_t Port() const;

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
};

}  // namespace oncoming
