#include "content/scenes/startup_scene.h"

#include "content/data/game_data.h"
#include "content/screens/shell/shell.h"
#include "game/core/economy/achievmnts_manager.h"
#include "game/core/economy/player_level_manager.h"
#include "game/core/extensions.h"
#include "game/core/game_analytics.h"
#include "game/core/game_manager.h"
#include "game/core/player/data_base.h"
#include "game/core/settings/game_settings.h"
#include "game/core/settings/hidden_settings.h"
#include "game/core/startup/loading_screen_controller.h"
#include "services/rooms/protocol/room.h"

namespace oncoming {

void BuildStartUpScene(Object& scene) {
    scene.AddChild("Installer").Add<DataPoolInstaller>();

    // The game manager makes this object persistent, with all that it carries.
    Object& core = scene.AddChild("GameManager");
    auto& manager = core.Add<GameManager>();
    manager.regions = {kRegionCodes.begin(), kRegionCodes.end()};
    core.Add<GameAnalytics>();
    core.Add<PlayerLevelManager>();
    core.Add<AchievmntsManager>().achievementsSo = GameData::Get().achievements;
    core.Add<GameSettings>();
    core.Add<HiddenSettings>();
    const Shell shell = BuildShell(scene, core);
    core.Require<AchievmntsManager>().dontDestroyCanvas = shell.popUps;
    Tween::Run(manager, 1, [](float) {}).OnComplete([] {
        DataBase::Initialize(DataBase::VerificationOption::deviceStore);
    });

    scene.AddChild("StartUp").Add<SceneForLoadingManager>();
}

}  // namespace oncoming
