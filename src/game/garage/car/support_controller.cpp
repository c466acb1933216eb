/*
 * Captures a template height and a rotation offset on waking, then derives each later pose from
 * those: camber fixes a base rotation, steering multiplies it, and height and spring lift are
 * added up.
 */
#include "game/garage/car/support_controller.h"

#include "engine/scene/object.h"

namespace oncoming {

void SupportController::Awake() {
    const Object& self = GetObject();
    defaultHeight_ = self.LocalPosition().y;
    if (targetWheel) {
        const Quat own = self.LocalPosition().x > 0 ? glm::conjugate(self.LocalRotation()) : self.LocalRotation();
        offsetRotation_ = targetWheel->LocalRotation() * own;
    }
    if (physicsWheelCollider) physicsWheelCollider->supportController = this;
}

void SupportController::Start() {
    if (!targetWheel) GetObject().SetActive(false);
}

void SupportController::SetHeight(float height) {
    height_ = height;
    FollowSpring(0);
}

void SupportController::SetCamber(Quat wheelRotation) {
    rotationAfterCamber_ = wheelRotation * offsetRotation_;
    GetObject().SetLocalRotation(*rotationAfterCamber_);
}

void SupportController::ChangeRotation(Quat wheelRotation) {
    // Starts from the stored base, not the current rotation, so repeated calls do not accumulate.
    if (rotationAfterCamber_) GetObject().SetLocalRotation(wheelRotation * *rotationAfterCamber_);
}

void SupportController::FollowSpring(float lift) {
    const Vec3 position = GetObject().LocalPosition();
    // A default of 0.3, a height of 0.05 and a lift of 0.02 give 0.37.
    GetObject().SetLocalPosition({position.x, defaultHeight_ + height_ + lift, position.z});
}

}  // namespace oncoming
