// Draws a band through some points, turned toward the viewer.
#pragma once

#include <optional>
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
    /// Makes it taper.
    std::optional<float> endWidth;
    Color startColor = kWhite;
    Color endColor = kWhite;

protected:
    void Submit(const View& view, DrawList& list) override;

private:
    Mesh band_;
};

}  // namespace oncoming
