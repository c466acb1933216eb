// For a mesh that the scene repeats: its copies are drawn together, with nothing of their own but their tints.
#pragma once

#include "engine/render/mesh_renderer.h"

namespace oncoming {

/// Sets up the mesh renderer of its object when it wakes; an object without one is left alone.
class EnableGPUInstance : public Component {
    void Awake() override {
        MeshRenderer* renderer = GetObject().Get<MeshRenderer>();
        if (!renderer) return;
        renderer->instanced = true;
        renderer->ClearPropertyBlock();
    }
};

}  // namespace oncoming
