// The campaign's screens: the globe with its locations, and over it the enemies.
#pragma once

#include "content/screens/menu/main_menu.h"

namespace oncoming {

class LobbyManager;

/// After the garage, whose camera it takes over from.
void BuildCampaignScreens(Object& scene, const MainMenu& menu, LobbyManager& lobby);

}  // namespace oncoming
