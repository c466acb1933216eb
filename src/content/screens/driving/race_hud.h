// What a race adds to the driving interface: progress, score, the opponent's marker and the countdown.
#pragma once

#include "content/screens/driving/driving_hud.h"

namespace oncoming {

class CounterControllerManager;
class ScoreDisplay;

struct RaceHud {
    Ref<ScoreDisplay> score;
    Ref<CounterControllerManager> countdown;
    Ref<Button> backToRoad;
};

[[nodiscard]] RaceHud AddRaceHud(const DrivingHud& driving);

}  // namespace oncoming
