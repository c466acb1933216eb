// The 32 layers by which cameras choose what to draw and physics what to touch.
#pragma once

#include <cstdint>

namespace oncoming {

inline constexpr int kLayerCount = 32;

/// One bit a layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layer>
[[nodiscard]] constexpr LayerMask MaskOf(Layer... layers) {
    return (LayerMask{0} | ... | (LayerMask{1} << layers));
}

/// Layers 3, 18, 20, 26 and 27 belong to the older vinyl editor.
namespace Layers {

inline constexpr int Default = 0;
inline constexpr int UI = 5;
inline constexpr int Dravo = 8;  ///< A paintable body.
inline constexpr int Vehicle = 9;
inline constexpr int Traffic = 10;
inline constexpr int BuilderWall = 11;  ///< Barriers that close a road.
inline constexpr int LiveryCanvas = 12;
inline constexpr int Minimap = 13;
inline constexpr int Trigger = 14;
inline constexpr int Studio = 15;  ///< Things set up only to have their picture taken.

}  // namespace Layers
}  // namespace oncoming
