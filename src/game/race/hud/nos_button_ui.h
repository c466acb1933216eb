// Shows the nitro tank on its button, with a trailing bar for what has just been used.
#pragma once

#include "engine/base/time.h"
#include "engine/widgets/image.h"
#include "vehicle/car/car_controller.h"

namespace oncoming {

class NOSButtonUI : public Component {
public:
    Ref<Image> nitroMainIndicator;
    Ref<Image> nitroEffectIndicator;

private:
    static constexpr float kTrailFall = 0.15f;  ///< A second.

    void Awake() override { nitroMainIndicator->fillAmount = nitroEffectIndicator->fillAmount = 1; }

    void Update() override {
        const Ref<CarController> car = CarController::activePlayerVehicle;
        if (!car) return;
        float& main = nitroMainIndicator->fillAmount;
        float& trail = nitroEffectIndicator->fillAmount;
        if (car->usesNitro) main = InverseLerp(NitroTank::kDregs, NitroTank::kFull, car->Nitro().Amount());
        trail = std::max(trail - kTrailFall * Time::DeltaTime(), main);
    }
};

}  // namespace oncoming
