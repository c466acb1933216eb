// Every request of the backend with its reply. A request is posted as JSON to its path.
#pragma once

#include <map>

#include "engine/base/json.h"
#include "services/backend/protocol/backend_error.h"

namespace oncoming {

struct Account {
    std::string userId;
    std::string displayName;
};
BOOST_DESCRIBE_STRUCT(Account, (), (userId, displayName))

/// In a value that is written to the database, stands for the server's time in milliseconds.
[[nodiscard]] inline Json ServerTimestamp() { return {{".sv", "timestamp"}}; }

namespace BackendRequest {

inline constexpr std::size_t kLargest = 2 << 20;  ///< Bytes.
/// Of an object in a request, or in the text of a save: more is never needed, and a wide one is slow to read.
inline constexpr int kMostMembers = 1000;

/// The reply with any HTTP status but 200.
struct Refusal {
    int code = static_cast<int>(BackendCode::Failure);
    std::string message;
};
BOOST_DESCRIBE_STRUCT(Refusal, (), (code, message))

struct Done {};
BOOST_DESCRIBE_STRUCT(Done, (), ())

struct Directory {
    std::map<std::string, std::string> regionServers;  ///< "host:port" of the regions that are served elsewhere.
};
BOOST_DESCRIBE_STRUCT(Directory, (), (regionServers))

struct Status {
    static constexpr std::string_view kPath = "/v1/status";
    using Reply = Directory;
};
BOOST_DESCRIBE_STRUCT(Status, (), ())

// Accounts

struct Session {
    Account account;
    std::string token;
};
BOOST_DESCRIBE_STRUCT(Session, (), (account, token))

struct SignUp {
    static constexpr std::string_view kPath = "/v1/accounts/create";
    using Reply = Session;

    std::string email;
    std::string password;
};
BOOST_DESCRIBE_STRUCT(SignUp, (), (email, password))

struct SignIn {
    static constexpr std::string_view kPath = "/v1/accounts/sign-in";
    using Reply = Session;

    std::string email;
    std::string password;
};
BOOST_DESCRIBE_STRUCT(SignIn, (), (email, password))

struct ReloadAccount {
    static constexpr std::string_view kPath = "/v1/accounts/reload";
    using Reply = Account;

    std::string token;
};
BOOST_DESCRIBE_STRUCT(ReloadAccount, (), (token))

struct SetDisplayName {
    static constexpr std::string_view kPath = "/v1/accounts/display-name";
    using Reply = Account;

    std::string token;
    std::string displayName;
};
BOOST_DESCRIBE_STRUCT(SetDisplayName, (), (token, displayName))

struct SignOut {
    static constexpr std::string_view kPath = "/v1/accounts/sign-out";
    using Reply = Done;

    std::string token;
};
BOOST_DESCRIBE_STRUCT(SignOut, (), (token))

struct DeleteAccount {
    static constexpr std::string_view kPath = "/v1/accounts/delete";
    using Reply = Done;

    std::string token;
};
BOOST_DESCRIBE_STRUCT(DeleteAccount, (), (token))

struct CallFunction {
    static constexpr std::string_view kPath = "/v1/functions/call";
    using Reply = Json;

    std::string token;
    std::string name;
    Json data;
};
BOOST_DESCRIBE_STRUCT(CallFunction, (), (token, name, data))

// The database

/// A node that does not exist reads as null.
struct ReadNode {
    static constexpr std::string_view kPath = "/v1/database/read";
    using Reply = Json;

    std::string deviceSecret;
    std::string path;
};
BOOST_DESCRIBE_STRUCT(ReadNode, (), (deviceSecret, path))

/// All or nothing. Null removes a node.
struct WriteNodes {
    static constexpr std::string_view kPath = "/v1/database/write";
    using Reply = Done;

    std::string deviceSecret;
    std::map<std::string, Json> values;  ///< By path.
};
BOOST_DESCRIBE_STRUCT(WriteNodes, (), (deviceSecret, values))

struct SwapOutcome {
    bool swapped = false;
    Json current;
};
BOOST_DESCRIBE_STRUCT(SwapOutcome, (), (swapped, current))

/// Writes the node only if it still holds what was expected.
struct SwapNode {
    static constexpr std::string_view kPath = "/v1/database/swap";
    using Reply = SwapOutcome;

    std::string deviceSecret;
    std::string path;
    Json expected;
    Json value;
};
BOOST_DESCRIBE_STRUCT(SwapNode, (), (deviceSecret, path, expected, value))

// Analytics

BOOST_DEFINE_ENUM_CLASS(ReportKind, Event, Error, FatalError)

struct Report {
    static constexpr std::string_view kPath = "/v1/reports";
    using Reply = Done;

    ReportKind kind = ReportKind::Event;
    std::string text;
    Json parameters;
};
BOOST_DESCRIBE_STRUCT(Report, (), (kind, text, parameters))

using All = boost::mp11::mp_list<Status, SignUp, SignIn, ReloadAccount, SetDisplayName, SignOut, DeleteAccount,
                                 CallFunction, ReadNode, WriteNodes, SwapNode, Report>;

}  // namespace BackendRequest
}  // namespace oncoming
