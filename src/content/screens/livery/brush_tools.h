// The controls of the sticker in hand.
#pragma once

#include "content/screens/kit/piece.h"
#include "game/livery/editor/livery_ui_controller.h"

namespace oncoming {

/// The handles that stand on the sticker itself.
[[nodiscard]] Piece Gizmo(LiveryUIController& editor);
/// The stick, the sliders and the buttons.
[[nodiscard]] Piece BrushTools(LiveryUIController& editor);

}  // namespace oncoming
