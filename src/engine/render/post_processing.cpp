#include "engine/render/post_processing.h"

namespace oncoming {

PostProcessing& PostProcessing::Current() {
    static PostProcessing current;
    return current;
}

TexturePtr MakeColorTable(const std::function<Color(float)>& grade) {
    return MakeTexture(Picture::Generate({256, 1}, [&](Vec2 uv) { return grade(uv.x).WithAlpha(1); }));
}

}  // namespace oncoming
