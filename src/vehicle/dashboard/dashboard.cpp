/*
 * Refreshes the mirror first, with or without a player's car, and then the readouts, which keep
 * their last values while there is no car.
 */
#include "vehicle/dashboard/dashboard.h"

#include "vehicle/camera/rear_mirror.h"
#include "vehicle/car/car_controller.h"

namespace oncoming {
namespace {

/// Shares of the rev limit between which the dial turns red.
constexpr Vec2 kRedline{0.86f, 0.95f};
constexpr Rect kFlipped{{1, 0}, {0, 1}};

}  // namespace

void Dashboard::LateUpdate() {
    mirrorGlass->sprite = {RearMirror::Reflection(), kFlipped};
    if (const bool wanted = static_cast<bool>(mirrorGlass->sprite); wanted != mirrorFrame->ActiveSelf()) {
        mirrorFrame->SetActive(wanted);
    }

    const Ref<CarController> car = CarController::activePlayerVehicle;
    if (!car) return;
    speed->SetText(std::to_string(RoundToInt(car->Speed())));
    // Gear() counts from 0, so its 0 is shown as 1; reverse is told by the direction alone.
    gear->SetText(car->drivetrain.direction < 0 ? "R" : std::to_string(car->drivetrain.Gear() + 1));
    revs->fillAmount = car->drivetrain.Rpm() / Drivetrain::kLimitRpm;
    // At 0.905 of the limit the colour is halfway: (0.905 - 0.86) / 0.09 = 0.5.
    revs->outlineColor = Lerp(revsColor, redlineColor, InverseLerp(kRedline.x, kRedline.y, revs->fillAmount));
}

}  // namespace oncoming
