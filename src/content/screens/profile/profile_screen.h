// The player's profile, with the way to the account screens.
#pragma once

#include "content/screens/menu/main_menu.h"

namespace oncoming {

void BuildProfileScreen(const MainMenu& menu);

}  // namespace oncoming
