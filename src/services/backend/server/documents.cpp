/*
 * Keeps JSON documents as text in one SQL table, a row for each collection and name. Lock may
 * leave a row whose text is 'null', so that there is a row to hold; Exists, ReadAll and
 * UsageBeside skip such rows, and Read gives null for them as for a missing row. Write fills the
 * row, or deletes it when given null.
 */
#include "services/backend/server/documents.h"

#include "services/backend/protocol/requests.h"

namespace oncoming {

Json Documents::Read(SqlTransaction& sql, const DocumentId& id) {
    const auto rows =
        sql.Pairs("SELECT name, body FROM documents WHERE collection = :1 AND name = :2", {id.collection, id.name});
    return rows.empty() ? Json() : ParseJson(rows.front().second);
}

bool Documents::Exists(SqlTransaction& sql, const DocumentId& id) {
    return !sql.Pairs("SELECT collection, name FROM documents WHERE collection = :1 AND name = :2 AND body <> 'null'",
                      {id.collection, id.name})
                .empty();
}

std::map<std::string, Json> Documents::ReadAll(SqlTransaction& sql, const std::string& collection,
                                               const std::string& prefix) {
    std::map<std::string, Json> documents;
    // Names are node keys, which hold none of LIKE's wild cards.
    for (const auto& [name, body] :
         sql.Pairs("SELECT name, body FROM documents WHERE collection = :1 AND name LIKE :2 AND body <> 'null'",
                   {collection, prefix + "%"})) {
        documents[name] = ParseJson(body);
    }
    return documents;
}

Documents::Usage Documents::UsageBeside(SqlTransaction& sql, const DocumentId& id, const std::string& prefix) {
    // An aggregate without grouping returns one row even when nothing matches, so at(0) below is
    // there. SUM would then be NULL, hence the COALESCE to 0.
    const auto rows = sql.Pairs(
        "SELECT CAST(COUNT(*) AS TEXT), CAST(COALESCE(SUM(LENGTH(body)), 0) AS TEXT) FROM documents"
        " WHERE collection = :1 AND name LIKE :2 AND name <> :3 AND body <> 'null'",
        {id.collection, prefix + "%", id.name});
    return {std::stoul(rows.at(0).first), std::stoul(rows.at(0).second)};
}

Json Documents::Lock(SqlTransaction& sql, const DocumentId& id) {
    // On a conflict the body is set to itself: nothing changes, but the row is written and so
    // held, which DO NOTHING would not do for an existing row.
    sql.Execute(
        "INSERT INTO documents VALUES(:1, :2, 'null') ON CONFLICT(collection, name) DO UPDATE SET body = "
        "documents.body",
        {id.collection, id.name});
    return Read(sql, id);
}

void Documents::Write(SqlTransaction& sql, const DocumentId& id, const Json& body, std::size_t largest) {
    if (body.is_null()) {
        sql.Execute("DELETE FROM documents WHERE collection = :1 AND name = :2", {id.collection, id.name});
        return;
    }
    const std::string text = JsonText(body);
    // Measured on the stored text, and a text of exactly the limit fits. The request limit holds
    // even when a caller passes a larger one, such as a big quota.
    RefuseUnless(text.size() <= std::min(largest, BackendRequest::kLargest), "there is no room for so much data");
    sql.Execute(
        "INSERT INTO documents VALUES(:1, :2, :3) ON CONFLICT(collection, name) DO UPDATE SET body = excluded.body",
        {id.collection, id.name, text});
}

void Documents::RemoveAll(SqlTransaction& sql, const std::string& collection) {
    sql.Execute("DELETE FROM documents WHERE collection = :1", {collection});
}

}  // namespace oncoming
