// Values that the older parts of the game leave for each other. They are never saved and never reset.
#pragma once

#include <string>

namespace oncoming {

struct V {
    // Written by the older free-drive lobby.
    static inline int sceneMode = 0;
    static inline std::string spawnLoc;
    static inline bool isMatchmaking = true;
};

}  // namespace oncoming
