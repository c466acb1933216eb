/*
 * Start launches the delayed change only if a table is set; otherwise the current one stays.
 */
#include "game/race/visuals/change_scene_lut.h"

#include "engine/render/post_processing.h"

namespace oncoming {

void ChangeSceneLUT::Start() {
    if (sceneLUT) ApplySoon();
}

Routine ChangeSceneLUT::ApplySoon() {
    co_await Delay(1);
    PostProcessing::Current().colorLookup.texture = sceneLUT;
    Log::Debug(">>> Scene lUT Loaded");
}

}  // namespace oncoming
