// The cloud database's tree as one installation may see and change it.
//
//     users/ID, Users/ID     only for the installation ID
//     rating/ID              read by all, written by ID
//     existingRatingValues   read and written by all: whole numbers from 0, each under a rating, changed one at a time
#pragma once

#include "services/backend/protocol/node_path.h"
#include "services/backend/protocol/requests.h"
#include "services/backend/server/documents.h"

namespace oncoming {

/// Every refusal is a `BackendError`.
class NodeTree {
public:
    /// An installation's own node may hold `quota` bytes.
    NodeTree(SqlTransaction& sql, const std::string& deviceSecret, std::size_t quota);

    [[nodiscard]] Json Read(std::string_view path);
    void Write(const std::map<std::string, Json>& values);
    [[nodiscard]] BackendRequest::SwapOutcome Swap(const std::string& path, const Json& expected, const Json& value);

private:
    enum class Access { Read, Write };

    struct Place {
        DocumentId document;
        NodePath inside;
    };

    [[nodiscard]] Place Locate(std::string_view path, Access access) const;
    void CheckDocument(const DocumentId& id, const Json& document, bool isNew) const;

    SqlTransaction& sql_;
    std::string deviceId_;
    std::size_t quota_;
};

}  // namespace oncoming
