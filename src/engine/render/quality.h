// How much work goes into a frame.
#pragma once

#include <algorithm>
#include <array>

#include "engine/base/run.h"

namespace oncoming {

struct QualityLevel {
    /// Multiplies every distance at which a mesh is swapped for a simpler one or left out.
    float detailReach;
    /// Multiplies the fog's distances, so that it hides what is left out.
    float fogReach;
    bool sunShadows;
    bool smoothEdges;
    /// Off, the frame goes to the screen without bloom, blur or vignette, and floors mirror nothing.
    bool postProcessing;
};

/// The player's choices for drawing. The game's settings hold them, and push the whole record when one changes.
struct GraphicsSettings {
    /// 0 to 2; anything else counts as the nearest.
    int quality = 2;
    /// The scene is drawn at this share of the screen's size. The interface always has the full size.
    float renderScale = 1;
    /// Off, a scene keeps only the far haze that hides its edge.
    bool fog = true;
    bool bloom = true;
    bool vignette = true;
    /// The contrast and the tone curve of the post-processing.
    bool colorCorrection = true;
    bool motionBlur = false;
};

struct Quality {
    static constexpr std::array<QualityLevel, 3> kLevels{{
        {0.32f, 0.55f, false, false, false},
        {0.75f, 0.85f, false, false, true},
        {1, 1, true, true, true},
    }};

    static void Apply(const GraphicsSettings& settings) { settings_ = settings; }
    [[nodiscard]] static const GraphicsSettings& Settings() { return settings_; }
    [[nodiscard]] static int Level() { return std::clamp(settings_.quality, 0, 2); }
    [[nodiscard]] static const QualityLevel& Current() { return kLevels[Level()]; }

private:
    static inline PerRun<GraphicsSettings, RunLevel::Engine> settings_;
};

}  // namespace oncoming
