// The top bar, with the hint on the next level and the exchange of gold that open from it.
#pragma once

#include "game/ui/shell/main_back_btn_controller.h"

namespace oncoming {

/// The bar keeps this much free at its left, and shows the game's name there while there is no way back.
inline constexpr float kBackButtonWidth = 140;

void BuildTopBar(Object& parent, MainBackBTNController& back);

}  // namespace oncoming
