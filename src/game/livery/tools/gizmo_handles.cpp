/*
 * Turns drags on the gizmo's handles into moves, turns and stretches of the brush. Moving and
 * turning hold the camera through `LiveryCamCondition` until release.
 */
#include "game/livery/tools/gizmo_handles.h"

#include "engine/widgets/canvas.h"

namespace oncoming {

void CursoreMoveController::OnEndDrag(const PointerEvent& event) {
    OrbitCam::LiveryCamCondition = true;
    if (LiveryCreator::PaintCondition) {
        liveryCreator->MoveBrushTo(event.position);
        orbitCam->SetPos(liveryCreator->hitPosPoint);
    }
    liveryCreator->SetMoveCondition(false);
}

void CursoreRotationController::OnDrag(const PointerEvent& event) {
    const Vec2 now = event.position - Vec2(center->Position());
    const Vec2 before = std::exchange(startVector_, now);
    // The signed angle since the last event, from cross and dot product: (1, 0) to (0, 1) gives 90
    // degrees.
    const Vec3 turn{0, 0, kRadToDeg * std::atan2(before.x * now.y - before.y * now.x, glm::dot(before, now))};
    center->Rotate(turn);
    liveryCreator->brushCursor->GetObject().Rotate(turn);
}

void CursoreScaleController::OnDrag(const PointerEvent& event) {
    const Vec2 pull = (event.position - event.pressPosition) / Canvas::ScreenScale() * Vec2(x, y);
    // Counted from the size at the drag's start, so repeated events do not add up.
    liveryCreator->SetBrushSize(initialScale_ + Vec3(pull * scaleMagnitude, 0));
    GetObject().Require<Widget>().SetOffset(pull);
}

}  // namespace oncoming
