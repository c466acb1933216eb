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

struct Quality {
    static constexpr std::array<QualityLevel, 3> kLevels{{
        {0.32f, 0.55f, false, false, false},
        {0.75f, 0.85f, false, false, true},
        {1, 1, true, true, true},
    }};

    /// 0 to 2; anything else counts as the nearest.
    static inline PerRun<int, RunLevel::Engine> level{2};
    /// The scene is drawn at this share of the screen's size. The interface always has the full size.
    static inline PerRun<float, RunLevel::Engine> renderScale{1};
    /// Off, a scene keeps only the far haze that hides its edge.
    static inline PerRun<bool, RunLevel::Engine> fog{true};

    [[nodiscard]] static int Level() { return std::clamp<int>(level, 0, 2); }
    [[nodiscard]] static const QualityLevel& Current() { return kLevels[Level()]; }
};

}  // namespace oncoming
