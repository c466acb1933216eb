// The list of achievements, and the banner for a new one.
#pragma once

#include "content/screens/menu/main_menu.h"

namespace oncoming {

void BuildAchievementsScreen(const MainMenu& menu);
/// A template.
void BuildAchievementBanner(Object& object);

}  // namespace oncoming
