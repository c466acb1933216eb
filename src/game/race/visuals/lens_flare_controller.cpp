/*
 * Works in passes at least updateInterval apart, not on every physics step. A pass refreshes the
 * flare's base position, then its visibility and angle, and only for a visible flare its pose and
 * alpha. That order matters, since the fade uses the angle that UpdateVisibility stores.
 */
#include "game/race/visuals/lens_flare_controller.h"

namespace oncoming {

void LensFlareController::Start() {
    renderer_ = GetObject().Get<Renderer>();
    if (!renderer_) Log::Error("LensFlareController: Не найден Renderer на объекте.");
    if (renderer_ && renderer_->material && flareTexture) {
        if (renderer_->material->MainTexture() != flareTexture) {
            // Cloned so that other users of the same material keep their own texture.
            renderer_->material = renderer_->material->Clone();
            renderer_->material->SetMainTexture(flareTexture);
        }
        renderer_->tint = flareColor.WithAlpha(maxAlpha);
    }
    startPosition_ = GetObject().Position();
    startLocalPosition_ = GetObject().LocalPosition();
}

void LensFlareController::FixedUpdate() {
    if (sinceUpdate_ += Time::DeltaTime(); sinceUpdate_ < updateInterval) return;
    sinceUpdate_ = 0;
    if (referenceObject) {
        // Undoes the forward offset of the last pass before the position is read; otherwise the
        // offset would add up from pass to pass.
        GetObject().SetLocalPosition(startLocalPosition_);
        startPosition_ = GetObject().Position();
    }
    if (!mainCamera) mainCamera = Camera::Main();
    if (!mainCamera || !renderer_) return;

    UpdateVisibility();
    if (!renderer_->Enabled()) return;
    FaceCamera();
    if (enableFadeOut && referenceObject) AdjustTransparency();
}

void LensFlareController::UpdateVisibility() {
    const Vec3 eye = mainCamera->GetObject().Position();
    renderer_->SetEnabled(glm::distance(eye, startPosition_) <= maxVisibleDistance);
    if (renderer_->Enabled() && enableFadeOut && referenceObject) {
        angle_ = Angle(referenceObject->Forward() * (invertForward ? -1.0f : 1.0f), eye - referenceObject->Position());
    }
}

void LensFlareController::FaceCamera() {
    GetObject().SetPose(startPosition_ + GetObject().Forward() * flareForwardOffset,
                        LookRotation(mainCamera->GetObject().Position() - startPosition_));
}

void LensFlareController::AdjustTransparency() {
    // With fading from 30 to 90 degrees, an angle of 60 is halfway, which leaves half of maxAlpha.
    renderer_->tint = flareColor.WithAlpha(maxAlpha * (1 - InverseLerp(fadeAngle, maxFadeAngle, angle_)));
}

}  // namespace oncoming
