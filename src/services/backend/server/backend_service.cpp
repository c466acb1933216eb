#include "services/backend/server/backend_service.h"

#include "services/backend/server/account_store.h"
#include "services/backend/server/address_allowance.h"
#include "services/backend/server/cloud_saves.h"
#include "services/backend/server/node_tree.h"
#include "services/backend/server/request_envelope.h"

namespace oncoming {

using namespace BackendRequest;

namespace {

constexpr std::size_t kLargestReport = 8192;
constexpr long long kReportsKeptMs = 30LL * 24 * 60 * 60 * 1000;
constexpr const char* kReportsAllowance = "reports";
/// What is parsed from a request is copied about twice more while it is worked on: settled, then written as text.
constexpr std::size_t kWorkingCopies = 3;
/// Costly members of this many bytes or fewer are read inside the transaction that answers the request.
constexpr std::size_t kSmallCostlyMembers = 16 << 10;
/// Of the members of a request that are read before it is admitted, each of which is a short text.
constexpr std::size_t kCheapMemberMemory = 64 << 10;

/// What a request may use.
struct Context {
    SqlTransaction& sql;
    const BackendLimits& limits;
    const std::string& client;
    /// Of the values parsed from texts inside the request.
    const JsonBounds& costly;

    /// Once for each transaction: the request that admits a call and the call itself ask the same.
    [[nodiscard]] std::string Identify(const std::string& token) const {
        if (!identified) identified = AccountStore::Identify(sql, token, limits.sessionLifetime).userId;
        return *identified;
    }
    [[nodiscard]] NodeTree Tree(const std::string& deviceSecret) const {
        return NodeTree(sql, deviceSecret, limits, client);
    }
    [[nodiscard]] CloudSaves Saves(const std::string& token) const {
        return CloudSaves(sql, Identify(token), limits.accountQuota, costly);
    }

    mutable std::optional<std::string> identified;
};

// Before the costly members of a request are read: what refuses it without them.

void Admit(const Context& context, const CallFunction& request) { (void)context.Identify(request.token); }

void Admit(const Context& context, const WriteNodes& request) {
    std::vector<std::string> paths;
    for (const auto& [path, value] : request.values) paths.push_back(path);
    context.Tree(request.deviceSecret).Admit(paths);
}

void Admit(const Context& context, const SwapNode& request) {
    context.Tree(request.deviceSecret).Admit({request.path});
}

void Admit(const Context& context, const Report&) {
    AddressAllowance::Check(context.sql, kReportsAllowance, context.client, context.limits.reportsPerHour);
}

void Admit(const Context&, const auto&) {}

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
    CloudSaves(context.sql, userId, context.limits.accountQuota, context.costly).RemoveAll();
    AccountStore::Delete(context.sql, userId);
    return {};
}

Json Perform(const Context& context, const CallFunction& request) {
    return context.Saves(request.token).Call(request.name, request.data);
}

Json Perform(const Context& context, const ReadNode& request) {
    return context.Tree(request.deviceSecret).Read(request.path);
}

Done Perform(const Context& context, WriteNodes& request) {
    context.Tree(request.deviceSecret).Write(std::move(request.values));
    return {};
}

SwapOutcome Perform(const Context& context, const SwapNode& request) {
    return context.Tree(request.deviceSecret).Swap(request.path, request.expected, request.value);
}

/// The oldest reports go first, once there are too many or they are too old.
Done Perform(const Context& context, const Report& report) {
    SqlTransaction& sql = context.sql;
    const std::string body = JsonText(ToJson(report));
    RefuseUnless(body.size() <= kLargestReport, "the report is too large");
    AddressAllowance::Spend(sql, kReportsAllowance, context.client, context.limits.reportsPerHour);
    sql.Execute("INSERT INTO reports VALUES(:1, :2, :3)", {WallClockMs(), NameOf(report.kind), body});
    sql.Execute("DELETE FROM reports WHERE received_at < :1", {WallClockMs() - kReportsKeptMs});
    // Nothing goes while there are no more than the most: the newest of those beyond it is then NULL.
    sql.Execute(
        "DELETE FROM reports WHERE received_at <= "
        "(SELECT received_at FROM reports ORDER BY received_at DESC LIMIT 1 OFFSET :1)",
        {static_cast<long long>(context.limits.mostReports)});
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
      limits_(limits),
      memory_(limits.requestMemory) {}

/// The costly members are read between the work that admits the request and the work that answers it. Large ones
/// are read outside any transaction that writes, so that they hold up no other writer.
template <class Request>
typename Request::Reply BackendService::Serve(Request& request, const std::function<void(Request&)>& readCostly,
                                              bool large, const JsonBounds& costly, const std::string& client) {
    typename Request::Reply reply;
    const auto in = [&](SqlTransaction& sql) { return Context{sql, limits_, client, costly}; };
    const auto answer = [&](SqlTransaction& sql) {
        const Context context = in(sql);
        Admit(context, request);
        readCostly(request);
        reply = Perform(context, request);
    };
    if (OnlyReads(request)) {
        database_.Read(answer);
    } else if (large) {
        database_.Read([&](SqlTransaction& sql) { Admit(in(sql), request); });
        readCostly(request);
        database_.Transact([&](SqlTransaction& sql) { reply = Perform(in(sql), request); });
    } else {
        database_.Transact(answer);
    }
    return reply;
}

template <>
Directory BackendService::Serve(Status&, const std::function<void(Status&)>&, bool, const JsonBounds&,
                                const std::string&) {
    return directory_;
}

// These two hash a password, which must not happen inside a transaction.

template <>
Session BackendService::Serve(SignUp& request, const std::function<void(SignUp&)>&, bool, const JsonBounds&,
                              const std::string&) {
    return AccountStore::SignUp(database_, request);
}

template <>
Session BackendService::Serve(SignIn& request, const std::function<void(SignIn&)>&, bool, const JsonBounds&,
                              const std::string& client) {
    return AccountStore::SignIn(database_, request, client, limits_);
}

std::string BackendService::Answer(std::string_view path, std::string_view body, const std::string& client) {
    MemoryBudget::Share memory(memory_);
    const JsonBounds cheap{.mostMembers = kMostMembers, .mostMemory = kCheapMemberMemory};
    const JsonBounds costly{.mostMembers = kMostMembers,
                            .mostMemory = limits_.parsedMemory,
                            .onGrowth = [&](std::size_t bytes) { memory.Take(kWorkingCopies * bytes); }};
    std::optional<Json> reply;
    try {
        const RequestEnvelope envelope(body, cheap);
        boost::mp11::mp_for_each<All>([&]<class Request>(const Request&) {
            if (path != Request::kPath) return;
            Request request = envelope.ReadCheap<Request>(cheap);
            const auto readCostly = [&](Request& admitted) { envelope.ReadCostly(admitted, costly); };
            const bool large = envelope.CostlyBytes<Request>() > kSmallCostlyMembers;
            reply.emplace(ToJson(Serve(request, std::function<void(Request&)>(readCostly), large, costly, client)));
        });
    } catch (const JsonTooLarge&) {
        throw RequestTooLarge();
    } catch (const JsonError&) {
        // Its message may quote the request.
        throw BackendError("the request is malformed");
    }
    RefuseUnless(reply.has_value(), "there is no such request");
    return JsonText(*reply);
}

}  // namespace oncoming
