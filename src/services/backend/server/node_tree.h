// The cloud database's tree as one installation may see and change it.
//
//     users/ID, Users/ID     only for the installation ID
//     rating/ID              read by all, written by ID
//     existingRatingValues   read and written by all: whole numbers from 0, each under a rating, changed one at a time
#pragma once

#include "services/backend/protocol/node_path.h"
#include "services/backend/protocol/requests.h"
#include "services/backend/server/backend_limits.h"
#include "services/backend/server/documents.h"

namespace oncoming {

/// Every refusal is a `BackendError`.
class NodeTree {
public:
    /// An installation's own node may hold `limits.deviceQuota` bytes. `client` is the address that asks, which may
    /// bring only so many new installations and rating entries an hour.
    NodeTree(SqlTransaction& sql, const std::string& deviceSecret, const BackendLimits& limits, std::string client);

    /// Before the values are read: refuses what a write to `paths` would be refused for without them.
    void Admit(const std::vector<std::string>& paths) const;
    [[nodiscard]] Json Read(std::string_view path);
    void Write(std::map<std::string, Json> values);
    [[nodiscard]] BackendRequest::SwapOutcome Swap(const std::string& path, const Json& expected, const Json& value);

private:
    enum class Access { Read, Write };

    struct Place {
        DocumentId document;
        NodePath inside;
    };

    [[nodiscard]] Place Locate(std::string_view path, Access access) const;
    void CheckDocument(const DocumentId& id, const Json& document, bool isNew) const;
    /// What the address spends when the document is made: null for one that costs nothing.
    [[nodiscard]] const char* AllowanceFor(const DocumentId& id) const;
    [[nodiscard]] int PerHour(const char* allowance) const;

    SqlTransaction& sql_;
    std::string deviceId_;
    const BackendLimits& limits_;
    std::string client_;
};

}  // namespace oncoming
