/*
 * Limits how often an address may do something by storing one row for each time and counting the
 * rows of the last sixty minutes. The window slides with the clock rather than starting anew each
 * hour.
 */
#include "services/backend/server/address_allowance.h"

#include "services/backend/protocol/backend_error.h"

namespace oncoming {
namespace {

constexpr long long kHourMs = 60LL * 60 * 1000;

}  // namespace

void AddressAllowance::Check(SqlTransaction& sql, const char* kind, const std::string& address, int mostPerHour) {
    const auto spent = sql.Pairs(
        "SELECT CAST(COUNT(*) AS TEXT), '' FROM allowances WHERE kind = :1 AND address = :2 AND spent_at >= :3",
        {kind, address, WallClockMs() - kHourMs});
    // With a limit of 3, three rows in the window refuse the fourth try; a limit of 0 refuses
    // every one.
    RefuseUnless(std::stoll(spent.at(0).first) < mostPerHour, "this address has done that too often; try later",
                 BackendCode::TooManyRequests);
}

void AddressAllowance::Spend(SqlTransaction& sql, const char* kind, const std::string& address, int mostPerHour) {
    Check(sql, kind, address, mostPerHour);
    const long long now = WallClockMs();
    // Removes outdated rows of every kind and address. `Check` no longer counts them, so this only
    // keeps the table small.
    sql.Execute("DELETE FROM allowances WHERE spent_at < :1", {now - kHourMs});
    sql.Execute("INSERT INTO allowances VALUES(:1, :2, :3)", {kind, address, now});
}

}  // namespace oncoming
