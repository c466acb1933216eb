// E-mail accounts and their sessions. Passwords and tokens are stored only as hashes.
#pragma once

#include "services/backend/protocol/requests.h"
#include "services/backend/server/backend_limits.h"
#include "services/backend/server/sql_database.h"

namespace oncoming {

/// Every refusal is a `BackendError`.
namespace AccountStore {

[[nodiscard]] BackendRequest::Session SignUp(SqlDatabase& database, const BackendRequest::SignUp& request);
/// A wrong password and an unknown address get the same answer in the same time. Wrong passwords count for each
/// address and account apart, so that a guesser locks out only itself.
[[nodiscard]] BackendRequest::Session SignIn(SqlDatabase& database, const BackendRequest::SignIn& request,
                                             const std::string& client, const BackendLimits& limits);

/// Whose session that is, if it is younger than `lifetime`.
[[nodiscard]] Account Identify(SqlTransaction& sql, const std::string& token, std::chrono::milliseconds lifetime);
void SetDisplayName(SqlTransaction& sql, const std::string& userId, const std::string& name);
void SignOut(SqlTransaction& sql, const std::string& token);
void Delete(SqlTransaction& sql, const std::string& userId);

}  // namespace AccountStore
}  // namespace oncoming
