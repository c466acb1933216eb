// The painted fronts of the city's buildings, with their lit windows.
#pragma once

#include "engine/render/material.h"

namespace oncoming {

enum class Facade { Brick, Stone, Ribbon, Glass, Shops };
inline constexpr int kFacadeCount = 5;

/// One window with its share of wall, in metres. The texture repeats after `kWindowsInFacade` each way.
inline constexpr float kWindowPitch = 3.5f;
inline constexpr int kWindowsInFacade = 12;
/// The row of shops, in metres, after which its texture repeats.
inline constexpr Vec2 kShopRow{56, 5.25f};

[[nodiscard]] MaterialPtr MakeFacadeMaterial(Facade facade);

}  // namespace oncoming
