#include "services/backend/server/backend_service.h"

#include "services/backend/server/account_store.h"
#include "services/backend/server/cloud_saves.h"
#include "services/backend/server/node_tree.h"

namespace oncoming {

using namespace BackendRequest;

namespace {

constexpr std::size_t kLargestReport = 8192;
constexpr long long kReportsKeptMs = 30LL * 24 * 60 * 60 * 1000;

/// What a request may use.
struct Context {
    SqlTransaction& sql;
    const BackendLimits& limits;

    [[nodiscard]] std::string Identify(const std::string& token) const {
        return AccountStore::Identify(sql, token, limits.sessionLifetime).userId;
    }
};

Account Perform(const Context& context, const ReloadAccount& request) {
    return AccountStore::Identify(context.sql, request.token, context.limits.sessionLifetime);
}

Account Perform(const Context& context, const SetDisplayName& request) {
    const std::string userId = context.Identify(request.token);
    AccountStore::SetDisplayName(context.sql, userId, request.displayName);
    return {userId, request.displayName};
}

Done Perform(const Context& context, const SignOut& request) {
    AccountStore::SignOut(context.sql, request.token);
    return {};
}

Done Perform(const Context& context, const DeleteAccount& request) {
    const std::string userId = context.Identify(request.token);
    CloudSaves(context.sql, userId, context.limits.accountQuota).RemoveAll();
    AccountStore::Delete(context.sql, userId);
    return {};
}

Json Perform(const Context& context, const CallFunction& request) {
    return CloudSaves(context.sql, context.Identify(request.token), context.limits.accountQuota)
        .Call(request.name, request.data);
}

Json Perform(const Context& context, const ReadNode& request) {
    return NodeTree(context.sql, request.deviceSecret, context.limits.deviceQuota).Read(request.path);
}

Done Perform(const Context& context, const WriteNodes& request) {
    NodeTree(context.sql, request.deviceSecret, context.limits.deviceQuota).Write(request.values);
    return {};
}

SwapOutcome Perform(const Context& context, const SwapNode& request) {
    return NodeTree(context.sql, request.deviceSecret, context.limits.deviceQuota)
        .Swap(request.path, request.expected, request.value);
}

Done Perform(const Context& context, const Report& report) {
    SqlTransaction& sql = context.sql;
    const std::string body = JsonText(ToJson(report));
    RefuseUnless(body.size() <= kLargestReport, "the report is too large");
    sql.Execute("INSERT INTO reports VALUES(:1, :2, :3)", {WallClockMs(), NameOf(report.kind), body});
    sql.Execute("DELETE FROM reports WHERE received_at < :1", {WallClockMs() - kReportsKeptMs});
    return {};
}

/// Whether a request only reads, so that it may run beside others.
bool OnlyReads(const ReloadAccount&) { return true; }
bool OnlyReads(const ReadNode&) { return true; }
bool OnlyReads(const CallFunction& call) { return call.name.starts_with("load"); }
bool OnlyReads(const auto&) { return false; }

}  // namespace

BackendService::BackendService(const std::string& database, Directory directory, const BackendLimits& limits)
    : database_(database, static_cast<std::size_t>(std::max(1, limits.workers))),
      directory_(std::move(directory)),
      limits_(limits) {}

template <class Request>
typename Request::Reply BackendService::Serve(const Request& request, const std::string&) {
    typename Request::Reply reply;
    const auto work = [&](SqlTransaction& sql) { reply = Perform(Context{sql, limits_}, request); };
    OnlyReads(request) ? database_.Read(work) : database_.Transact(work);
    return reply;
}

template <>
Directory BackendService::Serve(const Status&, const std::string&) {
    return directory_;
}

// These two hash a password, which must not happen inside a transaction.

template <>
Session BackendService::Serve(const SignUp& request, const std::string&) {
    return AccountStore::SignUp(database_, request);
}

template <>
Session BackendService::Serve(const SignIn& request, const std::string& client) {
    return AccountStore::SignIn(database_, request, client, limits_);
}

std::string BackendService::Answer(std::string_view path, std::string_view body, const std::string& client) {
    std::optional<Json> reply;
    try {
        boost::mp11::mp_for_each<All>([&]<class Request>(const Request&) {
            if (path == Request::kPath)
                reply.emplace(ToJson(Serve(FromJson<Request>(ParseJson(body, kMostMembers)), client)));
        });
    } catch (const JsonError&) {
        // Its message may quote the request.
        throw BackendError("the request is malformed");
    }
    RefuseUnless(reply.has_value(), "there is no such request");
    return JsonText(*reply);
}

}  // namespace oncoming
