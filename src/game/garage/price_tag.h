// How the garage writes a price in dollars.
#pragma once

#include "engine/widgets/label.h"
#include "game/core/player/data_base.h"

namespace oncoming {

[[nodiscard]] inline std::string DollarText(int price) { return fmt::format("{}$", price); }

/// For a buy button: white when the player can pay, else red.
inline void ShowOffer(Label& label, int price) {
    label.SetText(DollarText(price));
    label.color = DataBase::moneyData.CheckForAmountOfDollars(-price) ? kWhite : Color{1, 0, 0, 1};
}

}  // namespace oncoming
