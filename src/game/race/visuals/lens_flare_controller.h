// A lamp's flare: it faces the camera, and fades as the lamp is seen from the side.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

class LensFlareController : public Component {
public:
    TexturePtr flareTexture;
    Color flareColor = kWhite;
    float maxAlpha = 1;
    float maxVisibleDistance = 50;
    bool enableFadeOut = true;
    /// Degrees off the lamp's axis at which the flare begins to fade, and at which it is gone.
    float fadeAngle = 30;
    float maxFadeAngle = 90;
    /// The lamp.
    Ref<Object> referenceObject;
    bool invertForward = false;
    Ref<Camera> mainCamera;
    float updateInterval = 0.3f;
    float flareForwardOffset = 0;

    void UpdateVisibility();
    void FaceCamera();
    void AdjustTransparency();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    Ref<Renderer> renderer_;
    Vec3 startPosition_;
    Vec3 startLocalPosition_;
    float angle_ = 0;
    float sinceUpdate_ = 0;
};

}  // namespace oncoming
