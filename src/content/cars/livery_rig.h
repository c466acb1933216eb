// The livery canvas with its camera and brush. Every scene that shows cars has one, always at the same place.
#pragma once

#include "game/livery/canvas/livery_creator.h"

namespace oncoming {

LiveryCreator& AddLiveryRig(Object& scene);

}  // namespace oncoming
