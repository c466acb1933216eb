// The backend's storage limits, asked of the service itself.
#include <gmock/gmock.h>

#include "services/backend/protocol/secrets.h"
#include "services/backend/server/backend_service.h"
#include "services/backend/server/memory_budget.h"
#include "support/costly_json.h"
#include "support/scratch_folder.h"

namespace oncoming {
namespace {

using namespace BackendRequest;
using namespace std::chrono_literals;

class BackendLimitsTest : public testing::Test {
protected:
    BackendLimitsTest() : service((folder.Path() / "server.db").string(), {}, Limits()) {}

    static BackendLimits Limits() {
        BackendLimits limits;
        limits.sessionLifetime = 200ms;
        limits.accountQuota = 20'000;
        limits.deviceQuota = 2'000;
        limits.parsedMemory = 1 << 20;
        limits.newDevicesPerHour = 2;
        limits.newRatingEntriesPerHour = 2;
        limits.reportsPerHour = 3;
        limits.mostReports = 4;
        return limits;
    }

    template <class Request>
    Json Send(const Request& request, const std::string& client = "") {
        return ParseJson(service.Answer(Request::kPath, JsonText(ToJson(request)), client));
    }

    /// Nothing if it is answered.
    template <class Request>
    std::optional<BackendCode> CodeOf(const Request& request, const std::string& client = "") {
        return CodeOfText(service, Request::kPath, JsonText(ToJson(request)), client);
    }
    static std::optional<BackendCode> CodeOfText(BackendService& service, std::string_view path,
                                                 const std::string& body, const std::string& client = "") {
        try {
            (void)service.Answer(path, body, client);
            return std::nullopt;
        } catch (const BackendError& error) {
            return error.code;
        }
    }

    ScratchFolder folder;

    Json Call(const std::string& name, const Json& data) { return Send(CallFunction{token, name, data}); }

    BackendService service;
    std::string token = Send(SignUp{"driver@example.com", "sesame!"})["token"];
    std::string secret = RandomHex(32);
    std::string own = "users/" + DeviceIdOf(secret);
};

TEST_F(BackendLimitsTest, ASessionExpires) {
    EXPECT_FALSE(CodeOf(ReloadAccount{token}));
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(CodeOf(ReloadAccount{token}), BackendCode::ExpiredToken);
    EXPECT_EQ(CodeOf(ReloadAccount{"never issued"}), BackendCode::InvalidToken);
}

TEST_F(BackendLimitsTest, CarsShareTheQuotaAndLeaveRoomForTheRest) {
    const auto looks = [](const std::string& car, std::size_t stickers) {
        Json records = Json::array();
        for (std::size_t i = 0; i < stickers; ++i) records.push_back({{"index", i}});
        return JsonText({{"vehicleName", car}, {"stickers", records}});
    };
    EXPECT_EQ(Call("savePlayerVehicleCustomizeByName", looks("Coupe", 500))["isFaulted"], false);
    EXPECT_EQ(CodeOf(CallFunction{token, "savePlayerVehicleCustomizeByName", looks("Pickup", 2000)}),
              BackendCode::Failure);
    EXPECT_EQ(Call("savePlayerMainData", JsonText({{"playerName", "Ann"}}))["isFaulted"], false);
    EXPECT_EQ(Call("loadPlayerMainData", nullptr)["playerName"], "Ann");
}

TEST_F(BackendLimitsTest, AnInstallationsNodeHasAQuota) {
    EXPECT_FALSE(CodeOf(WriteNodes{secret, {{own + "/name", std::string(1'000, 'a')}}}));
    EXPECT_TRUE(CodeOf(WriteNodes{secret, {{own + "/more", std::string(1'500, 'a')}}}));
    EXPECT_TRUE(CodeOf(ReadNode{secret, "rating"})) << "the entries are read one at a time";
}

TEST_F(BackendLimitsTest, TheCountsMoveOnlyAsARaceMovesAPlayer) {
    const std::string count = "existingRatingValues/1000";
    EXPECT_TRUE(Send(SwapNode{secret, count, nullptr, 1})["swapped"]);
    EXPECT_TRUE(Send(SwapNode{secret, "existingRatingValues", {{"1000", 1}}, {{"1000", 0}, {"1010", 1}}})["swapped"]);
    const std::pair<std::string, Json> refused[] = {
        {count, nullptr}, {count, 5}, {count, -1}, {"existingRatingValues", nullptr}, {"existingRatingValues/990", 2}};
    for (const auto& [path, value] : refused) {
        const Json current = Send(ReadNode{secret, path});
        EXPECT_TRUE(CodeOf(SwapNode{secret, path, current, value})) << path << " " << value;
    }
    EXPECT_TRUE(CodeOf(SwapNode{secret,
                                "existingRatingValues",
                                Send(ReadNode{secret, "existingRatingValues"}),
                                {{"1000", 1}, {"1010", 0}, {"1020", 1}}}));
    EXPECT_TRUE(CodeOf(WriteNodes{secret, {{count, 1}}})) << "only in a transaction";
    EXPECT_EQ(Send(ReadNode{secret, "existingRatingValues"}), Json({{"1000", 0}, {"1010", 1}}));
}

TEST_F(BackendLimitsTest, WhoAsksIsKnownBeforeTheDataIsReadAndTheDataCostsNoMoreThanItsBudget) {
    // Sessions that outlast the test, however slow the build.
    BackendLimits limits = Limits();
    limits.sessionLifetime = std::chrono::hours(1);
    BackendService patient((folder.Path() / "patient.db").string(), {}, limits);
    const std::string patientToken =
        ParseJson(patient.Answer(SignUp::kPath, JsonText(ToJson(SignUp{"patient@example.com", "sesame!"}))))["token"];
    const std::string numbers = CostlyJson("numbers");
    const std::string otherNode = "users/" + DeviceIdOf(RandomHex(32)) + "/x";
    const struct {
        std::string path;
        std::string body;
        std::optional<BackendCode> code;
        bool tooLarge = false;
    } cases[] = {
        // Broken data would be malformed, and costly data too large, but whoever sends them is not let in.
        {"/v1/functions/call", R"({"token":"made up","name":"savePlayerMoney","data":[0,,0]})",
         BackendCode::InvalidToken},
        {"/v1/functions/call", R"({"token":"made up","name":"savePlayerMoney","data":)" + numbers + "}",
         BackendCode::InvalidToken},
        {"/v1/database/write",
         fmt::format(R"({{"deviceSecret":"{}","values":{{"{}":{}}}}})", secret, otherNode, numbers),
         BackendCode::Failure},
        {"/v1/database/swap",
         fmt::format(R"({{"deviceSecret":"short","path":"{}/x","expected":null,"value":{}}})", own, numbers),
         BackendCode::Failure},
        // Let in, the same data is read within its budget.
        {"/v1/functions/call",
         fmt::format(R"({{"token":"{}","name":"savePlayerMoney","data":{}}})", patientToken, numbers),
         BackendCode::Failure, true},
        {"/v1/database/write", fmt::format(R"({{"deviceSecret":"{}","values":{{"{}/x":{}}}}})", secret, own, numbers),
         BackendCode::Failure, true},
        // One long text costs as much.
        {"/v1/database/write",
         fmt::format(R"({{"deviceSecret":"{}","values":{{"{}/x":{}}}}})", secret, own, CostlyJson("text")),
         BackendCode::Failure, true},
        {"/v1/database/write", fmt::format(R"({{"deviceSecret":"{}","values":{{"{}/x":[0,]}}}})", secret, own),
         BackendCode::Failure},
        {"/v1/database/write", fmt::format(R"({{"deviceSecret":"{}","values":{{"{}/x":[0,1]}}}})", secret, own),
         std::nullopt},
        // A member that is null is as one left out.
        {"/v1/database/write", fmt::format(R"({{"deviceSecret":"{}","values":null}})", secret), std::nullopt},
        {"/v1/functions/call", R"({"token":null,"name":"loadPlayerMainData","data":null})", BackendCode::InvalidToken},
    };
    for (const auto& [path, body, code, tooLarge] : cases) {
        EXPECT_EQ(CodeOfText(patient, path, body), code) << body.substr(0, 100);
        bool refusedAsTooLarge = false;
        try {
            (void)patient.Answer(path, body);
        } catch (const RequestTooLarge&) {
            refusedAsTooLarge = true;
        } catch (const BackendError&) {
        }
        EXPECT_EQ(refusedAsTooLarge, tooLarge) << body.substr(0, 100);
    }
    EXPECT_EQ(patient.Memory().InUse(), 0u) << "each request gives back what it took";
}

TEST_F(BackendLimitsTest, AnAddressAddsOnlySoManyInstallationsRatingEntriesAndReportsAnHour) {
    const auto newDevice = [&](const std::string& client, const std::string& collection) {
        const std::string device = RandomHex(32);
        return CodeOf(WriteNodes{device, {{collection + "/" + DeviceIdOf(device) + "/value", 1}}}, client);
    };
    const auto report = [&](const std::string& client) {
        return CodeOf(Report{.text = fmt::format("from {}", client)}, client);
    };
    const struct {
        const char* what;
        std::function<std::optional<BackendCode>(const std::string&)> add;
        int perHour;
    } allowances[] = {
        {"installations", [&](const std::string& client) { return newDevice(client, "users"); }, 2},
        {"rating entries", [&](const std::string& client) { return newDevice(client, "rating"); }, 2},
        {"reports", report, 3},
    };
    for (const auto& [what, add, perHour] : allowances) {
        for (int i = 0; i < perHour; ++i) EXPECT_EQ(add("192.0.2.1"), std::nullopt) << what;
        EXPECT_EQ(add("192.0.2.1"), BackendCode::TooManyRequests) << what;
        EXPECT_EQ(add("192.0.2.2"), std::nullopt) << what << " from another address";
    }
    // One that is known already costs nothing more.
    EXPECT_FALSE(CodeOf(WriteNodes{secret, {{own + "/value", 0}}}, "192.0.2.3"));
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(CodeOf(WriteNodes{secret, {{own + "/value", i}}}, "192.0.2.1"));

    // At most four reports are kept, the newest; those of one millisecond go together.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(report(fmt::format("192.0.2.{}", 10 + i)));
    SqlDatabase database((folder.Path() / "server.db").string());
    std::vector<std::pair<std::string, std::string>> kept;
    database.Read(
        [&](SqlTransaction& sql) { kept = sql.Pairs("SELECT kind, body FROM reports ORDER BY received_at", {}); });
    ASSERT_THAT(kept.size(), testing::AllOf(testing::Ge(1u), testing::Le(4u)));
    EXPECT_THAT(kept.back().second, testing::HasSubstr("192.0.2.12"));
    EXPECT_THAT(kept.front().second, testing::Not(testing::HasSubstr("192.0.2.1\"")));
}

}  // namespace
}  // namespace oncoming
