/*
 * Damages the save on disk in many ways, starts the game on it and checks what the player gets
 * back, what he is told and where the unreadable text is kept. Damage is written either as raw SQL
 * text through Store or through a short-lived Storage, and in both cases no game may be running on
 * the folder, so playtest is reset first. After the start the tests look at the profile and money
 * statics, the texts on screen and the save itself. Each reported loss also adds to
 * expectedErrors.
 */
#include <csignal>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/resource.h>

#include "content/data/game_data.h"
#include "engine/base/files.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/legacy/data_storage.h"
#include "game/core/player/data_base.h"
#include "game/garage/performance/costumize_performance_manager.h"
#include "game/support/game_test.h"

namespace oncoming {
namespace {

using testing::ElementsAre;
using DamagedSave = GameTest;

// An alias of static data, so it stays valid when playtest is reset and shows whatever the latest
// start has loaded.
PlayerMainData& profile = DataBase::playerMainData;
MoneyData& money = DataBase::moneyData;

constexpr char kToldOfLosses[] = "Part of your save could not be read";

/// The text of a value as the file holds it; empty for SQL's NULL.
std::optional<std::string> Stored(const std::filesystem::path& folder, const std::string& key) {
    // Opened read-only and apart from the game's own storage, so it sees only what has reached the
    // disk. A key without a row gives nullopt, which a caller can tell from an empty value.
    SQLite::Database file((folder / "save.db").string(), SQLite::OPEN_READONLY);
    SQLite::Statement row(file, "SELECT value FROM entries WHERE key = ?");
    row.bind(1, key);
    return row.executeStep() ? std::optional(row.getColumn(0).getString()) : std::nullopt;
}

/// Writes the text as it stands, which no typed save would: NULL when there is none.
void Store(const std::filesystem::path& folder, const std::string& key, const std::optional<std::string>& text) {
    // The database below is opened without the create flag, so the file and its entries table must
    // exist already; committing a temporary Storage provides them in an emptied folder.
    Storage(folder).Commit();
    SQLite::Database file((folder / "save.db").string(), SQLite::OPEN_READWRITE);
    SQLite::Statement write(file, "INSERT OR REPLACE INTO entries(key, value) VALUES(?, ?)");
    write.bind(1, key);
    // Binding an index without a value binds SQL's NULL.
    text ? write.bind(2, *text) : write.bind(2);
    write.exec();
}

TEST_F(DamagedSave, WhatCannotBeReadOrBeRightIsKeptAndToldAndWhatCanBeMendedIsOnlyLogged) {
    // One damaged save: the rows to write, a check of what the game made of them, and the key that
    // must hold the original text. When several rows are stored, the damaged one comes last,
    // because the final check compares the kept text with stored.back().
    struct Case {
        std::vector<std::pair<std::string, std::optional<std::string>>> stored;
        std::function<bool()> reads;
        /// Where the unreadable text is kept and told of; none when the save was only mended.
        const char* keptAs;
    };
    // The returned check runs long after this call has ended, so it holds its own copy of the
    // list. The order of the cars counts in the comparison.
    const auto owns = [](std::vector<VehicleName> cars) {
        return [cars] { return profile.availableCars.Value() == cars; };
    };
    // Numbers out of range move to the nearest allowed value: -50000 dollars become 0, 99999999999
    // become the maximum, a rating of -20 becomes 1. Text that holds no number at all, empty or
    // NULL, gives the starting 10000 instead. A number in quotes loses nothing and is therefore
    // not reported.
    const Case cases[] = {
        {{{"playerDollars", "-50000"}}, [] { return money.dollars.Value() == 0; }, "unreadable:playerDollars-1"},
        {{{"playerDollars", "99999999999"}},
         [] { return money.dollars.Value() == MoneyData::maxAmountOfMoney; },
         "unreadable:playerDollars-1"},
        {{{"playerGold", "-7"}}, [] { return money.gold.Value() == 0; }, "unreadable:playerGold-1"},
        {{{"playerCountOfRaces", "-3"}},
         [] { return DataBase::statsData.countOfRaces.Value() == 0; },
         "unreadable:playerCountOfRaces-1"},
        {{{"playerRating", "-20"}},
         [] { return DataBase::statsData.rating.Value() == 1; },
         "unreadable:playerRating-1"},
        {{{"playerExperience", "-100"}},
         [] {
             // The level is checked as well because it has to agree with the corrected experience.
             return DataBase::playerLevelData.experience.Value() == 0 && DataBase::playerLevelData.level.Value() == 1;
         },
         "unreadable:playerExperience-1"},
        {{{"playerGold", R"("503")"}}, [] { return money.gold.Value() == 503; }, nullptr},
        {{{"avatarIndex", R"("2")"}}, [] { return profile.avatarIndex.Value() == 2; }, nullptr},
        {{{"playerDollars", ""}}, [] { return money.dollars.Value() == 10000; }, "unreadable:playerDollars-1"},
        {{{"playerDollars", std::nullopt}},
         [] { return money.dollars.Value() == 10000; },
         "unreadable:playerDollars-1"},
        {{{"availableCars", R"(["HondaB13",5,"Golf2"])"}},
         owns({VehicleName::HondaB13, VehicleName::Golf2}),
         "unreadable:availableCars-1"},
        {{{"availableCars", R"(["Golf2"])"}, {"choosedVehicle", "7"}},
         [] { return profile.choosedVehicle.Value() == VehicleName::Golf2; },
         "unreadable:choosedVehicle-1"},
        {{{"availableCars", R"(["Golf2"])"}, {"vehiclesInfoV2", R"({"5":{"vehicleName":"R32"},"Golf2":{}})"}},
         owns({VehicleName::Golf2}),
         "unreadable:vehiclesInfoV2-1"},
        {{{"availableCars", R"(["Golf2","Golf2","Camaro"])"}, {"vehiclesInfoV2", "{}"}},
         [] {
             // The repeated Golf2 is dropped, leaving two cars, and the empty record table is
             // filled again with nine upgrades for the Camaro. Neither loses information, so
             // nothing is set aside.
             return profile.vehiclesInfo.Value().at(VehicleName::Camaro).boughtUpgrades.size() == 9 &&
                    profile.availableCars.Value().size() == 2;
         },
         nullptr},
    };
    for (const auto& [stored, reads, keptAs] : cases) {
        const std::string row = stored.front().first + " = " + stored.front().second.value_or("NULL");
        // The previous case's game has to end before its files are removed, or it could write into
        // the folder prepared for the next one.
        playtest.reset();
        for (const auto& file : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(file);
        for (const auto& [key, text] : stored) Store(folder.Path(), key, text);
        StartGame();
        EXPECT_TRUE(reads()) << row;
        if (!keptAs) {
            EXPECT_FALSE(Shows(kToldOfLosses)) << row;
            // A mended value must leave no copy behind, on screen or in storage.
            EXPECT_THAT(Saves().ValuesSetAside(), testing::IsEmpty()) << row;
            continue;
        }
        // A case that reaches this point logs one error; the mended ones have already moved on and
        // add none.
        ++expectedErrors;
        EXPECT_TRUE(Shows(kToldOfLosses) && Shows(keptAs)) << row;
        // A stored NULL is kept as empty text, hence the fallback.
        EXPECT_EQ(Stored(folder.Path(), keptAs), stored.back().second.value_or("")) << row << ": kept as it was found";
    }
}

TEST_F(DamagedSave, ANumberWrittenAsTextIsSavedAsANumber) {
    // Given a string, the save holds "503" with its quotes. The test expects the row without them,
    // which a number gives.
    Given("playerGold", "503");
    StartGame();
    // Stored reads the file and not the game's memory, so the game needs time to write.
    Wait(0.5f);
    EXPECT_EQ(Stored(folder.Path(), "playerGold"), "503");
    EXPECT_EQ(Saves().Load<std::int64_t>("playerGold"), 503);
}

TEST_F(DamagedSave, AnUnreadableListOfPurchasesIsMadeAgainFromWhatTheCarHas) {
    // Enough money for both purchases below; the starting 10000 might not do.
    Given("playerDollars", 400'000);
    StartGame();
    const std::vector<CostumizePerformanceManager*> tuning =
        Scene::FindAll<CostumizePerformanceManager>(Inactive::Include);
    ASSERT_EQ(tuning.size(), 1u);
    const UpgradeKey fitted{VehicleDivision::Engine, VehicleParts::Engine, 1};
    const UpgradeKey bought{VehicleDivision::Brakes, VehicleParts::BrakeDiscs, 1};
    // Both levels are bought but only one is installed, so the repair is tried on a fitted level
    // and on one that is merely owned.
    ASSERT_TRUE(tuning[0]->Buy(fitted) && tuning[0]->Buy(bought));
    tuning[0]->Install(fitted);
    Wait(0.5f);
    // A copy, since the restarts below load new data into the profile this comes from.
    const PlayerVehicleInfo before = profile.vehiclesInfo.Value().at(VehicleName::HondaB13);
    playtest.reset();

    // A string and then a number stand where a list belongs. The second pass damages the save that
    // the first repair left, so it also depends on that repair having been written.
    for (const auto& [list, damage] : {std::pair{"boughtUpgrades", Json("x")}, {"boughtDetails", Json(5)}}) {
        {
            // Saves() is used here with no game running, while this storage is open. The block
            // closes it before the game opens the same folder.
            Storage storage(folder.Path());
            Json records = Saves().Load<Json>("vehiclesInfoV2");
            records["HondaB13"][list] = damage;
            Saves().Save("vehiclesInfoV2", records);
            storage.Commit();
        }
        StartGame();
        const PlayerVehicleInfo& after = profile.vehiclesInfo.Value().at(VehicleName::HondaB13);
        const VehicleUpgradeInfo* level = after.FindVehicleUpgradeInfo(fitted.division, fitted.part, fitted.level);
        EXPECT_TRUE(level && level->established) << list << ": the fitted level stays bought";
        EXPECT_TRUE(after.FindVehicleUpgradeInfo(bought.division, bought.part, bought.level)) << list;
        for (const auto& [slot, pieces] : before.boughtDetails) {
            for (const VehicleDetailInfo& piece : pieces) {
                // Only pieces mounted on the car are demanded back, because the car itself still
                // shows them.
                if (piece.established) EXPECT_TRUE(after.FindDetailInfo(slot, piece.detailIndex)) << list;
            }
        }
        // The number after the dash is left out, since the second pass may be given another one.
        EXPECT_TRUE(Shows("unreadable:vehiclesInfoV2-")) << list;
        playtest.reset();
        ++expectedErrors;
    }
}

TEST_F(DamagedSave, AnOwnedCarWhoseStateIsGoneIsToldOf) {
    StartGame();
    EXPECT_FALSE(Shows(kToldOfLosses)) << "a first start has lost nothing";
    profile.AddBoughtCar(VehicleName::Golf2, GameData::Get().vehicles.Data.at(VehicleName::Golf2));
    Wait(0.5f);
    playtest.reset();
    {
        Storage storage(folder.Path());
        // Without this check the deletion below could remove nothing and the test would say little
        // about the repair.
        ASSERT_TRUE(Saves().KeyExists("DataPoolGolf2"));
        Saves().DeleteKey("DataPoolGolf2");
        // A car the player does not own serves as the counterpart: its missing state must not be
        // reported.
        Saves().DeleteKey("DataPoolCamaro");
        storage.Commit();
    }
    StartGame();
    EXPECT_TRUE(Shows(kToldOfLosses) && Shows("DataPoolGolf2"));
    EXPECT_FALSE(Shows("DataPoolCamaro")) << "not owned";
    expectedErrors = 1;
}

TEST_F(DamagedSave, DamagedPreferencesAreToldOf) {
    // The file is written before the first start, when the folder may not exist yet.
    std::filesystem::create_directories(folder.Path());
    // Five thousand question marks do not begin with SQLite's header, so the file cannot be opened
    // as a database.
    WriteFile(folder.Path() / "preferences.db", std::string(5000, '?'));
    StartGame();
    EXPECT_TRUE(Shows(kToldOfLosses) && Shows("preferences.db.damaged-1"));
    expectedErrors = 1;
}

TEST_F(DamagedSave, TheScoreTimestampIsUnknownWhileTheSaveCannotBeWritten) {
    StartGame();
    Wait(2);  // For the game's own backend to have written what it writes at the start: the limit is the process's.
    DataStorage::SaveTimestampIntoFile(1234);
    // Far larger than the 20000 bytes allowed below, so the next write of the save has to fail.
    Saves().Save("padding", std::string(400000, 'p'));
    // By default this signal ends a process that writes past its file size limit. Ignored, the
    // write just fails with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. The hard one stays, since an ordinary process could not
    // raise it again afterwards.
    const rlimit fullDisk{20000, limit.rlim_max};
    const int errorsBefore = Log::ErrorCount();
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    playtest->GetGame().Step();
    // Read into a variable and checked once the limit is lifted, because the limit applies to any
    // file this process writes, test output included.
    const std::int64_t onFullDisk = DataStorage::LoadTimestampFromFile();
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(onFullDisk, -1);
    Wait(0.1f);
    // The failed write has not lost the value: with the limit gone it is known again after a short
    // wait.
    EXPECT_EQ(DataStorage::LoadTimestampFromFile(), 1234);
    // The save's failed write and the timestamp's own line; the game's own backend may also have failed to write.
    expectedErrors = Log::ErrorCount() - errorsBefore;
    EXPECT_GE(expectedErrors, 2);
}

TEST_F(DamagedSave, ANewCarIsRecordedFromTheTableThatThePerformanceTuningStartsWith) {
    StartGame();
    VehicleUpgradePool table;
    // A table with a single engine level for this car, so the record made from it can be told from
    // the usual nine upgrades.
    table.Data[VehicleName::Golf2].items[VehicleDivision::Engine].parts[VehicleParts::Engine].levels[0] = {
        .established = true, .progressCondition = ProgressCondition::Bought};
    // Must come before the purchase, which takes its upgrades from the table announced here.
    CostumizePerformanceManager::onStart.Invoke(table);
    profile.AddBoughtCar(VehicleName::Golf2, GameData::Get().vehicles.Data.at(VehicleName::Golf2));
    EXPECT_EQ(profile.vehiclesInfo.Value().at(VehicleName::Golf2).boughtUpgrades.size(), 1u);
}

}  // namespace
}  // namespace oncoming
