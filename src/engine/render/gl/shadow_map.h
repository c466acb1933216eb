// The depth of the scene just ahead of the camera, as the sun sees it.
#pragma once

#include "engine/render/gl/scene_pass.h"

namespace oncoming {

class ShadowMap {
public:
    /// Leaves the map where the shaders read it.
    void Draw(ScenePass& scene, const View& camera, const Lighting& lighting);

private:
    void BindAsTarget();

    GpuObject depth_{GpuObject::Kind::Texture};
    GpuObject framebuffer_{GpuObject::Kind::Framebuffer};
};

}  // namespace oncoming
