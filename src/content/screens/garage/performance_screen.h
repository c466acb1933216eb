// The performance screen, and the stats panel that it shares with the garage's overview.
#pragma once

#include "content/screens/garage/garage_pieces.h"
#include "game/garage/performance/changer_panel_ui.h"

namespace oncoming {

[[nodiscard]] Piece StatsPanel(ChangerPanelUI& stats);
[[nodiscard]] Piece PerformanceScreen(const Garage& garage);

}  // namespace oncoming
