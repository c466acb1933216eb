/*
 * Walks a person relative to the view, swings the limbs and trails a camera behind. Walker sets
 * the velocity, Gait goes by the distance really covered and so needs nothing from Walker, and
 * FootCamera moves the camera whose yaw Walker reads in its next step when that is the main one.
 */
#include "vehicle/on_foot/walker.h"

#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"

namespace oncoming {
namespace {

constexpr float kStride = 2.4f;  ///< m for a step with each leg
constexpr float kWidestSwing = 40;
constexpr float kSwingPerSpeed = 12;  ///< Degrees for each m/s.
constexpr float kSwingRate = 10;

constexpr float kEyeHeight = 1.5f;
constexpr float kCameraDistance = 4;
constexpr float kCameraRise = 0.25f;  ///< For each metre of distance.
constexpr float kCameraRadius = 0.3f;

}  // namespace

void Walker::FixedUpdate() {
    Object& person = GetObject();
    const float viewYaw = Camera::Main() ? Camera::Main()->GetObject().EulerAngles().y : 0;
    const Vec3 way = Euler(0, viewYaw, 0) * Vec3(move.x, 0, move.y);
    Vec3& velocity = person.Require<RigidBody>().velocity;
    // Sideways speed is replaced outright, so the person stops at once, while the vertical part is
    // kept for falling.
    velocity = way * speed + kUp * velocity.y;
    if (move != Vec2())
        person.SetRotation(RotateTowards(person.Rotation(), LookRotation(way), turnRate * Time::DeltaTime()));
}

void Gait::LateUpdate() {
    const Vec3 position = GetObject().Position();
    // Height is left out, so a fall swings no limbs.
    const float distance = glm::length(ProjectOnPlane(position - std::exchange(lastPosition_, position), kUp));
    const float seconds = Time::DeltaTime();
    if (seconds <= 0) return;
    phase_ = Repeat(phase_ + distance / kStride, 1);
    // At 2 m/s the swing tends to 24 degrees; from about 3.3 m/s it is held at 40.
    swing_ = Lerp(swing_, std::min(distance / seconds * kSwingPerSpeed, kWidestSwing), Approach(kSwingRate, seconds));
    float angle = swing_ * std::sin(2 * kPi * phase_);
    // The sign flips after each limb, so neighbours in the list swing opposite ways.
    for (const Ref<Object>& limb : limbs) limb->SetLocalEulerAngles({std::exchange(angle, -angle), 0, 0});
}

void FootCamera::LateUpdate() {
    if (!target) return;
    const Vec3 head = target->Position() + kUp * kEyeHeight;
    // Goes by where the camera already is, not by where the person faces, so turning on the spot
    // does not swing the view round.
    const Vec3 back = Normalized(Normalized(ProjectOnPlane(GetObject().Position() - head, kUp)) + kUp * kCameraRise);
    const auto wall =
        Physics::SphereCast({head, back}, kCameraRadius, kCameraDistance, MaskOf(Layers::Default), target.Get());
    GetObject().SetPosition(head + back * (wall ? std::max(wall->distance, kCameraRadius) : kCameraDistance));
    GetObject().LookAt(head);
}

}  // namespace oncoming
