// The backend's storage limits, asked of the service itself.
#include <gmock/gmock.h>

#include "services/backend/protocol/secrets.h"
#include "services/backend/server/backend_service.h"

namespace oncoming {
namespace {

using namespace BackendRequest;
using namespace std::chrono_literals;

class BackendLimitsTest : public testing::Test {
protected:
    BackendLimitsTest() : service(":memory:", {}, Limits()) {}

    static BackendLimits Limits() {
        BackendLimits limits;
        limits.sessionLifetime = 200ms;
        limits.accountQuota = 20'000;
        limits.deviceQuota = 2'000;
        return limits;
    }

    template <class Request>
    Json Send(const Request& request) {
        return ParseJson(service.Answer(Request::kPath, JsonText(ToJson(request))));
    }

    /// Nothing if it is answered.
    template <class Request>
    std::optional<BackendCode> CodeOf(const Request& request) {
        try {
            (void)Send(request);
            return std::nullopt;
        } catch (const BackendError& error) {
            return error.code;
        }
    }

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

}  // namespace
}  // namespace oncoming
