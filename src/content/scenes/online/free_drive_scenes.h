// Free drive: the lobby that finds a room, and the city.
#pragma once

#include "content/screens/driving/driving_hud.h"
#include "game/online/free_drive/free_drive_player_initialize_manager.h"

namespace oncoming {

/// The lobby that leads to that map.
[[nodiscard]] Template FreeDriveLobbyScene(int map);
[[nodiscard]] Task<Template> PrepareFreeDriveScene();

/// What every free-drive map has.
struct FreeDriveMap {
    Ref<FreeDrivePlayerInitializeManager> initializer;
    Ref<Object> safeArea;
    DrivingHud hud;
};

FreeDriveMap BuildFreeDriveMap(Object& scene, const Place& place);

}  // namespace oncoming
