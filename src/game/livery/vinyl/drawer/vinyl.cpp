#include "game/livery/vinyl/drawer/vinyl.h"

namespace oncoming {

void Vinyl::ShowText(bool show) {
    image->SetEnabled(!show);
    GetObject().Child(0).SetActive(show);
}

void Vinyl::MoveUnder(Object& parent) {
    Object& object = GetObject();
    const Vec3 top = object.TransformPoint(kUp);
    object.SetParent(&parent);
    const Vec3 up = parent.InverseTransformPoint(top) - object.LocalPosition();
    object.SetLocalEulerAngles({0, 0, std::atan2(-up.x, up.y) * kRadToDeg});
}

void Vinyl::LateUpdate() {
    // See-through things are sorted by their distance from the camera, which is not their depth on a flat plane.
    image->sortingOrder = RoundToInt(GetObject().LocalPosition().z / kDepthStep);
    GetObject().Child(0).Require<Canvas>().order = image->sortingOrder;
}

}  // namespace oncoming
