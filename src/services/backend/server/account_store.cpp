/*
 * Keeps accounts, sessions and sign-in attempts in SQL tables. `SignUp` and `SignIn` take the
 * whole database because they run the slow password hash outside their transactions; the other
 * functions work inside a transaction of the caller. Both end in `OpenSession`, which hands out a
 * random token and stores only its fingerprint, and `Identify` and `SignOut` find the session
 * again by taking the fingerprint of the token they are given.
 */
#include "services/backend/server/account_store.h"

#include "engine/base/text.h"
#include "services/backend/protocol/secrets.h"

namespace oncoming {
namespace {

constexpr std::size_t kUserIdBytes = 14;
constexpr std::size_t kTokenBytes = 32;
constexpr std::size_t kLongestText = 254;  ///< Bytes of an address, a password or a display name.
constexpr int kShortestPassword = 6;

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

// Shared by signing up and signing in. The shortest length is checked only in `SignUp`, so raising
// it does not shut out accounts with older, shorter passwords.
void CheckPasswordGiven(const std::string& password) {
    RefuseUnless(!password.empty(), "the password is missing", BackendCode::MissingPassword);
    RefuseUnless(password.size() <= kLongestText, "the password is too long");
}

BackendRequest::Session OpenSession(SqlTransaction& sql, const std::string& userId) {
    const std::string token = RandomHex(kTokenBytes);
    sql.Execute("INSERT INTO sessions VALUES(:1, :2, :3)", {Fingerprint(token), userId, WallClockMs()});
    // The display name is read back from the account's row, so that row must exist before a
    // session is opened.
    return {{userId, sql.Pairs("SELECT id, display_name FROM accounts WHERE id = :1", {userId}).at(0).second}, token};
}

/// What an unknown address is checked against, so that it takes as long as a known one.
const std::string& StandInHash() {
    // Made once, on first use, and kept while the program runs. The random password behind it is
    // thrown away.
    static const std::string hash = HashPassword(RandomHex(kTokenBytes));
    return hash;
}

/// Gives the account's id and password hash, if there is one. The attempt is counted first, so that guesses side by
/// side count too, and counted from the last of them.
std::optional<std::pair<std::string, std::string>> BeginAttempt(SqlTransaction& sql, const std::string& email,
                                                                const std::string& client,
                                                                const BackendLimits& limits) {
    const long long now = WallClockMs();
    const long long forgotten = now - std::chrono::milliseconds(limits.lockout).count();
    // Clears old attempts of all addresses, not just this one. It must come before the insert, so
    // that a count whose last attempt is older than the lockout starts again at 1.
    sql.Execute("DELETE FROM sign_in_attempts WHERE last_at < :1", {forgotten});
    sql.Execute(
        "INSERT INTO sign_in_attempts VALUES(:1, :2, 1, :3) ON CONFLICT(email, address) DO UPDATE SET failures = "
        "sign_in_attempts.failures + 1, last_at = excluded.last_at",
        {email, client, now});
    // `Pairs` yields two text columns, hence the cast; the second column is only a filler.
    const auto failures =
        sql.Pairs("SELECT CAST(failures AS TEXT), email FROM sign_in_attempts WHERE email = :1 AND address = :2",
                  {email, client});
    // The current attempt is already in the count. With a limit of 5, the fifth attempt reads 5
    // and goes on, and the sixth reads 6 and is refused before its password is looked at.
    RefuseUnless(std::stoi(failures.at(0).first) <= limits.mostWrongPasswords, "there have been too many attempts",
                 BackendCode::TooManyRequests);
    const auto rows = sql.Pairs("SELECT id, password_hash FROM accounts WHERE email = :1", {email});
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

}  // namespace

BackendRequest::Session AccountStore::SignUp(SqlDatabase& database, const BackendRequest::SignUp& request) {
    const std::string email = CheckedEmail(request.email);
    CheckPasswordGiven(request.password);
    RefuseUnless(Utf16Length(request.password) >= kShortestPassword, "the password is weak", BackendCode::WeakPassword);
    const std::string userId = RandomHex(kUserIdBytes);
    // Hashed before the transaction begins, because it is slow on purpose and would keep the
    // database waiting.
    const std::string hash = HashPassword(request.password);

    BackendRequest::Session session;
    database.Transact([&](SqlTransaction& sql) {
        // The insert itself decides whether the address is free. Looking first would leave a gap
        // in which two sign-ups could both find it unused.
        const bool added = sql.Execute(
                               "INSERT INTO accounts(id, email, password_hash) VALUES(:1, :2, :3)"
                               " ON CONFLICT DO NOTHING",
                               {userId, email, hash}) > 0;
        RefuseUnless(added, "the e-mail address is in use", BackendCode::EmailInUse);
        session = OpenSession(sql, userId);
    });
    return session;
}

BackendRequest::Session AccountStore::SignIn(SqlDatabase& database, const BackendRequest::SignIn& request,
                                             const std::string& client, const BackendLimits& limits) {
    const std::string email = CheckedEmail(request.email);
    CheckPasswordGiven(request.password);
    std::optional<std::pair<std::string, std::string>> account;
    // A transaction of its own, so that the attempt is on record before the password is checked
    // and stays there when the check below throws.
    database.Transact([&](SqlTransaction& sql) { account = BeginAttempt(sql, email, client, limits); });
    // Verifies even when there is no account, since skipping the slow hash would reveal by its
    // speed that the address is unknown.
    const bool matches = PasswordMatches(request.password, account ? account->second : StandInHash());
    RefuseUnless(matches && account, "the address or the password is wrong", BackendCode::WrongPassword);

    BackendRequest::Session session;
    database.Transact([&](SqlTransaction& sql) {
        // A right password was counted as an attempt too, so success clears the count, but only
        // for this client and this e-mail address.
        sql.Execute("DELETE FROM sign_in_attempts WHERE email = :1 AND address = :2", {email, client});
        const long long expired = WallClockMs() - std::chrono::milliseconds(limits.sessionLifetime).count();
        // Expired sessions are swept only here and only for this account. Until then their rows
        // let `Identify` tell an expired token from an unknown one.
        sql.Execute("DELETE FROM sessions WHERE account = :1 AND opened_at < :2", {account->first, expired});
        session = OpenSession(sql, account->first);
    });
    return session;
}

Account AccountStore::Identify(SqlTransaction& sql, const std::string& token, std::chrono::milliseconds lifetime) {
    const std::string hash = Fingerprint(token);
    const auto rows = sql.Pairs(
        "SELECT id, display_name FROM accounts JOIN sessions ON account = id WHERE token_hash = :1 AND opened_at >= :2",
        {hash, WallClockMs() - lifetime.count()});
    if (rows.empty()) {
        // The first query finds nothing both for an old session and for a missing one. This one
        // ignores the age, only to choose the error: a row that is still there means expired, none
        // means void.
        const bool known = !sql.Pairs("SELECT token_hash, account FROM sessions WHERE token_hash = :1", {hash}).empty();
        RefuseUnless(!known, "the session has expired", BackendCode::ExpiredToken);
        throw BackendError("the session is void", BackendCode::InvalidToken);
    }
    return {rows.front().first, rows.front().second};
}

void AccountStore::SetDisplayName(SqlTransaction& sql, const std::string& userId, const std::string& name) {
    // An empty name is accepted. The limit counts bytes, so letters outside ASCII use up more than
    // one.
    RefuseUnless(name.size() <= kLongestText && !HasControls(name), "the name is not valid");
    sql.Execute("UPDATE accounts SET display_name = :1 WHERE id = :2", {name, userId});
}

// A token without a session deletes nothing and is no error, so signing out twice does no harm.
void AccountStore::SignOut(SqlTransaction& sql, const std::string& token) {
    sql.Execute("DELETE FROM sessions WHERE token_hash = :1", {Fingerprint(token)});
}

void AccountStore::Delete(SqlTransaction& sql, const std::string& userId) {
    // Sessions go first, so that no session is left pointing at an account that is gone.
    sql.Execute("DELETE FROM sessions WHERE account = :1", {userId});
    sql.Execute("DELETE FROM accounts WHERE id = :1", {userId});
}

}  // namespace oncoming
