/*
 * Plays the account screens against a real server process and checks what reaches the cloud and
 * what comes back. Scripts tap and type as a player would, while the tests change the game's data
 * directly. Invoking the menu event starts a save, and a load sent after it tells when that save
 * has been answered, so the order of these two calls matters. The remaining tests need no server:
 * they hand replies to the loading code and check how responses compare and are read.
 */
#include "content/data/game_data.h"
#include "engine/base/files.h"
#include "game/cloud/accounts/auth_error_handler.h"
#include "game/cloud/accounts/authentication.h"
#include "game/cloud/saves/cloud_load.h"
#include "game/cloud/saves/functions_api.h"
#include "game/core/global_events_manager.h"
#include "game/garage/choosing/change_vehicle_manager.h"
#include "game/support/game_test.h"
#include "support/server_process.h"

namespace oncoming {
namespace {

using testing::HasSubstr;

constexpr VehicleName kCar = PlayerMainData::kStarterCar;

// The scripts begin and end with a line break, so they can be joined with + and still keep one
// command to a line.
const std::string kOpenAccount = R"(
    tap "Profile"
    wait 0.3
    tap "Account"
    wait 0.1
)";

std::string Register(const std::string& email) {
    return fmt::format(R"(
        tap "Register"
        tap "NewName"
        type "Ann"
        tap "NewEmail"
        type "{}"
        tap "NewPassword"
        type "open sesame"
        tap "NewPasswordAgain"
        type "open sesame"
        tap "Create account"
        until-text "Welcome Ann"
        tap "account.back"
    )",
                       email);
}

// The first tap opens the form and the last one sends it. Typing adds to what a field already
// holds.
const std::string kLogIn = R"(
    tap "Log in"
    tap "LoginEmail"
    type "ann@example.com"
    tap "LoginPassword"
    type "open sesame"
    tap "Log in"
)";

/// The game has a real server, and has registered with it.
class Accounts : public GameTest {
protected:
    void SetUp() override {
        // The address must be set before the game starts.
        UseServer(server.Address().Text());
        StartGame();
        ASSERT_TRUE(Play(kOpenAccount + Register("ann@example.com")));
    }

    /// Requests are answered in order, so this sees every save that was started before it.
    Json CloudMainData() {
        const Task<Json> load = FunctionsApi::CallLoadPlayerMainData();
        EXPECT_TRUE(WaitUntil([&] { return !load.IsRunning(); }));
        return load.Result();
    }

    static void ReturnToMenu() { GlobalEventsManager::onMainMenuLoad.Invoke(); }

    ServerProcess server;
};

TEST_F(Accounts, ProgressMadeOnOneDeviceIsFoundOnAnother) {
    // A new player has 10000 dollars, so the other device must find 12345.
    DataBase::moneyData.AddMoneyValues(2345, 7);
    DataBase::statsData.SaveGamescore({{TypeOfScore::result, 900}});
    VehicleData& car = GameData::Get().vehicles.Data.at(kCar);
    car.currentColor = Color::Hex(0x2060C0);
    car.SetPaintType(PaintType::CHROME);
    DataBase::playerMainData.AddBoughtVehicleDetail(kCar, ModelDetail::Spoiler, 1);
    DataBase::playerMainData.AddVehicleUpgradeAndSave(VehicleDivision::Engine, VehicleParts::Engine, 2, true);
    car.stickerSlots.at(0).stickers.push_back({.index = 1, .scale = Vec3(0.3f), .text = "Привет"});
    ReturnToMenu();
    // The reply is not used; waiting for it makes sure that the save has been answered before the
    // second game asks for it.
    CloudMainData();

    // An empty folder stands for the other device, so what is found in it afterwards came from the
    // cloud.
    const ScratchFolder newPhone;
    const PlaytestRun run = RunPlaytest(newPhone.Path(), "until-text \"New Player\"\nwait 1.5" + kOpenAccount + kLogIn +
                                                             "until-text \"loaded successfully\"");
    ASSERT_EQ(run.status, 0) << run.output;
    SaveFile saves(newPhone.Path() / "save.db");
    EXPECT_EQ(saves.Load("playerDollars", 0), 12345);
    EXPECT_EQ(saves.Load("playerRaceScore_result", 0), 900);
    const auto restored = saves.Load<VehicleData>("DataPool" + NameOf(kCar));
    EXPECT_EQ(restored.currentColor, car.currentColor);
    EXPECT_EQ(restored.bodyMaterialType, "CHROME");
    EXPECT_THAT(restored.assemblyData, testing::Contains(VehicleAssemblyDataItem{ModelDetail::Spoiler, 1}));
    // Greater and not equal: the restored car must have the engine upgrade bought above worked
    // into its data.
    EXPECT_GT(restored.GetVehiclePerformance().speed, car.GetVehiclePerformance().speed);
    EXPECT_EQ(restored.stickerSlots.at(0), car.stickerSlots.at(0));
    // The password typed at log-in must not end up in the save file as plain text.
    EXPECT_THAT(ReadFile(newPhone.Path() / "save.db"), Not(HasSubstr("sesame")));
}

TEST_F(Accounts, ARestoreThatIsCutOffSaysSoAndLeavesTheCloudSaveWhole) {
    DataBase::moneyData.SetMoneyValues(777, 0);
    constexpr Color kRed{1, 0, 0};
    GameData::Get().vehicles.Data.at(kCar).currentColor = kRed;
    ReturnToMenu();
    CloudMainData();
    ASSERT_TRUE(Play("tap \"Log out\""));
    // The local amount now differs from the cloud's, so a later 777 can come from the restore
    // alone.
    DataBase::moneyData.SetMoneyValues(1, 0);

    ASSERT_TRUE(Play(kLogIn + "until-text \"your saves are loading\""));
    // Returning to the menu in the middle of a restore must not save the local 1 over the cloud's
    // 777.
    ReturnToMenu();
    server.Stop();
    ASSERT_TRUE(Play("until-text \"could not be loaded\"\nuntil-text \"you are not authorized.\""));
    expectedErrors = 1;

    server.Start();
    // The restore has failed, so this pass must not send the local data either.
    ReturnToMenu();
    // The form still holds the address and password, so one tap is enough to try again.
    ASSERT_TRUE(Play("tap \"Log in\"\nuntil-text \"loaded successfully\""));
    EXPECT_EQ(DataBase::moneyData.dollars.Value(), 777);
    const ChangeVehicleManager& garage = *ChangeVehicleManager::instance;
    // The garage may build its car some frames later, so this waits, and checks that there is a
    // car before reading its colour.
    EXPECT_TRUE(WaitUntil([&] { return garage.createdVehicle && garage.createdVehicle->currentColor == kRed; }));
}

TEST_F(Accounts, ASaveThatFailedAndASecondAccountBothGetTheDataOnTheNextPass) {
    server.Stop();
    ReturnToMenu();
    // Gives the save time to fail before the server is back.
    Wait(0.5f);
    server.Start();
    // The data has not changed since the failed save, so it arrives now only if the failure did
    // not mark it as sent.
    ReturnToMenu();
    EXPECT_EQ(CloudMainData()["dollars"], 10000);

    // Empties hidden fields too; otherwise the second registration would be typed after the first
    // one's text.
    for (const auto& field : Scene::FindAll<InputField>(Inactive::Include)) field->SetText("");
    ASSERT_TRUE(Play(Register("bob@example.com")));
    // The amount is the same as the one already sent for the first account, yet the new account
    // must get it as well.
    ReturnToMenu();
    EXPECT_EQ(CloudMainData()["dollars"], 10000);
}

TEST_F(Accounts, AFailureIsShownInWords) {
    // The form keeps "wrong " when it is left, so the log-in script makes the password "wrong open
    // sesame".
    ASSERT_TRUE(Play("tap \"Log in\"\ntap \"LoginPassword\"\ntype \"wrong \"\ntap \"account.back\"" + kLogIn));
    EXPECT_TRUE(Play("until-text \"Login failed. Authentication error. Wrong password.\""));
    EXPECT_EQ(AuthErrorHandler::CreateErrorMessage(42), "Authentication error. ");
    EXPECT_EQ(AuthErrorHandler::CreateErrorMessage(100), "Authentication error. Unexpected error 100");
}

using CloudReplies = GameTest;

TEST_F(CloudReplies, MalformedOnesBlankNothingAndLongTextsAreCutToTheirScreens) {
    StartGame();
    VehicleDataPool& pool = GameData::Get().vehicles;
    const VehicleData before = pool.Data.at(kCar);
    // Replies of the wrong shape, and nulls in place of values, must leave the present data as it
    // is.
    for (const char* text : {"null", "7", "[]", "{}", R"({"dollars":null,"playerName":null,"result":5})"}) {
        CloudLoad::ApplyMainData(ParseJson(text), "Ann");
        CloudLoad::ApplyStatistics(ParseJson(text));
        CloudLoad::ApplyVehicles(pool, ParseJson(text));
    }
    // Unlike a null, a value of the wrong type is refused with an exception.
    EXPECT_THROW(CloudLoad::ApplyMainData({{"dollars", "many"}}, "Ann"), JsonError);
    EXPECT_THROW(CloudLoad::ConvertJsonToPlayerVehicleInfo(pool, kCar, R"({"stickers":5})"), JsonError);
    // The first two entries name no known car and are passed over, without keeping the third from
    // being applied.
    CloudLoad::ApplyVehicles(
        pool, ParseJson(R"([5, {"vehicleName":"Tractor","json":"{}"}, {"vehicleName":"Smart","json":"{}"}])"));
    expectedErrors = 2;

    EXPECT_EQ(DataBase::moneyData.dollars.Value(), 10000);
    EXPECT_EQ(DataBase::statsData.score.at(TypeOfScore::result).Value(), 0);
    // The reply had no usable name, so the one passed in beside it is taken.
    EXPECT_EQ(DataBase::playerMainData.playerName.Value(), "Ann");
    EXPECT_EQ(pool.Data.at(kCar), before);
    EXPECT_TRUE(DataBase::playerMainData.Owns(VehicleName::Smart));

    const std::string longName(1 << 20, 'A');
    CloudLoad::ApplyMainData({{"playerName", longName}}, "Ann");
    EXPECT_EQ(DataBase::playerMainData.playerName.Value(), "AAAAAAAAAA");
    CloudLoad::ApplyMainData(Json::object(), "Борис Годунов-Старший");
    // The cut is at 10 characters, not bytes: this name's first ten take 19 bytes in UTF-8.
    EXPECT_EQ(DataBase::playerMainData.playerName.Value(), "Борис Году");
    CloudLoad::ConvertJsonToPlayerVehicleInfo(
        pool, kCar, JsonText({{"stickers", Json::array({{{"text", std::string(100000, 'S')}}})}}));
    EXPECT_EQ(pool.Data.at(kCar).FirstLivery()[0].text, std::string(24, 'S'));
}

TEST(RequestResponses, AreEqualWhenStateErrorAndDataAre) {
    using Response = RequestResponse<std::string>;
    Response ok;
    ok.data = "saved";
    const Response failed = RequestExtensions::MakeFaulted(ok, "no account");
    Response sameError = failed;
    // The same message in a separately made error does not make the responses equal, whereas a
    // copy shares its error and is.
    Response otherError = RequestExtensions::MakeFaulted(ok, "no account");

    EXPECT_EQ(ok, Response(ok));
    EXPECT_EQ(failed, sameError);
    EXPECT_NE(failed, otherError);
    EXPECT_NE(ok, failed);
    // Comparison with a bare value looks at the data alone, even when the response is faulted.
    EXPECT_TRUE(failed == std::string("saved"));
    EXPECT_TRUE(ok != std::string("lost"));

    EXPECT_EQ(ok.GetHashCode(), Response(ok).GetHashCode());
    EXPECT_EQ(failed.GetHashCode(), sameError.GetHashCode());
    EXPECT_NE(ok.GetHashCode(), failed.GetHashCode());
    sameError.data = "other";
    EXPECT_NE(failed.GetHashCode(), sameError.GetHashCode());
}

TEST(RequestResponses, AreReadFromTheReplysEnvelope) {
    using Response = FunctionsApi::Response;
    struct Case {
        const char* reply;
        bool faulted;
        std::string message;
        Json data;
    };
    const Case cases[] = {
        {R"({"isFaulted":true,"error":"no account"})", true, "no account", {}},
        {R"({"isFaulted":true})", true, "", {}},
        {R"({"isFaulted":false,"data":7,"other":1})", false, "", 7},
        {"{}", false, "", {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.reply);
        const Response response = Response::FromDictionary(ParseJson(row.reply));
        EXPECT_EQ(response.isFaulted, row.faulted);
        EXPECT_EQ(response.data, row.data);
        // The error is read for faulted replies alone, where it is expected to be set.
        if (!row.faulted) continue;
        EXPECT_EQ(response.error->readableMessage, row.message);
        EXPECT_EQ(response.error->errorType, RequestError::ErrorType::Message);
        EXPECT_THROW(std::rethrow_exception(response.error->rawException), std::runtime_error);
    }
    // A missing field is accepted above, but one of the wrong type is refused, as is a reply that
    // is not an object.
    for (const char* reply : {R"("text")", "[]", "null", R"({"isFaulted":null})", R"({"isFaulted":true,"error":5})"})
        EXPECT_THROW((void)Response::FromDictionary(ParseJson(reply)), JsonError) << reply;

    try {
        try {
            throw std::runtime_error("the socket closed");
        } catch (...) {
            std::throw_with_nested(std::runtime_error("the call failed"));
        }
    } catch (const std::exception& failure) {
        // The message must come from the first cause, not from the exception wrapped around it.
        EXPECT_EQ(FunctionsApi::InnermostMessage(failure), "the socket closed");
    }
}

}  // namespace
}  // namespace oncoming
