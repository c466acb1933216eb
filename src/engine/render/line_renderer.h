// Draws a band through some points, turned toward the viewer.
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace oncoming {

class LineRenderer : public Renderer {
public:
    LineRenderer() { material = Material::Unlit(); }

    std::vector<Vec3> points;
    /// False takes the points as relative to the object.
    bool worldSpace = true;
    float width = 0.1f;
    Color startColor = kWhite;
    Color endColor = kWhite;

protected:
    void Submit(const View& view, DrawList& list) override;

private:
    Mesh band_;
};

}  // namespace oncoming
