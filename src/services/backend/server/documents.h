// Named JSON documents in named collections, in which both the cloud saves and the database's tree are kept.
#pragma once

#include <map>

#include "engine/base/json.h"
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
[[nodiscard]] std::map<std::string, Json> ReadAll(SqlTransaction& sql, const std::string& collection);
/// Reads, and keeps every other writer out until the transaction ends. Lock several in their sorted order.
[[nodiscard]] Json Lock(SqlTransaction& sql, const DocumentId& id);
/// Throws `BackendError` for one that is too large.
void Write(SqlTransaction& sql, const DocumentId& id, const Json& body);
void RemoveAll(SqlTransaction& sql, const std::string& collection);

}  // namespace Documents
}  // namespace oncoming
