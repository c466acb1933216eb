#include "services/backend/client/backend.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "services/backend/protocol/secrets.h"
#include "support/server_process.h"

namespace oncoming {
namespace {

using testing::HasSubstr;

constexpr const char* kPassword = "correct horse";

/// Where ONCOMING_TEST_DATABASE names a PostgreSQL database, all tests share it; so each makes up its own names.
std::vector<std::string> DatabaseOptions(const ScratchFolder& folder) {
    const char* shared = std::getenv("ONCOMING_TEST_DATABASE");
    return {"--database", shared ? shared : (folder.Path() / "server.db").string()};
}

struct Device {
    explicit Device(const BackendEndpoint& endpoint) : options{endpoint, folder.Path()} { Restart(); }

    void Restart() { backend.emplace(options); }
    AccountClient& Accounts() { return backend->Accounts(); }
    DatabaseClient& Database() { return backend->Database(); }

    void Pump() {
        Scheduler::RunPosted();
        backend->Pump();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }

    template <class T>
    T Await(Task<T> task) {
        while (task.IsRunning()) Pump();
        return task.Result();
    }

    /// Nothing if it succeeds.
    template <class T>
    std::optional<BackendCode> CodeOf(Task<T> task) {
        try {
            Await(task);
            return std::nullopt;
        } catch (const BackendError& error) {
            return error.code;
        }
    }

    Json Call(const char* function, Json data = {}) {
        return Await(Accounts().CallFunction(function, std::move(data)));
    }

    ScratchFolder folder;
    BackendOptions options;
    std::optional<Backend> backend;
};

class BackendTest : public testing::Test {
protected:
    ScratchFolder folder;
    ServerProcess server{DatabaseOptions(folder)};
    Device phone{{server.Address()}};
    Device tablet{{server.Address()}};
    std::string email = RandomHex(8) + "@example.com";
};

TEST_F(BackendTest, EachAccountErrorHasItsNumber) {
    using enum BackendCode;
    phone.Await(phone.Accounts().Create(email, kPassword));
    AccountClient& accounts = tablet.Accounts();
    EXPECT_EQ(tablet.CodeOf(accounts.Create(email, kPassword)), EmailInUse);
    EXPECT_EQ(tablet.CodeOf(accounts.Create("x" + email, "short")), WeakPassword);
    EXPECT_EQ(tablet.CodeOf(accounts.CallFunction("loadPlayerMainData")), NotSignedIn);
    const std::tuple<std::string, const char*, BackendCode> attempts[] = {
        {"", kPassword, MissingEmail},
        {email, "", MissingPassword},
        {"no address", kPassword, InvalidEmail},
        {"'OR'1'='1'--@example.com", kPassword, WrongPassword},
    };
    for (const auto& [address, password, code] : attempts)
        EXPECT_EQ(tablet.CodeOf(accounts.SignIn(address, password)), code);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tablet.CodeOf(accounts.SignIn(email, "a guess")), WrongPassword);
    EXPECT_EQ(tablet.CodeOf(accounts.SignIn(email, kPassword)), TooManyRequests);
    EXPECT_FALSE(accounts.Current());
}

TEST_F(BackendTest, ARememberedAccountOutlastsAnOutageButNotItsDeletion) {
    phone.Await(phone.Accounts().Create(email, kPassword));
    phone.Await(phone.Accounts().SetDisplayName("Ann"));
    server.Stop();
    phone.Restart();
    EXPECT_EQ(phone.CodeOf(phone.Accounts().Reload()), BackendCode::Network);
    EXPECT_EQ(phone.Await(phone.Database().Read(".info/connected")), false);
    EXPECT_EQ(phone.Accounts().Current().value().displayName, "Ann");

    const auto file = phone.folder.Path() / "account.json";
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), owner_read | owner_write);
    for (const auto& stored : std::filesystem::directory_iterator(folder.Path())) {
        for (const std::string secret : {Json(kPassword), ParseJson(ReadFile(file))["session"]["token"]}) {
            EXPECT_EQ(ReadFile(stored).find(secret), std::string::npos);
        }
    }

    server.Start();
    EXPECT_EQ(phone.Await(phone.Database().Read(".info/connected")), true);
    tablet.Await(tablet.Accounts().SignIn(email, kPassword));
    tablet.Await(tablet.Accounts().Delete());
    EXPECT_EQ(phone.CodeOf(phone.Accounts().Reload()), BackendCode::InvalidToken);
    EXPECT_FALSE(phone.Accounts().Current());
    EXPECT_EQ(server.Stop(ChildProcess::kTerminate), 0);
}

TEST_F(BackendTest, AcknowledgedSavesSurviveAKillAndComeBackInTheLoadersForm) {
    phone.Await(phone.Accounts().Create(email, kPassword));
    const std::pair<const char*, Json> saves[] = {
        {"savePlayerMainData", R"({"playerName":"Анна","dollars":1,"gold":2})"},
        {"savePlayerMoney", {{"dollars", 9007199254740993}}},
        {"savePlayerStatistics", R"({"result":7})"},
        {"savePlayerAchievements", R"({"playerLevel10":0})"},
        {"savePlayerVehicleCustomizeByName", R"({"vehicleName":"Coupe","bodyMaterialTypeIndex":3})"},
        {"savePlayerVehicleCustomizeByName", R"({"vehicleName":"NotBought"})"},
        {"savePlayerVehicleByName", R"({"vehicleName":"Coupe","boughtUpgrades":[{"upgradeIndex":1}]})"},
    };
    for (const auto& [function, data] : saves) EXPECT_EQ(phone.Call(function, data)["isFaulted"], false) << function;
    for (const char* bad : {"{", "[]", R"({"dollars":"many"})", R"({"gold":1.5})"}) {
        EXPECT_EQ(phone.Call("savePlayerMainData", bad)["isFaulted"], true) << bad;
    }
    server.Stop();
    server.Start();

    EXPECT_EQ(JsonText(phone.Call("loadPlayerMainData")),
              R"({"playerName":"Анна","dollars":9007199254740993,"gold":2})");
    EXPECT_EQ(JsonText(phone.Call("loadPlayerStatistics")), R"({"resultInRaces":7})");
    EXPECT_EQ(JsonText(phone.Call("loadPlayerAchievements")), R"({"playerLevel10":0})");
    const Json cars = phone.Call("loadPlayerAllVehicles");
    ASSERT_EQ(cars.size(), 1u);
    EXPECT_EQ(cars[0]["json"], phone.Call("loadPlayerVehicleByName", R"({"vehicleName":"Coupe"})"));
    EXPECT_THAT(cars[0]["json"].get<std::string>(), AllOf(HasSubstr("TypeIndex\":3"), HasSubstr("upgradeIndex\":1")));
    EXPECT_TRUE(
        phone.CodeOf(phone.Accounts().CallFunction("loadPlayerVehicleByName", R"({"vehicleName":"NotBought"})")));

    tablet.Await(tablet.Accounts().Create("x" + email, kPassword));
    EXPECT_EQ(tablet.Call("loadPlayerMainData"), Json::object());
    EXPECT_EQ(tablet.Call("loadPlayerAllVehicles"), Json::array());
}

TEST_F(BackendTest, ADeviceChangesOnlyItsOwnNodesAndAllOrNothing) {
    DatabaseClient& own = phone.Database();
    const std::string user = "users/" + own.DeviceId();
    const std::string rating = "rating/" + own.DeviceId() + "/value";
    phone.Await(own.Update("/", {{user + "/money/gold", 5}, {user + "/time", ServerTimestamp()}, {rating, 1005}}));
    EXPECT_GT(phone.Await(own.Read(user + "/time")), 1'000'000'000'000);
    phone.Await(own.Remove(user + "/time"));

    DatabaseClient& foreign = tablet.Database();
    EXPECT_EQ(tablet.Await(foreign.Read(rating)), 1005);
    for (const std::string& path : {user, std::string("users"), std::string("/"), "rating/../" + user}) {
        EXPECT_TRUE(tablet.CodeOf(foreign.Read(path))) << path;
    }
    for (const std::string& path : {user, rating}) EXPECT_TRUE(tablet.CodeOf(foreign.Remove(path))) << path;
    for (const Json& count : {Json(-1), Json(1.5), Json("1")}) {
        EXPECT_TRUE(phone.CodeOf(own.Update("", {{"existingRatingValues/7", count}, {user + "/money/gold", 0}})))
            << count;
    }
    EXPECT_TRUE(phone.CodeOf(own.Set(user, std::string(BackendRequest::kLargest, 'x'))));
    phone.Restart();
    EXPECT_EQ(JsonText(phone.Await(phone.Database().Read(user))), R"({"money":{"gold":5}})");
}

TEST_F(BackendTest, TwoBackendsOnOneDatabaseLoseNoCount) {
    const ServerProcess second(DatabaseOptions(folder));
    Device elsewhere({second.Address()});
    const std::string path = fmt::format("existingRatingValues/{}", std::stoi(RandomHex(3), nullptr, 16));
    std::vector<Task<Json>> changes;
    for (int i = 0; i < 40; ++i) {
        for (Device* device : {&phone, &elsewhere}) {
            changes.push_back(
                device->Database().Transact(path, [](Json n) { return n.is_null() ? 1 : n.get<int>() + 1; }));
        }
    }
    while (std::ranges::any_of(changes, &Task<Json>::IsRunning)) {
        phone.Pump();
        elsewhere.Pump();
    }
    EXPECT_EQ(tablet.Await(tablet.Database().Read(path)), 80);
}

TEST(BackendTls, AServerIsTrustedOnlyByItsCertificate) {
    const ScratchFolder keys;
    const auto file = [&](const std::string& name) { return (keys.Path() / name).string(); };
    for (const std::string name : {"real", "other"}) {
        ChildProcess openssl({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=localhost",
                              "-keyout", file(name + ".key"), "-out", file(name + ".pem")});
        ASSERT_EQ(openssl.Stop(ChildProcess::kJustWait), 0);
    }
    const ServerProcess server({"--certificate", file("real.pem"), "--key", file("real.key")});
    for (const std::string name : {"real", "other"}) {
        Device device({{"localhost", server.Address().port}, file(name + ".pem")});
        EXPECT_EQ(device.Await(device.Database().Read(".info/connected")), name == "real");
    }
    ChildProcess exposed({ChildProcess::Built("oncoming-server"), "--listen", "0.0.0.0:0", "--data", keys.Path()});
    EXPECT_EQ(exposed.ReadLine(), std::nullopt);
}

}  // namespace
}  // namespace oncoming
