/*
 * Assembles the first scene from top to bottom: the data installer, the persistent core with its
 * managers, the shell's panels, the cloud services and at last the loading manager. The order
 * matters where one step uses what another made: the achievements and the cloud both need panels
 * that exist only after BuildShell.
 */
#include "content/scenes/startup_scene.h"

#include "content/data/game_data.h"
#include "content/screens/profile/account_screens.h"
#include "content/screens/profile/achievement_screens.h"
#include "content/screens/shell/shell.h"
#include "game/cloud/database/cloud_mirror.h"
#include "game/cloud/saves/functions_manager.h"
#include "game/core/economy/achievmnts_manager.h"
#include "game/core/economy/player_level_manager.h"
#include "game/core/game_analytics.h"
#include "game/core/game_manager.h"
#include "game/core/settings/game_settings.h"
#include "game/core/settings/hidden_settings.h"
#include "game/core/startup/loading_screen_controller.h"
#include "game/ui/shell/panel_no_internet.h"
#include "services/rooms/protocol/room.h"

namespace oncoming {
namespace {

// Links the cloud and the shell both ways: the manager gets the panel for a lost connection, and
// the panel's event leads back to the manager's check.
void BuildCloud(Object& cloud, const Shell& shell) {
    auto& database = cloud.Add<CloudManager>();
    database.panelNoInternet = shell.panelNoInternet->GetObject();
    shell.panelNoInternet->checkInternetConnection.AddListener(&database, &CloudManager::CheckInternetConnection);
    cloud.Add<CloudMirror>();
    cloud.Add<FunctionsManager>().vehicleDataPool = GameData::Get().vehicles;
    BuildAccountScreens(*shell.popUps, cloud.Add<Authentication>());
}

}  // namespace

void BuildStartUpScene(Object& scene) {
    scene.AddChild("Installer").Add<DataPoolInstaller>();

    // The game manager makes this object persistent, with all that it carries.
    Object& core = scene.AddChild("GameManager");
    auto& manager = core.Add<GameManager>();
    manager.DistanceToActivate = 280;
    manager.regions = {kRegionCodes.begin(), kRegionCodes.end()};
    core.Add<GameAnalytics>();
    core.Add<PlayerLevelManager>();
    core.Add<AchievmntsManager>().achievementsSo = GameData::Get().achievements;
    core.Add<GameSettings>();
    core.Add<HiddenSettings>();
    const Shell shell = BuildShell(scene, core);
    // Set only now, since the pop-ups are made by BuildShell. Require fetches the manager added
    // above.
    core.Require<AchievmntsManager>().dontDestroyCanvas = shell.popUps;
    core.Require<AchievmntsManager>().templatePanelAchievement = BuildAchievementBanner;
    BuildCloud(scene.AddChild("Cloud"), shell);

    // Added last, so that all of the above stands before loading starts.
    scene.AddChild("StartUp").Add<SceneForLoadingManager>();
}

}  // namespace oncoming
