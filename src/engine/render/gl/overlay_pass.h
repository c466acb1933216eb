// Collects the overlay and draws it.
#pragma once

#include "engine/render/gl/blur.h"
#include "engine/render/overlay.h"

namespace oncoming {

class OverlayPass {
public:
    explicit OverlayPass(Device& device) : device_(device), blur_(device) {}

    /// Asks for this frame's shapes, and blurs `scene` if any of them needs it.
    void Prepare(const TexturePtr& scene);
    /// Into the bound target, which has the screen's size.
    void Draw();

private:
    Device& device_;
    Blur blur_;
    Overlay overlay_;
    Mesh triangles_;
    ShaderProperties properties_;
};

}  // namespace oncoming
