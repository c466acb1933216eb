// Slides the demo scene's three panels in and out.
#pragma once

#include "engine/scene/behaviour.h"

namespace oncoming {

class CanvasAnimations : public Component {
public:
    int toggle = 0;
    int toggle2 = 0;
    int toggle3 = 0;
    /// The panels of the body's paint, of the decals and of the decals' paint.
    Ref<Object> bp, dp, dpp;
    float animationSpeed = 0.03f;  ///< Of the way, each frame.
    Ease motion = Ease::InOutQuad;
    /// Kept for the scene's own use; the decals' slide adds three physics steps to the second each frame.
    float lerpAmount1 = 0;
    float lerpAmount2 = 0;

    void BodyPaintShowUp() { Slide(bp, ++toggle, 250, nullptr); }
    void DecalPaintShowUp() { Slide(dp, ++toggle2, -150, &lerpAmount2); }
    void DecalPaintPickerShowUp() { Slide(dpp, ++toggle3, 200, nullptr); }

private:
    /// An odd press moves the panel up by `rise`, and an even one back. The last frame lands on the curve's end.
    Routine Slide(Ref<Object> panel, int presses, float rise, float* lerp) {
        const float start = panel->LocalPosition().y;
        const float offset = presses % 2 != 0 ? rise : -rise;
        for (float share = 0;; share += animationSpeed) {
            panel->SetLocalPosition({panel->LocalPosition().x, start + offset * Eased(motion, Clamp01(share)), 0});
            if (lerp) *lerp += 3 * Time::kFixedStep;
            if (share >= 1) break;
            co_await NextFrame();
        }
    }
};

}  // namespace oncoming
