#include "services/backend/server/account_store.h"

#include "engine/base/text.h"
#include "services/backend/protocol/secrets.h"

namespace oncoming {
namespace {

constexpr std::size_t kUserIdBytes = 14;
constexpr std::size_t kTokenBytes = 32;
constexpr std::size_t kLongestText = 254;  ///< Bytes of an address, a password or a display name.
constexpr int kShortestPassword = 6;
/// After so many attempts in a row an account rests, counted from the last of them.
constexpr long long kMostAttempts = 5;
constexpr long long kRestMs = 5 * 60 * 1000;

bool HasControls(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char letter) { return std::iscntrl(letter); });
}

/// In lower case, so that an address names one account however it is typed.
std::string CheckedEmail(std::string_view typed) {
    std::string email(Trimmed(typed));
    RefuseUnless(!email.empty(), "the e-mail address is missing", BackendCode::MissingEmail);
    const std::size_t at = email.find('@');
    const std::size_t dot = email.rfind('.');
    const bool shaped = at != std::string::npos && at > 0 && at == email.rfind('@') && dot != std::string::npos &&
                        dot > at + 1 && dot + 1 < email.size();
    RefuseUnless(shaped && email.size() <= kLongestText && !HasControls(email) && email.find(' ') == std::string::npos,
                 "the e-mail address is not valid", BackendCode::InvalidEmail);
    for (char& letter : email) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return email;
}

void CheckPasswordGiven(const std::string& password) {
    RefuseUnless(!password.empty(), "the password is missing", BackendCode::MissingPassword);
    RefuseUnless(password.size() <= kLongestText, "the password is too long");
}

BackendRequest::Session OpenSession(SqlTransaction& sql, const std::string& userId) {
    const std::string token = RandomHex(kTokenBytes);
    sql.Execute("INSERT INTO sessions VALUES(:1, :2)", {Fingerprint(token), userId});
    return {AccountStore::Identify(sql, token), token};
}

/// Gives the account's id and password hash. The attempt is counted first, so that guesses side by side count too.
std::pair<std::string, std::string> BeginAttempt(SqlTransaction& sql, const std::string& email) {
    const long long now = WallClockMs();
    sql.Execute("UPDATE accounts SET attempts = 0 WHERE email = :1 AND attempted_at < :2", {email, now - kRestMs});
    const bool counted = sql.Execute(
                             "UPDATE accounts SET attempts = attempts + 1, attempted_at = :1"
                             " WHERE email = :2 AND attempts < :3",
                             {now, email, kMostAttempts}) > 0;
    const auto rows = sql.Pairs("SELECT id, password_hash FROM accounts WHERE email = :1", {email});
    RefuseUnless(!rows.empty(), "there is no such account", BackendCode::AccountNotFound);
    RefuseUnless(counted, "there have been too many attempts", BackendCode::TooManyRequests);
    return rows.front();
}

}  // namespace

BackendRequest::Session AccountStore::SignUp(SqlDatabase& database, const BackendRequest::SignUp& request) {
    const std::string email = CheckedEmail(request.email);
    CheckPasswordGiven(request.password);
    RefuseUnless(Utf16Length(request.password) >= kShortestPassword, "the password is weak", BackendCode::WeakPassword);
    const std::string userId = RandomHex(kUserIdBytes);
    const std::string hash = HashPassword(request.password);

    BackendRequest::Session session;
    database.Transact([&](SqlTransaction& sql) {
        const bool added = sql.Execute(
                               "INSERT INTO accounts(id, email, password_hash) VALUES(:1, :2, :3)"
                               " ON CONFLICT DO NOTHING",
                               {userId, email, hash}) > 0;
        RefuseUnless(added, "the e-mail address is in use", BackendCode::EmailInUse);
        session = OpenSession(sql, userId);
    });
    return session;
}

BackendRequest::Session AccountStore::SignIn(SqlDatabase& database, const BackendRequest::SignIn& request) {
    const std::string email = CheckedEmail(request.email);
    CheckPasswordGiven(request.password);
    std::string userId;
    std::string hash;
    database.Transact([&](SqlTransaction& sql) { std::tie(userId, hash) = BeginAttempt(sql, email); });
    RefuseUnless(PasswordMatches(request.password, hash), "the password is wrong", BackendCode::WrongPassword);

    BackendRequest::Session session;
    database.Transact([&](SqlTransaction& sql) {
        sql.Execute("UPDATE accounts SET attempts = 0 WHERE id = :1", {userId});
        session = OpenSession(sql, userId);
    });
    return session;
}

Account AccountStore::Identify(SqlTransaction& sql, const std::string& token) {
    const auto rows =
        sql.Pairs("SELECT id, display_name FROM accounts JOIN sessions ON account = id WHERE token_hash = :1",
                  {Fingerprint(token)});
    RefuseUnless(!rows.empty(), "the session is void", BackendCode::InvalidToken);
    return {rows.front().first, rows.front().second};
}

void AccountStore::SetDisplayName(SqlTransaction& sql, const std::string& userId, const std::string& name) {
    RefuseUnless(name.size() <= kLongestText && !HasControls(name), "the name is not valid");
    sql.Execute("UPDATE accounts SET display_name = :1 WHERE id = :2", {name, userId});
}

void AccountStore::SignOut(SqlTransaction& sql, const std::string& token) {
    sql.Execute("DELETE FROM sessions WHERE token_hash = :1", {Fingerprint(token)});
}

void AccountStore::Delete(SqlTransaction& sql, const std::string& userId) {
    sql.Execute("DELETE FROM sessions WHERE account = :1", {userId});
    sql.Execute("DELETE FROM accounts WHERE id = :1", {userId});
}

}  // namespace oncoming
