// The race lobby of the menu scene, with its choice of a location and its search for an opponent.
#pragma once

#include "content/screens/menu/main_menu.h"
#include "game/online/lobby/lobby_manager.h"

namespace oncoming {

LobbyManager& BuildRaceLobby(Object& scene, const MainMenu& menu);

}  // namespace oncoming
