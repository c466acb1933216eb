/*
 * Follows a single touch from frame to frame and applies it to whatever the group reports as
 * edited. Grab picks the operation from the handle that was hit, Drag moves that handle over the
 * drag plane and turns or scales by it, and OnRelease puts the handles back. For a move, only the
 * handle is placed here. Scale drags are measured in the space of the scale quad, which CheckSide
 * turns to the vinyl's side of the car.
 */
#include "game/livery/vinyl/editor/vinyl_gestures.h"

#include "engine/input/input.h"
#include "engine/physics/casts.h"
#include "game/core/legacy/v.h"
#include "game/livery/vinyl/editor/vinyl_controls.h"

namespace oncoming {
namespace {

using enum VinylsEditorOperation;

constexpr float kHandleReach = 8;
constexpr float kMarkerReach = 200;
constexpr float kLargestScale = 90;

// The vinyl's turn goes on y for "T", whose quad lies flat, and on z for the others: a turn of 30
// gives (90, -30, 0) for "T" and (0, 180, -30) for "R". An unknown name gives zeros.
Vec3 QuadAnglesFor(const std::string& marker, float turn) {
    if (marker == "L") return {0, 0, -turn};
    if (marker == "R") return {0, 180, -turn};
    if (marker == "T") return {90, -turn, 0};
    if (marker == "F") return {0, 90, -turn};
    if (marker == "Rr") return {180, 90, -turn};
    return {};
}

}  // namespace

void VinylGestures::UpdateCurrentVinyl() {
    // A second finger stops the drag, and lifting it does not resume it, since only a touch that
    // begins can grab.
    if (Input::Touches().size() != 1) {
        isDragging_ = false;
        return;
    }
    const Touch& touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began && !isDragging_) Grab(touch.position);
    if (touch.phase == TouchPhase::Moved && isDragging_ && edit_.operation != Create) Drag(touch.position);
    if (touch.phase == TouchPhase::Ended) OnRelease();

    if (gizmo_.editPlane) scaleQuad->SetPosition(gizmo_.editPlane->Position());
    if (sideCheckParent && V::car)
        sideCheckParent->SetPose(V::car->Position(), Euler(V::car->EulerAngles() + Vec3(0, 90, 0)));
}

void VinylGestures::Grab(Vec2 screenPosition) {
    const auto hit =
        Physics::Raycast(mainCam->ScreenPointToRay(screenPosition), kHandleReach, MaskOf(VinylLayers::Handle));
    if (!hit || hit->collider->GetObject().tag != kHandleTag) return;
    draggingEditCollider_ = hit->collider->GetObject();
    isDragging_ = true;
    // Otherwise the first scale step would span the jump from the last gesture's end to this one's
    // start.
    oldScalePos_.reset();
    if (draggingEditCollider_ == gizmo_.posCollider) edit_.operation = Move;
    if (draggingEditCollider_ == gizmo_.rotCollider) edit_.operation = Rotate;
    if (draggingEditCollider_ == gizmo_.scaleCollider) edit_.operation = Scale;
    gizmo_.HideSomeEditIcons(edit_.operation);
}

void VinylGestures::Drag(Vec2 screenPosition) {
    const auto hit =
        Physics::Raycast(mainCam->ScreenPointToRay(screenPosition), kHandleReach, MaskOf(VinylLayers::DragPlane));
    // On a miss the handle stays put, and the code below works from its old place.
    if (hit) draggingEditCollider_->SetPosition(hit->point);
    if (edit_.operation == Scale) Scaling();
    if (edit_.operation == Rotate) Rotating();
}

void VinylGestures::Rotating() {
    const Vec3 handle = gizmo_.editPlane->InverseTransformPoint(draggingEditCollider_->Position());
    // Measured from the plane's up axis: a handle straight up gives 0, one to the right gives 90.
    const float angle = std::atan2(handle.x, handle.y) * kRadToDeg;
    Object& edited = group_.Edited();
    edited.SetLocalEulerAngles({Vec2(edited.LocalEulerAngles()), angle});
    gizmo_.visualIcons->SetEulerAngles({Vec2(gizmo_.visualIcons->LocalEulerAngles()), -angle});
    Vec3 quad = scaleQuad->EulerAngles();
    (onTop_ ? quad.y : quad.z) = -angle;
    scaleQuad->SetEulerAngles(quad);
}

void VinylGestures::Scaling() {
    gizmo_.scaleIcon->SetPosition(draggingEditCollider_->Position());
    const Vec2 now = scaleQuad->InverseTransformPoint(draggingEditCollider_->Position());
    const std::optional<Vec2> before = std::exchange(oldScalePos_, now);
    if (!before) return;

    // 1 on an axis where the handle moved away from the quad's centre, otherwise -1. Going from
    // (0.10, 0.20) to (0.12, 0.15) with a coefficient of 15 changes the size by +0.3 and -0.75.
    const Vec2 outward = glm::mix(Vec2(-1), Vec2(1), glm::greaterThan(glm::abs(now), glm::abs(*before)));
    const Vec3 scale = group_.Edited().LocalScale();
    Vec2 size = Vec2(std::abs(scale.x), scale.y) + outward * glm::abs(now - *before) * edit_.surface.scaleCoef;
    size = glm::clamp(size, kSmallestVinylScale, kLargestScale);
    // A group takes the smaller size on both axes and gets its mirror sign back: (2, 3) on a
    // mirrored group becomes (-2, 2).
    if (group_.IsGrouping()) size = Vec2(group_.GroupXSign(), 1) * std::min(size.x, size.y);
    group_.Edited().SetLocalScale({size, scale.z});
}

void VinylGestures::OnRelease() {
    if (!edit_.current) return;
    edit_.operation = None;
    isDragging_ = false;
    gizmo_.ResetHandles();
}

// Needs a current vinyl once a marker is hit, as its turn is read. After a miss the quad and
// `onTop_` keep their last state.
Vec3 VinylGestures::CheckSide(Vec3 origin, Vec3 direction) {
    const Ray ray{origin, Normalized(direction)};
    if (ray.direction == Vec3()) return {};
    const auto hit = Physics::Raycast(ray, kMarkerReach, MaskOf(VinylLayers::SideMarker));
    if (!hit) return {};
    const std::string& marker = hit->collider->GetObject().name;
    const Vec3 angles = QuadAnglesFor(marker, edit_.current->ThisVinyl->GetObject().LocalEulerAngles().z);
    onTop_ = marker == "T";
    scaleQuad->SetEulerAngles(angles);
    return angles;
}

}  // namespace oncoming
