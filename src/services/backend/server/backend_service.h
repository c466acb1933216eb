// The backend without its transport: the text of a request in, the text of its reply out.
#pragma once

#include "services/backend/protocol/requests.h"
#include "services/backend/server/backend_limits.h"
#include "services/backend/server/memory_budget.h"
#include "services/backend/server/sql_database.h"

namespace oncoming {

class BackendService {
public:
    /// See `SqlDatabase` for `database`.
    BackendService(const std::string& database, BackendRequest::Directory directory, const BackendLimits& limits = {});

    /// Throws `BackendError` for a request that is refused (`RequestTooLarge` for one whose values would take too
    /// much memory, `ServerBusy` when there is none to spare), and anything else when the database fails. `client`
    /// is the address that it came from. A request's costly members are parsed only once it is admitted: a call's
    /// data once its token is known, a write's values once its paths may be written. Any thread may call this.
    [[nodiscard]] std::string Answer(std::string_view path, std::string_view body, const std::string& client = "");

    /// Of the requests' bodies and what is parsed from them. Each answer takes what its parse costs.
    [[nodiscard]] MemoryBudget& Memory() { return memory_; }

private:
    template <class Request>
    typename Request::Reply Serve(Request& request, const std::function<void(Request&)>& readCostly, bool large,
                                  const JsonBounds& costly, const std::string& client);

    SqlDatabase database_;
    const BackendRequest::Directory directory_;
    const BackendLimits limits_;
    MemoryBudget memory_;
};

}  // namespace oncoming
