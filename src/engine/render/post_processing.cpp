/*
 * Holds the one shared set of effects and samples grading curves into opaque textures 256 pixels
 * wide and one high.
 */
#include "engine/render/post_processing.h"

#include "engine/base/run.h"

namespace oncoming {

PostProcessing& PostProcessing::Current() {
    static PerRun<PostProcessing, RunLevel::Engine> current;
    return current;
}

TexturePtr MakeColorTable(const std::function<Color(float)>& grade) {
    return MakeTexture(Picture::Generate({256, 1}, [&](Vec2 uv) { return grade(uv.x).WithAlpha(1); }));
}

}  // namespace oncoming
