// The older free-drive lobby, "OlderLobby", and the scenes that it loads.
#pragma once

namespace oncoming {

void RegisterOlderLobbyScenes();

}  // namespace oncoming
