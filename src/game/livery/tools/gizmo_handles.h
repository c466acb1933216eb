// The handles of the gizmo that stands on the sticker in hand.
#pragma once

#include "engine/widgets/pointer.h"
#include "game/livery/canvas/livery_creator.h"
#include "game/livery/tools/orbit_cam.h"

namespace oncoming {

/// Carries the brush over the body; on release the camera moves in on it.
class CursoreMoveController : public Component, public DragHandler {
public:
    Ref<LiveryCreator> liveryCreator;
    Ref<OrbitCam> orbitCam;

    void OnBeginDrag(const PointerEvent&) override {
        liveryCreator->SetMoveCondition(true);
        OrbitCam::LiveryCamCondition = false;
    }
    void OnEndDrag(const PointerEvent& event) override;
};

/// Turns the brush by as much as the pointer goes round the gizmo. It is a child of `center`, and stays upright.
class CursoreRotationController : public Component, public DragHandler {
public:
    Ref<LiveryCreator> liveryCreator;
    Ref<Object> center;

    void OnBeginDrag(const PointerEvent& event) override {
        OrbitCam::LiveryCamCondition = false;
        startVector_ = event.pressPosition - Vec2(center->Position());
    }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { OrbitCam::LiveryCamCondition = true; }

private:
    void Update() override { GetObject().SetRotation({}); }

    Vec2 startVector_;
};

/// Stretches the brush along its axes, following the pointer, and snaps back when let go.
class CursoreScaleController : public Component, public DragHandler {
public:
    Ref<LiveryCreator> liveryCreator;
    float scaleMagnitude = 1;  ///< For each canvas unit of the drag.
    bool x = false;
    bool y = false;

    void OnBeginDrag(const PointerEvent&) override { initialScale_ = liveryCreator->BrushSize(); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { GetObject().Require<Widget>().SetOffset({}); }

private:
    Vec3 initialScale_{1};
};

}  // namespace oncoming
