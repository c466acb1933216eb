/*
 * Blurs across and then down, through textures that are kept between calls and replaced when the
 * size changes.
 */
#include "engine/render/gl/blur.h"

namespace oncoming {

TexturePtr Blur::Soften(const TexturePtr& source, Size2 size, float spread) {
    // One step in texture coordinates: a spread of 1 at 200 pixels is 0.005.
    const Vec2 step = spread / Vec2(glm::max(size, 1));
    Pass(source, KeepSized(across_, size), {step.x, 0});
    // The source may be `result_` itself, as from `Melt`; it has been read by now and can be
    // overwritten.
    Pass(across_, KeepSized(result_, size), {0, step.y});
    return result_;
}

TexturePtr Blur::Melt(const TexturePtr& source, float spread, std::optional<float> threshold) {
    ShaderProperties properties;
    properties.SetTexture("_MainTex", source);
    properties.SetVector("_Texel", Vec4(1.0f / Vec2(source->Size()), 0, 0));
    properties.SetVector("_Threshold", threshold ? Vec4(*threshold, 1, 0, 0) : Vec4(-1, 0, 0, 0));
    KeepSized(shrunk_, source->Size() / 4).BindAsTarget();
    device_.Cover(device_.programs.Get("shrink"), properties);
    // Halves the picture again without a step: 1920 by 1080 has become 480 by 270, and now 240 by
    // 135.
    Pass(shrunk_, KeepSized(result_, source->Size() / 8), {});
    return Soften(result_, result_->Size(), spread);
}

void Blur::Pass(const TexturePtr& source, RenderTexture& target, Vec2 step) {
    ShaderProperties properties;
    properties.SetTexture("_MainTex", source);
    properties.SetVector("_Step", Vec4(step, 0, 0));
    target.BindAsTarget();
    device_.Cover(device_.programs.Get("blur"), properties);
}

}  // namespace oncoming
