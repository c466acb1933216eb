// A catalogue of ready-made paints, each a colour with a slightly lighter twin.
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/random.h"
#include "engine/base/ref.h"
#include "game/core/cars/vehicle_enums.h"

namespace oncoming {

struct ColorItem {
    Color firstColor;
    Color secondColor;
    ProgressCondition progressCondition = ProgressCondition::None;
    int price = 0;
};

class VehiclePaintDataBase final : public Tracked {
public:
    std::vector<ColorItem> colors;

    [[nodiscard]] static std::pair<Color, Color> RandomColor(RandomSource& random) {
        const Color first{random.Value(), random.Value(), random.Value()};
        // Only the upper end is capped: a channel of 0.5 becomes 0.56, while 0.97 stops at 1, so a
        // pure white gets a twin equal to itself.
        const auto lighter = [](float channel) { return std::min(channel + 0.06f, 1.0f); };
        return {first, {lighter(first.r), lighter(first.g), lighter(first.b)}};
    }

    // Appends to what the list already holds, so repeated calls add up. A count of zero or less
    // adds nothing, and equal colours are not filtered out. The price stays 0.
    void AddRandomColor(int coloramount, RandomSource& random) {
        for (int i = 0; i < coloramount; ++i) {
            const auto [first, second] = RandomColor(random);
            colors.push_back({first, second, ProgressCondition::Open});
        }
    }
};

}  // namespace oncoming
