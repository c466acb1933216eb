// The player's e-mail account, which stays signed in from one run to the next, and the cloud functions that it may
// call.
#pragma once

#include "engine/base/event.h"
#include "services/backend/client/request_queue.h"

namespace oncoming {

/// Every task fails with a `BackendError`. One that shows the session to be void also signs out.
class AccountClient final : public Tracked {
public:
    /// A session is remembered in `file`, and is only ever shown to the `realm` that it came from.
    AccountClient(RequestQueue& requests, std::filesystem::path file, std::string realm);

    /// Raised when another account, or none, has become the current one.
    Event<> changed;

    [[nodiscard]] std::optional<Account> Current() const;

    /// The new account is signed in.
    Task<Account> Create(std::string email, std::string password);
    Task<Account> SignIn(std::string email, std::string password);
    void SignOut();
    Task<> Reload();
    Task<Account> SetDisplayName(std::string name);
    Task<> Delete();

    Task<Json> CallFunction(std::string name, Json data = {});

private:
    template <class Request>
    Task<typename Request::Reply> SendSignedIn(Request request);
    Account Begin(BackendRequest::Session session);
    void Refresh(const Account& account);
    void Remember(std::optional<BackendRequest::Session> session);

    RequestQueue& requests_;
    std::filesystem::path file_;
    std::string realm_;
    std::optional<BackendRequest::Session> session_;
};

}  // namespace oncoming
