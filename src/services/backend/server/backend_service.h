// The backend without its transport: the text of a request in, the text of its reply out.
#pragma once

#include "services/backend/protocol/requests.h"
#include "services/backend/server/sql_database.h"

namespace oncoming {

class BackendService {
public:
    /// See `SqlDatabase` for `database`.
    BackendService(const std::string& database, BackendRequest::Directory directory);

    /// Throws `BackendError` for a request that is refused, and anything else when the database fails.
    /// Any thread may call this.
    [[nodiscard]] std::string Answer(std::string_view path, std::string_view body);

private:
    template <class Request>
    typename Request::Reply Serve(const Request& request);

    SqlDatabase database_;
    const BackendRequest::Directory directory_;
};

}  // namespace oncoming
