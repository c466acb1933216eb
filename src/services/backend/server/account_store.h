// E-mail accounts and their sessions. Passwords and tokens are stored only as hashes.
#pragma once

#include "services/backend/protocol/requests.h"
#include "services/backend/server/sql_database.h"

namespace oncoming {

/// Every refusal is a `BackendError`.
namespace AccountStore {

[[nodiscard]] BackendRequest::Session SignUp(SqlDatabase& database, const BackendRequest::SignUp& request);
[[nodiscard]] BackendRequest::Session SignIn(SqlDatabase& database, const BackendRequest::SignIn& request);

/// Whose session that is.
[[nodiscard]] Account Identify(SqlTransaction& sql, const std::string& token);
void SetDisplayName(SqlTransaction& sql, const std::string& userId, const std::string& name);
void SignOut(SqlTransaction& sql, const std::string& token);
void Delete(SqlTransaction& sql, const std::string& userId);

}  // namespace AccountStore
}  // namespace oncoming
