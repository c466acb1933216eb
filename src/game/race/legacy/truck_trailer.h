// A trailer that shows six times in ten, for a lorry that no traffic record controls.
#pragma once

#include "engine/base/random.h"
#include "engine/scene/object.h"

namespace oncoming {

class TruckTrailer : public Component {
    static constexpr float kChance = 0.6f;

    void OnEnable() override {
        Random().Chance(kChance) ? GetObject().SetLocalPosition({}) : GetObject().SetActive(false);
    }
};

}  // namespace oncoming
