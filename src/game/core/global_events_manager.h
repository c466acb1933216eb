// The events by which the race, the traffic and the menu tell each other what has happened.
#pragma once

#include "engine/base/event.h"
#include "engine/base/run.h"

namespace oncoming {

class PlayerManager;
class TrafficVehicleAIController;

struct GlobalEventsManager {
    static inline PerRun<Event<>> onMainMenuLoad;
    /// A race or free-drive scene has woken.
    static inline PerRun<Event<>> onLocationLoad;
    /// Both cars of the race exist.
    static inline PerRun<Event<>> startLevel;
    /// Both players of the race are known.
    static inline PerRun<Event<>> avatarLoad;
    /// The online opponent's name has arrived.
    static inline PerRun<Event<>> endPlayerLoadData;
    /// The other peer's traffic list has been read.
    static inline PerRun<Event<>> endTrafficLoadMulty;
    /// The countdown has ended.
    static inline PerRun<Event<>> startRace;

    static inline PerRun<Event<PlayerManager&>> crossFinish;
    static inline PerRun<Event<PlayerManager&>> playerWin;
    static inline PerRun<Event<PlayerManager&>> playerLose;

    // Hits on a traffic car, hardest first. The capital of the second is Cyrillic.
    static inline PerRun<Event<TrafficVehicleAIController&>> player_Crashed;
    static inline PerRun<Event<TrafficVehicleAIController&>> player_Сollided;
    static inline PerRun<Event<TrafficVehicleAIController&>> player_Scratched;
    /// A crashed race car is back on the road.
    static inline PerRun<Event<>> player_Rebirth;
};

}  // namespace oncoming
