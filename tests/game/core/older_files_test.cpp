/*
 * Checks the older file formats that live beside the save: scrambled values in DataStorage, files
 * under SaveFileDataHandler that can be reciphered, and the player record. Values are written,
 * read back, and read again after a change of key. The checks on raw file text show that keys such
 * as "laps" cannot be read in a scrambled file.
 */
#include "game/core/legacy/data_storage.h"
#include "game/core/legacy/player_data_base.h"
#include "game/core/legacy/save_file_data_handler.h"
#include "support/engine_test.h"
#include "support/environment_variable.h"

namespace oncoming {
namespace {

using OlderFiles = EngineTest;
using Handler = SaveFileDataHandler;

TEST_F(OlderFiles, ScrambledValuesComeBackAndMissingOnesGiveTheirDefaults) {
    // The first key mixes Cyrillic with an emoji, so text of several bytes a character must
    // survive the scrambling.
    const OrderedMap<std::string, int> choices{{"Капот 🚗", 2}, {"Wheels", 1}};
    DataStorage::SaveObjectIntoFile(choices, "/choices.dat");
    EXPECT_THAT(ReadFile(folder.Path() / "choices.dat"), testing::Not(testing::HasSubstr("Wheels")));
    EXPECT_EQ(DataStorage::LoadDictionaryStringIntFromFile("/choices.dat"), choices);
    EXPECT_EQ(DataStorage::LoadColorFromFile("/none.dat"), kBlack);
    EXPECT_EQ(DataStorage::LoadLongFromFile("/none.dat"), -1);

    // Under another key the text no longer unscrambles to JSON, so loading throws instead of
    // giving a default as a missing file does.
    const EnvironmentVariable otherKey("ONCOMING_SCRAMBLING_KEY", "1111111111");
    EXPECT_THROW((void)DataStorage::LoadDictionaryStringIntFromFile("/choices.dat"), JsonError);
}

TEST_F(OlderFiles, AreRecipheredWithoutLossAndDeletedOnSignOut) {
    const auto path = Handler::BasePath() / "cars/one";
    EXPECT_FALSE(Handler::TryGetFile(path));
    Handler::SaveValue(42, path, "laps");
    // An empty file must pass through the recipher as well and stay empty.
    WriteFile(Handler::BasePath() / "empty", "");
    const auto recipher = [&](EncryptionData from, EncryptionData to) {
        // The work is spread over frames: Step lets it run, and Result then throws here if it
        // failed.
        const Task<> task = Handler::ReCipherAllFiles(from, to);
        Step(3);
        task.Result();
    };

    recipher({}, {"first", true});
    EXPECT_THAT(ReadFile(path), testing::Not(testing::HasSubstr("laps")));
    // The failed attempt must leave the files as they were, or the right key on the next line
    // would not open them.
    EXPECT_THROW(recipher({"wrong", true}, {}), std::runtime_error);
    recipher({"first", true}, {});
    // Without the release, the value could come from a copy in memory and say nothing of the
    // reciphered file.
    Handler::ReleaseFile(path);
    EXPECT_EQ(Handler::GetValue<int>(path, "laps"), 42);
    EXPECT_EQ(ReadFile(Handler::BasePath() / "empty"), "");

    Handler::ResetCombinedKey();
    EXPECT_EQ(Handler::GetValue<int>(path, "laps"), 42);
    // A path that leads out of the base folder is refused.
    EXPECT_THROW(Handler::DeleteDirectory(".."), std::invalid_argument);
    SaveFileAuthorizationHandler::OnSignOut();
    EXPECT_FALSE(Handler::FileExists(path));
}

TEST_F(OlderFiles, AFirstLoadOfThePlayerRecordWritesIt) {
    PlayerDataBase first{{.playerName = "Ada"}};
    // No record exists yet, so Load writes the one held in memory; the second object, built
    // without a name, reads it back.
    first.Load();
    PlayerDataBase second;
    second.Load();
    EXPECT_EQ(second.playerData.playerName, "Ada");
}

}  // namespace
}  // namespace oncoming
