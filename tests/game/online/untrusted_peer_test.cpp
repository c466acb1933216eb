// What another player's game sends is used only as far as it makes sense here.
#include "content/data/game_data.h"
#include "game/cloud/database/cloud_manager.h"
#include "game/core/game_manager.h"
#include "game/online/emotes/car_emoji_spawner.h"
#include "game/online/lobby/lobby_ui_controller.h"
#include "game/race/cars/player_manager.h"
#include "game/support/game_test.h"
#include "vehicle/dashboard/info_label.h"

namespace oncoming {
namespace {

class UntrustedPeer : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    // Frames go on while the task runs, since it may need them to finish. The task is held by
    // value, so it lives until its result has been read.
    template <class T>
    [[nodiscard]] T Awaited(Task<T> task) {
        EXPECT_TRUE(WaitUntil([&] { return !task.IsRunning(); }));
        return task.Result();
    }
};

TEST_F(UntrustedPeer, AnAvatarThatTheListLacksShowsAsTheFirstAndTheSearchScreenSettles) {
    LobbyUIController& screen = *Scene::Find<LobbyUIController>();
    ASSERT_TRUE(Play("tap \"Race\"\ntap \"mode.online\"\nuntil-text \"Choose a road\"\ntap \"OnlineLocation0\""));
    ASSERT_TRUE(Play("until-text \"Race a bot\" 5"));
    // Put up by hand, so that its absence at the end shows that finding a player clears it.
    InfoLabel::Show(Localization::Get("online.entering_lobby"));
    // 255 is the highest number a byte can carry and stands for an avatar outside the list. The
    // handler is called directly, as if the opponent's data had arrived.
    screen.FoundedPlayer(255, "Bob");
    EXPECT_EQ(screen.secondPlayerImage->sprite.texture, GameData::Get().art.PlayerAvatars.front().texture);
    ASSERT_TRUE(Play("until-text \"Bob\" 1\nwait 0.3"));
    EXPECT_FALSE(Shows("Race a bot"));
    EXPECT_FALSE(Shows("Entering to lobby"));
}

TEST_F(UntrustedPeer, AnEmoteThatTheListLacksShowsNothingAndHoldsUpNoOther) {
    ASSERT_TRUE(Play("load LocationPerformanceTest"));
    const PlayerInfo& own = GameManager::instance->firstPlayer;
    ASSERT_TRUE(WaitUntil([&] { return bool(own.playerManager); }));
    CarEmojiSpawner& spawner = *own.playerManager->GetObject().GetInChildren<CarEmojiSpawner>();
    const auto emotes = [&] { return spawner.spawnPosition->Children().size(); };
    // The first index past the end, and then one below the start: the nearest wrong values on both
    // sides. The valid emote that follows must appear alone, which shows that the refused ones
    // left nothing behind.
    spawner.SpawnEmoji(static_cast<int>(GameData::Get().art.Emojis.size()));
    spawner.SpawnEmoji(-1);
    EXPECT_EQ(emotes(), 0u);
    spawner.SpawnEmoji(1);
    EXPECT_EQ(emotes(), 1u);
}

TEST_F(UntrustedPeer, AnOpponentIdThatIsNoSingleKeyReadsNoRating) {
    CloudManager& cloud = *CloudManager::instance;
    ASSERT_TRUE(WaitUntil([&] { return cloud.IsInitialized(); }));
    // Under a node of one's own, where anybody may write.
    const std::string inside = cloud.UserId() + "/fake";
    // A rating is really stored under the nested path, so the empty answer below comes from
    // refusing the id and not from finding nothing there. The slash in the id is what makes it
    // more than a single key.
    ASSERT_TRUE(Awaited(cloud.Transact("rating/" + inside + "/value", [](const Json&) { return Json(3000); })));
    EXPECT_EQ(Awaited(cloud.GetRatingValue({.userId = inside})), std::nullopt);
}

}  // namespace
}  // namespace oncoming
