#include "services/backend/server/backend_service.h"

#include "services/backend/server/account_store.h"
#include "services/backend/server/cloud_saves.h"
#include "services/backend/server/node_tree.h"

namespace oncoming {

using namespace BackendRequest;

namespace {

constexpr std::size_t kLargestReport = 8192;
constexpr long long kReportsKeptMs = 30LL * 24 * 60 * 60 * 1000;

Account Perform(SqlTransaction& sql, const ReloadAccount& request) {
    return AccountStore::Identify(sql, request.token);
}

Account Perform(SqlTransaction& sql, const SetDisplayName& request) {
    const std::string userId = AccountStore::Identify(sql, request.token).userId;
    AccountStore::SetDisplayName(sql, userId, request.displayName);
    return {userId, request.displayName};
}

Done Perform(SqlTransaction& sql, const SignOut& request) {
    AccountStore::SignOut(sql, request.token);
    return {};
}

Done Perform(SqlTransaction& sql, const DeleteAccount& request) {
    const std::string userId = AccountStore::Identify(sql, request.token).userId;
    CloudSaves(sql, userId).RemoveAll();
    AccountStore::Delete(sql, userId);
    return {};
}

Json Perform(SqlTransaction& sql, const CallFunction& request) {
    return CloudSaves(sql, AccountStore::Identify(sql, request.token).userId).Call(request.name, request.data);
}

Json Perform(SqlTransaction& sql, const ReadNode& request) {
    return NodeTree(sql, request.deviceSecret).Read(request.path);
}

Done Perform(SqlTransaction& sql, const WriteNodes& request) {
    NodeTree(sql, request.deviceSecret).Write(request.values);
    return {};
}

SwapOutcome Perform(SqlTransaction& sql, const SwapNode& request) {
    return NodeTree(sql, request.deviceSecret).Swap(request.path, request.expected, request.value);
}

Done Perform(SqlTransaction& sql, const Report& report) {
    const std::string body = JsonText(ToJson(report));
    RefuseUnless(body.size() <= kLargestReport, "the report is too large");
    sql.Execute("INSERT INTO reports VALUES(:1, :2, :3)", {WallClockMs(), NameOf(report.kind), body});
    sql.Execute("DELETE FROM reports WHERE received_at < :1", {WallClockMs() - kReportsKeptMs});
    return {};
}

}  // namespace

BackendService::BackendService(const std::string& database, Directory directory)
    : database_(database), directory_(std::move(directory)) {}

template <class Request>
typename Request::Reply BackendService::Serve(const Request& request) {
    typename Request::Reply reply;
    database_.Transact([&](SqlTransaction& sql) { reply = Perform(sql, request); });
    return reply;
}

template <>
Directory BackendService::Serve(const Status&) {
    return directory_;
}

// These two hash a password, which must not happen inside a transaction.

template <>
Session BackendService::Serve(const SignUp& request) {
    return AccountStore::SignUp(database_, request);
}

template <>
Session BackendService::Serve(const SignIn& request) {
    return AccountStore::SignIn(database_, request);
}

std::string BackendService::Answer(std::string_view path, std::string_view body) {
    std::optional<Json> reply;
    try {
        boost::mp11::mp_for_each<All>([&]<class Request>(const Request&) {
            if (path == Request::kPath) reply.emplace(ToJson(Serve(FromJson<Request>(ParseJson(body)))));
        });
    } catch (const JsonError&) {
        // Its message may quote the request.
        throw BackendError("the request is malformed");
    }
    RefuseUnless(reply.has_value(), "there is no such request");
    return JsonText(*reply);
}

}  // namespace oncoming
