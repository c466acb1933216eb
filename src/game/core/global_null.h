// Values that stand for "none" in records that are sent or stored. No real index or position reaches them.
#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace oncoming::GlobalNull {

inline constexpr int NullInt = -40004;
inline constexpr float NullFloat = -40004;
inline constexpr double NullDouble = -40004;
inline constexpr std::int16_t NullShort = -4004;
inline constexpr Vec3 NullVector3{-400004, -400004, -400004};
inline constexpr Vec2 NullVector2{-400004, -400004};

}  // namespace oncoming::GlobalNull
