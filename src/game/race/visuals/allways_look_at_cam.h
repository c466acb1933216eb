// Keeps a billboard turned to the camera while that is near enough to tell.
#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"

namespace oncoming {

class AllwaysLookAtCam : public Component {
public:
    Ref<Object> cam;
    /// Each keeps that Euler angle as it is.
    bool FixX = false;
    bool FixY = false;
    bool FixZ = false;
    /// Hides the object while the camera is close to it.
    bool DisableOnClose = false;
    float TresholdDistance = 200;
    /// Rests while the renderer is out of view; otherwise while the camera is far.
    bool disableRender = true;
    bool nowLooking = false;

    void RotateObject();
    void checkDistance();

protected:
    void Start() override;
    void Update() override;

private:
    /// A task rather than a routine, since it must go on while the object is hidden.
    Task<> KeepChecking();

    Ref<Renderer> renderer_;
};

}  // namespace oncoming
