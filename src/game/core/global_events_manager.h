// The events by which the race, the traffic and the menu tell each other what has happened.
#pragma once

#include "engine/base/event.h"

namespace oncoming {

class PlayerManager;
class TrafficVehicleAIController;

struct GlobalEventsManager {
    static inline Event<> onMainMenuLoad;
    /// A race or free-drive scene has woken.
    static inline Event<> onLocationLoad;
    /// Both cars of the race exist.
    static inline Event<> startLevel;
    /// Both players of the race are known.
    static inline Event<> avatarLoad;
    /// The online opponent's name has arrived.
    static inline Event<> endPlayerLoadData;
    /// The other peer's traffic list has been read.
    static inline Event<> endTrafficLoadMulty;
    /// The countdown has ended.
    static inline Event<> startRace;

    static inline Event<PlayerManager&> crossFinish;
    static inline Event<PlayerManager&> playerWin;
    static inline Event<PlayerManager&> playerLose;

    // Hits on a traffic car, hardest first. The capital of the second is Cyrillic.
    static inline Event<TrafficVehicleAIController&> player_Crashed;
    static inline Event<TrafficVehicleAIController&> player_Сollided;
    static inline Event<TrafficVehicleAIController&> player_Scratched;
    /// A crashed race car is back on the road.
    static inline Event<> player_Rebirth;
};

}  // namespace oncoming
