// The backend without its transport: the text of a request in, the text of its reply out.
#pragma once

#include "services/backend/protocol/requests.h"
#include "services/backend/server/backend_limits.h"
#include "services/backend/server/sql_database.h"

namespace oncoming {

class BackendService {
public:
    /// See `SqlDatabase` for `database`.
    BackendService(const std::string& database, BackendRequest::Directory directory, const BackendLimits& limits = {});

    /// Throws `BackendError` for a request that is refused, and anything else when the database fails. `client` is
    /// the address that it came from. Any thread may call this.
    [[nodiscard]] std::string Answer(std::string_view path, std::string_view body, const std::string& client = "");

private:
    template <class Request>
    typename Request::Reply Serve(const Request& request, const std::string& client);

    SqlDatabase database_;
    const BackendRequest::Directory directory_;
    const BackendLimits limits_;
};

}  // namespace oncoming
