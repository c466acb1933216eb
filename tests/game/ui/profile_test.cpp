/*
 * Opens the profile, its statistics and its achievements by script and compares what they show
 * with what is stored. Saved values are written before the game starts, because it reads them as
 * it loads. The last test breaks the panels' parts on purpose and looks for the complaint in the
 * captured log, with the panels still standing.
 */
#include "game/core/player/data_base.h"
#include "game/support/game_test.h"
#include "game/ui/profile/player_profile_panel.h"
#include "game/ui/profile/rating_ui.h"
#include "game/ui/profile/statistics_panel.h"

namespace oncoming {
namespace {

using Profile = GameTest;

TEST_F(Profile, OnlyAConfirmedNicknameOfAFitLengthAndItsAvatarAreKept) {
    StartGame();
    const std::string edit = "tap \"Profile\"\nwait 0.3\ntap \"Edit profile\"\n";
    // The first visit picks another avatar and leaves by Back, without confirming. The second must
    // start from the stored avatar again, and the index checked further down depends on that.
    ASSERT_TRUE(Play(edit + "tap \"chevron-right\"\ntap \"Back\"\nwait 0.3\n" + edit));
    const PlayerProfilePanel& panel = *Scene::Find<PlayerProfilePanel>();
    EXPECT_THAT(panel.forbiddenWords->words, testing::Contains("admin"));
    // Eleven letters are too long and the ten characters below fit, although those take 19 bytes
    // in UTF-8: the length is counted in characters.
    for (const auto [name, complaint] : {std::pair{"", "too short"}, {"Одиннадцать", "too long"}}) {
        panel.nameInputField->SetText(name);
        EXPECT_TRUE(Play(fmt::format("tap \"Confirm\"\nuntil-text \"{}\" 1", complaint)));
    }
    panel.nameInputField->SetText("Десять бук");
    ASSERT_TRUE(Play("tap \"chevron-left\"\ntap \"Confirm\"\nwait 0.3"));
    EXPECT_EQ(Saves().Load<std::string>("playerName"), "Десять бук");
    // One step left from the first avatar wraps round to the last, so five avatars would give 4.
    // Had the unconfirmed step right been kept, the result would be 0. The lower bound covers an
    // empty list.
    EXPECT_EQ(Saves().Load("avatarIndex", 0), std::max<int>(std::ssize(panel.artBase->PlayerAvatars) - 1, 0));
    EXPECT_TRUE(Play("tap \"Statistics\""));
}

TEST_F(Profile, AchievementsShowTheirProgressAtOnceAndANewOneIsAnnounced) {
    // One race short of the achievement for 50, which the update further down completes.
    Given("playerCountOfRaces", 49);
    Given("playerRaceScore_collisions", std::int64_t{-1500});  // Points lost count down, and read as an amount.
    StartGame();
    ASSERT_TRUE(Play(
        "tap \"Achievements\"\nuntil-text \"49/50\" 1\nuntil-text \"1500/2000\" 1\nwait 0.3\ntap \"Back\"\nwait 0.3"));
    DataBase::statsData.UpdateCountOfRaces();
    EXPECT_TRUE(Play("until-text \"Finish 50 races\" 7"));
    // The banner has to remove itself; nothing is tapped to close it.
    EXPECT_TRUE(WaitUntil([] { return !Scene::FindObject("AchievementBanner"); }, 6));
}

TEST_F(Profile, TheLeaderboardIsEmptyUntilItIsGivenEntries) {
    Given("playerRating", 1234);
    StartGame();
    ASSERT_TRUE(Play("tap \"Statistics\"\nuntil-text \"The leaderboard is empty.\" 1"));
    RatingUi& board = *Scene::Find<RatingUi>();
    // Finds the row by its caption on every call, since it is polled while the table fills. It
    // gives an empty text until there is such a row.
    const auto ratingRow = [] {
        for (const StatisticsUiRow* row : Scene::FindAll<StatisticsUiRow>()) {
            if (row->textLabel->Text() == "Rating") return row->textValue->Text();
        }
        return std::string();
    };
    EXPECT_TRUE(WaitUntil([&] { return ratingRow() == "1234"; }, 1)) << "the statistics show the stored rating";
    // The entries are given lowest first, and the board puts the highest on top. Their rows begin
    // at index 1, so the second place is at index 2.
    board.Show({{.nickname = "Last", .value = 900}, {.nickname = "Best", .value = 1500}});
    EXPECT_EQ(board.ratingRows[1]->nickname->Text(), "Best");
    EXPECT_EQ(board.ratingRows[2]->place->Text(), "2");
}

TEST_F(Profile, AStripOrATableThatIsBuiltWrongAndAnAvatarOutOfRangeAreLoggedAndSurvived) {
    StartGame();
    PlayerProfilePanel& panel = *Scene::Find<PlayerProfilePanel>(Inactive::Include);
    const Sprite shown = panel.listOfAvatars[0]->sprite;
    // One of the strip's seven places is emptied, which the log reports as 6 of 7.
    panel.listOfAvatars[6] = {};
    testing::internal::CaptureStderr();
    panel.SetNewAvatarIndex(2);
    Wait(0.5f);
    EXPECT_EQ(panel.listOfAvatars[0]->sprite, shown) << "the strip is left unfilled";

    Object& holder = Scene::Root().AddChild("Statistics");
    // Kept inactive until the table is set up, as the rows are built on activation.
    holder.SetActive(false);
    auto& table = holder.Add<GeneralStatistics>();
    table.contentHolder = holder;
    // The template adds no row component, so the first of the two rows fails and the second is
    // never made.
    table.rowTemplate = [](Object&) {};
    table.listOfLocalizedStrings = {"statistics.experience", "statistics.rating"};
    holder.SetActive(true);
    EXPECT_EQ(holder.Children().size(), 1u) << "the table stops at the first row that cannot be filled";

    // An index beyond the list falls back to the first avatar.
    EXPECT_EQ(panel.artBase->PlayerAvatar(99), panel.artBase->PlayerAvatars.front());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("listOfAvatars.Count=6, but must be 7"));
    EXPECT_THAT(log, testing::HasSubstr("GeneralStatistics: can't get StatisticsUiRow component"));
    EXPECT_THAT(log, testing::HasSubstr("index=99 is out of range"));
    // Three messages are looked for, but only two errors are expected: not every complaint counts
    // as an error.
    expectedErrors = 2;
}

}  // namespace
}  // namespace oncoming
