/*
 * Builds one main menu and hands it to the garage, campaign, lobby, profile, achievement and
 * statistics screens, so it has to come before them.
 */
#include "content/scenes/menu_scene.h"

#include "content/data/game_data.h"
#include "content/screens/campaign/globe_screen.h"
#include "content/screens/garage/garage.h"
#include "content/screens/menu/main_menu.h"
#include "content/screens/online/search_screen.h"
#include "content/screens/profile/achievement_screens.h"
#include "content/screens/profile/profile_screen.h"
#include "content/screens/profile/statistics_screen.h"

namespace oncoming {
namespace {

void BuildMenuScene(Object& scene) {
    scene.AddChild("Installer").Add<DataPoolInstaller>();
    const MainMenu menu = BuildMainMenu(scene);
    BuildGarage(scene, menu);
    // The race lobby is an argument here, so it is complete before the campaign screens that take
    // it are built.
    BuildCampaignScreens(scene, menu, BuildRaceLobby(scene, menu));
    BuildProfileScreen(menu);
    BuildAchievementsScreen(menu);
    BuildStatisticsScreen(scene, menu);
}

}  // namespace

Task<Template> PrepareMenuScene() { co_return BuildMenuScene; }

}  // namespace oncoming
