// The player's figures beside the leaderboard.
#pragma once

#include "content/screens/menu/main_menu.h"

namespace oncoming {

void BuildStatisticsScreen(Object& scene, const MainMenu& menu);

}  // namespace oncoming
