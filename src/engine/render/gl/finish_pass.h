// Takes the drawn scene to the screen, through the post-processing in force.
#pragma once

#include "engine/render/gl/blur.h"

namespace oncoming {

class FinishPass {
public:
    explicit FinishPass(Device& device) : device_(device), bloom_(device) {}

    /// Tone mapping and grading are done by each surface's shader, which spares a floating-point target.
    /// This sets the global shader properties for them.
    static void PublishGrading();

    /// Leaves the screen as the bound target. `worldToClip` is the main camera's.
    void Draw(const RenderTexturePtr& scene, const Mat4& worldToClip);

private:
    [[nodiscard]] Mat4 Reprojection(const Mat4& worldToClip) const;

    Device& device_;
    Blur bloom_;
    Mat4 lastWorldToClip_{1};
};

}  // namespace oncoming
