// Named JSON documents in named collections, in which both the cloud saves and the database's tree are kept.
#pragma once

#include <map>

#include "engine/base/json.h"
#include "services/backend/protocol/requests.h"
#include "services/backend/server/sql_database.h"

namespace oncoming {

struct DocumentId {
    std::string collection;
    std::string name;

    auto operator<=>(const DocumentId&) const = default;
};

/// A document that does not exist reads as null, and writing null removes it.
namespace Documents {

[[nodiscard]] Json Read(SqlTransaction& sql, const DocumentId& id);
/// Without reading it.
[[nodiscard]] bool Exists(SqlTransaction& sql, const DocumentId& id);
/// Those whose names begin with `prefix`.
[[nodiscard]] std::map<std::string, Json> ReadAll(SqlTransaction& sql, const std::string& collection,
                                                  const std::string& prefix = "");
/// Reads, and keeps every other writer out until the transaction ends. Lock several in their sorted order.
[[nodiscard]] Json Lock(SqlTransaction& sql, const DocumentId& id);
/// How many documents of a collection have names that begin with the name's `prefix`, and their bytes, leaving the
/// named one out.
struct Usage {
    std::size_t documents = 0;
    std::size_t bytes = 0;
};
[[nodiscard]] Usage UsageBeside(SqlTransaction& sql, const DocumentId& id, const std::string& prefix);
/// Throws `BackendError` for one that is larger than `largest` bytes.
void Write(SqlTransaction& sql, const DocumentId& id, const Json& body, std::size_t largest = BackendRequest::kLargest);
void RemoveAll(SqlTransaction& sql, const std::string& collection);

}  // namespace Documents
}  // namespace oncoming
