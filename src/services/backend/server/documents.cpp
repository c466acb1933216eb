#include "services/backend/server/documents.h"

#include "services/backend/protocol/requests.h"

namespace oncoming {

Json Documents::Read(SqlTransaction& sql, const DocumentId& id) {
    const auto rows =
        sql.Pairs("SELECT name, body FROM documents WHERE collection = :1 AND name = :2", {id.collection, id.name});
    return rows.empty() ? Json() : ParseJson(rows.front().second);
}

std::map<std::string, Json> Documents::ReadAll(SqlTransaction& sql, const std::string& collection) {
    std::map<std::string, Json> documents;
    for (const auto& [name, body] :
         sql.Pairs("SELECT name, body FROM documents WHERE collection = :1 AND body <> 'null'", {collection})) {
        documents[name] = ParseJson(body);
    }
    return documents;
}

Json Documents::Lock(SqlTransaction& sql, const DocumentId& id) {
    sql.Execute(
        "INSERT INTO documents VALUES(:1, :2, 'null') ON CONFLICT(collection, name) DO UPDATE SET body = "
        "documents.body",
        {id.collection, id.name});
    return Read(sql, id);
}

void Documents::Write(SqlTransaction& sql, const DocumentId& id, const Json& body) {
    if (body.is_null()) {
        sql.Execute("DELETE FROM documents WHERE collection = :1 AND name = :2", {id.collection, id.name});
        return;
    }
    const std::string text = JsonText(body);
    RefuseUnless(text.size() <= BackendRequest::kLargest, "there is no room for so much data");
    sql.Execute(
        "INSERT INTO documents VALUES(:1, :2, :3) ON CONFLICT(collection, name) DO UPDATE SET body = excluded.body",
        {id.collection, id.name, text});
}

void Documents::RemoveAll(SqlTransaction& sql, const std::string& collection) {
    sql.Execute("DELETE FROM documents WHERE collection = :1", {collection});
}

}  // namespace oncoming
