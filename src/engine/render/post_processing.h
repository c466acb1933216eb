// The effects that finish the picture on the screen.
#pragma once

#include <functional>

#include "engine/render/texture.h"

namespace oncoming {

struct Bloom {
    bool active = true;
    float threshold = 1;  ///< In linear light, where sunlit white is about 1.
    float intensity = 0.5f;
    float blurSize = 1;
};

struct Vignette {
    bool active = true;
    float intensity = 0.2f;  ///< The share of light that the corners lose.
};

struct Tonemapping {
    bool active = true;
};

struct ColorAdjustments {
    bool active = true;
    float contrast = 0;    ///< -100..100
    float saturation = 0;  ///< The same; -100 is grey.
};

/// Smears the picture by the camera's own movement.
struct MotionBlur {
    bool active = false;
    float intensity = 0.5f;
};

struct ColorLookup {
    bool active = true;
    /// From `MakeColorTable`; null changes nothing.
    TexturePtr texture;
};

struct LensDistortion {
    bool active = true;
    float intensity = 0;  ///< -1..1; below 0 the edges are drawn outward, as at speed.
};

struct PostProcessing {
    /// The effects in force. A scene load takes away the colour table and the distortion, and leaves the rest.
    [[nodiscard]] static PostProcessing& Current();

    Bloom bloom;
    Vignette vignette;
    Tonemapping tonemapping;
    ColorAdjustments colorAdjustments;
    MotionBlur motionBlur;
    ColorLookup colorLookup;
    LensDistortion lensDistortion;
};

/// A table with a curve for each channel: what `grade` makes of every grey, both in sRGB. The curves must be
/// gentle, for they are followed by cubics.
[[nodiscard]] TexturePtr MakeColorTable(const std::function<Color(float grey)>& grade);

}  // namespace oncoming
