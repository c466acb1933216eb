// Turns drags of the gizmo's handles into moving, turning and scaling.
#pragma once

#include "game/livery/vinyl/editor/vinyl_group.h"
#include "game/livery/vinyl/editor/vinyls_editor_ui.h"

namespace oncoming {

class VinylGestures {
public:
    static constexpr const char* kHandleTag = "Draggable";

    VinylGestures(VinylEdit& edit, VinylGroup& group, VinylsEditorUI& gizmo)
        : edit_(edit), group_(group), gizmo_(gizmo) {}

    Ref<Camera> mainCam;
    /// Follows the car, and holds the markers "L", "R", "T", "F" and "Rr" round it.
    Ref<Object> sideCheckParent;
    /// Lies on the side of the car that the vinyl is on; scale drags are measured across it.
    Ref<Object> scaleQuad;

    [[nodiscard]] bool IsDragging() const { return isDragging_; }

    void UpdateCurrentVinyl();
    /// Turns the scale quad to the side that `direction` points at, and gives its angles; zero on a miss.
    Vec3 CheckSide(Vec3 origin, Vec3 direction);

private:
    void Grab(Vec2 screenPosition);
    void Drag(Vec2 screenPosition);
    void Rotating();
    void Scaling();
    void OnRelease();

    VinylEdit& edit_;
    VinylGroup& group_;
    VinylsEditorUI& gizmo_;
    bool isDragging_ = false;
    Ref<Object> draggingEditCollider_;
    /// In the scale quad's space; empty until the gesture's first move.
    std::optional<Vec2> oldScalePos_;
    bool onTop_ = false;
};

}  // namespace oncoming
