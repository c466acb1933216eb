// Makes small blurred copies of a picture.
#pragma once

#include "engine/render/gl/device.h"

namespace oncoming {

/// What it gives is good until its next use.
class Blur {
public:
    explicit Blur(Device& device) : device_(device) {}

    /// At `size`, blurred over about nine times `spread` of its pixels.
    [[nodiscard]] TexturePtr Soften(const TexturePtr& source, Size2 size, float spread);
    /// At an eighth of the size. Pixels darker than `threshold`, in 0..1, are left out.
    [[nodiscard]] TexturePtr Melt(const TexturePtr& source, float spread, std::optional<float> threshold = {});

private:
    void Pass(const TexturePtr& source, RenderTexture& target, Vec2 step);

    Device& device_;
    RenderTexturePtr shrunk_;
    RenderTexturePtr across_;
    RenderTexturePtr result_;
};

}  // namespace oncoming
