/*
 * Holds the signed-in session in memory and mirrors it to a file, so that the next run can take it
 * up. Signing in goes through Begin, and calls that need an account go through SendSignedIn, which
 * adds the token. Changes to the session after construction pass through Remember, which writes
 * the file and raises changed when the user is a different one.
 */
#include "services/backend/client/account_client.h"

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace oncoming {
namespace {

struct AccountFile {
    std::string realm;
    std::optional<BackendRequest::Session> session;
};
BOOST_DESCRIBE_STRUCT(AccountFile, (), (realm, session))

}  // namespace

AccountClient::AccountClient(RequestQueue& requests, std::filesystem::path file, std::string realm)
    : requests_(requests), file_(std::move(file)), realm_(std::move(realm)) {
    if (!std::filesystem::exists(file_)) return;
    try {
        const auto stored = FromJson<AccountFile>(ParseJson(ReadFile(file_)));
        // A session from another realm is passed over, so its token is not sent to this server.
        // The file stays as it is until the next Remember.
        if (stored.realm == realm_) session_ = stored.session;
    } catch (const std::exception&) {
        Log::Warning("The remembered account in {} cannot be read", file_.string());
    }
}

std::optional<Account> AccountClient::Current() const {
    return session_ ? std::optional(session_->account) : std::nullopt;
}

template <class Request>
Task<typename Request::Reply> AccountClient::SendSignedIn(Request request) {
    RefuseUnless(session_.has_value(), "nobody is signed in", BackendCode::NotSignedIn);
    request.token = session_->token;
    try {
        co_return co_await requests_.Send(request);
    } catch (const BackendError& error) {
        // The reply may come after the player has signed in anew. Comparing tokens keeps a late
        // refusal of the old session from ending the new one.
        if ((error.code == BackendCode::InvalidToken || error.code == BackendCode::ExpiredToken) && session_ &&
            session_->token == request.token)
            Remember({});
        throw;
    }
}

Task<Account> AccountClient::Create(std::string email, std::string password) {
    co_return Begin(co_await requests_.Send(BackendRequest::SignUp{std::move(email), std::move(password)}));
}

Task<Account> AccountClient::SignIn(std::string email, std::string password) {
    co_return Begin(co_await requests_.Send(BackendRequest::SignIn{std::move(email), std::move(password)}));
}

void AccountClient::SignOut() {
    if (!session_) return;
    // Posted first, because Remember discards the token. The player is signed out here without
    // waiting for the server.
    requests_.Post(BackendRequest::SignOut{session_->token});
    Remember({});
}

Task<> AccountClient::Reload() { Refresh(co_await SendSignedIn(BackendRequest::ReloadAccount{})); }

Task<Account> AccountClient::SetDisplayName(std::string name) {
    const Account account = co_await SendSignedIn(BackendRequest::SetDisplayName{.displayName = std::move(name)});
    Refresh(account);
    co_return account;
}

Task<> AccountClient::Delete() {
    // Taken before the wait, since another account may be current when the answer comes. With
    // nobody signed in, SendSignedIn throws before doomed is read.
    const std::optional<Account> doomed = Current();
    co_await SendSignedIn(BackendRequest::DeleteAccount{});
    if (session_ && session_->account.userId == doomed->userId) Remember({});
}

Task<Json> AccountClient::CallFunction(std::string name, Json data) {
    return SendSignedIn(BackendRequest::CallFunction{.name = std::move(name), .data = std::move(data)});
}

Account AccountClient::Begin(BackendRequest::Session session) {
    // The old session ends after the new one has arrived, so a failed sign-in leaves the player
    // signed in as before.
    if (session_) requests_.Post(BackendRequest::SignOut{session_->token});
    Remember(session);
    return session.account;
}

void AccountClient::Refresh(const Account& account) {
    // A reply about an account that is no longer current is dropped. The token is carried over, as
    // the reply holds the account alone.
    if (session_ && session_->account.userId == account.userId) Remember({{account, session_->token}});
}

void AccountClient::Remember(std::optional<BackendRequest::Session> session) {
    const std::string previousId = Current().value_or(Account()).userId;
    session_ = std::move(session);
    // Signing out is written as well, as a record without a session; otherwise the next run would
    // bring the old one back.
    Guarded("remembering the account",
            [this] { WriteFile(file_, JsonText(ToJson(AccountFile{realm_, session_})), FileAccess::OwnerOnly); });
    // Ids are compared, so a new display name is saved without raising changed.
    if (Current().value_or(Account()).userId != previousId) changed.Invoke();
}

}  // namespace oncoming
