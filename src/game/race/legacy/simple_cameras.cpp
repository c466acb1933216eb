/*
 * Moves cameras and map icons by writing their poses each frame. The follow camera closes a share
 * of the gap to its target, the shake offsets a stored rest position, and the overhead camera and
 * its icons hover at fixed heights over the cars.
 */
#include "game/race/legacy/simple_cameras.h"

#include "engine/base/random.h"
#include "game/core/game_manager.h"

namespace oncoming {
namespace {

constexpr float kShakePerMetreASecond = 0.005f;

// Draws from the enclosing cube until a point falls within the sphere, which keeps the points
// evenly spread.
Vec3 InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f)};
        if (glm::length(point) <= 1) return point;
    }
}

void HoverOver(Object& follower, const Ref<PlayerManager>& car, float height) {
    if (!car) return;
    const Vec3 position = car->GetObject().Position();
    // Pitch and roll stay the follower's own, so a camera set to look down keeps doing so as it
    // turns with the car.
    const Vec3 angles = follower.EulerAngles();
    follower.SetPose({position.x, height, position.z}, Euler(angles.x, car->GetObject().EulerAngles().y, angles.z));
}

}  // namespace

void CameraContrroller::Awake() {
    if (const auto* car = target ? nullptr : Scene::Find<PlayerManager>()) target = car->GetObject();
}

void CameraContrroller::LateUpdate() {
    if (!target) return;
    Object& camera = GetObject();
    // At a speed of 5 and a 0.02 s frame this is 0.1 of the gap; the clamp keeps a long frame from
    // overshooting.
    const Vec3 share = glm::clamp(smoothFollowSpeed * Time::DeltaTime(), 0.0f, 1.0f);
    camera.SetPose(glm::mix(camera.Position(), target->Position(), share),
                   Slerp(camera.Rotation(), target->Rotation(), smoothRotationSpeed * Time::DeltaTime()));
}

void CameraShake::Update() {
    // At 40 m/s this is 0.2. With no time left it is 0, which puts the camera back at rest.
    const float strength =
        secondsLeft_ > 0 ? playerManager->carController->Body().velocity.z * kShakePerMetreASecond : 0;
    GetObject().SetLocalPosition(restPosition_ + InsideUnitSphere() * shakeMagnitude * strength);
    secondsLeft_ = std::max(secondsLeft_ - Time::DeltaTime(), 0.0f);
}

void MinimapCamera::Update() {
    const GameManager& game = *GameManager::instance;
    HoverOver(GetObject(), game.firstPlayer.playerManager, cameraPosY);
    HoverOver(*icons[0], game.firstPlayer.playerManager, iconPosY);
    if (GameManager::GamePlayType != GameType::singlePlayer)
        HoverOver(*icons[1], game.secondPlayer.playerManager, iconPosY);
}

}  // namespace oncoming
