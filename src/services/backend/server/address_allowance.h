// What one address may do only so many times an hour. Counted in the database, so that every backend on it agrees.
#pragma once

#include "services/backend/server/sql_database.h"

namespace oncoming {

namespace AddressAllowance {

/// Throws `BackendError` when `address` has done `kind` `mostPerHour` times in the last hour.
void Check(SqlTransaction& sql, const char* kind, const std::string& address, int mostPerHour);
/// Checks, then counts one more.
void Spend(SqlTransaction& sql, const char* kind, const std::string& address, int mostPerHour);

}  // namespace AddressAllowance
}  // namespace oncoming
