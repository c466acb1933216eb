// The cloud database: one JSON tree, in which each installation has nodes of its own.
#pragma once

#include "engine/base/async_lock.h"
#include "services/backend/client/request_queue.h"

namespace oncoming {

/// Operations take effect in the order asked for. Every task fails with a `BackendError`.
/// The tree keeps no nulls and no empty maps: writing one removes the node.
class DatabaseClient final : public Tracked {
public:
    /// Reads as whether the server answers, and never fails.
    static constexpr std::string_view kConnectedPath = ".info/connected";

    /// The installation's secret is kept in `secretFile`, and made on first use.
    DatabaseClient(RequestQueue& requests, RequestQueue& background, const std::filesystem::path& secretFile);

    /// Raised with each answer to a connection check.
    std::function<void(const BackendRequest::Directory&)> onDirectory;

    [[nodiscard]] const std::string& DeviceId() const { return deviceId_; }
    /// A key that nobody has made before. Later ones sort after earlier ones.
    [[nodiscard]] static std::string NewKey();

    /// Null for a node that does not exist.
    Task<Json> Read(std::string path);
    Task<> Set(std::string path, Json value);
    Task<> Remove(std::string path) { return Set(std::move(path), nullptr); }
    /// Sets each member of `children`, whose name may be a path, below the node: all of them or none.
    Task<> Update(std::string path, Json children);
    /// Replaces the node with what `change` makes of it, and gives that. If another device got there first, `change`
    /// runs again. If it throws, nothing is written.
    Task<Json> Transact(std::string path, std::function<Json(Json)> change);

private:
    Task<Json> CheckConnection();
    Task<> Write(std::map<std::string, Json> values);

    RequestQueue& requests_;
    RequestQueue& background_;
    std::string secret_;
    std::string deviceId_;
    AsyncLock order_;
    Task<Json> connectionCheck_;
};

}  // namespace oncoming
