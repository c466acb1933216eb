// Paints a driver's head and shoulders from a short description.
#pragma once

#include "engine/render/picture.h"

namespace oncoming {

enum class Hair { Bald, Crop, Quiff, Spikes, Bob, Long, Ponytail, Curls };
enum class Headwear { None, Cap, Beanie, Bandana, WideHat, Helmet };
enum class Eyewear { None, Glasses, Shades };
enum class Whiskers { None, Stubble, Moustache, Beard };
enum class Mouth { Smile, Grin, Stern, Lips };

/// Colours are 0xRRGGBB.
struct Likeness {
    std::uint32_t skin;
    Hair hair;
    std::uint32_t hairColor;
    Mouth mouth;
    std::uint32_t jacket;
    /// Of the jacket's trim and the headwear.
    std::uint32_t accent;
    std::uint32_t backdrop;
    Headwear headwear = Headwear::None;
    Eyewear eyewear = Eyewear::None;
    Whiskers whiskers = Whiskers::None;
};

inline constexpr Size2 kPortraitPixels{256, 256};

[[nodiscard]] Picture PaintPortrait(const Likeness& likeness);

}  // namespace oncoming
