// A group of sources that are made louder or quieter together.
#pragma once

#include <cmath>

namespace oncoming {

/// It must outlive the sources that play through it.
struct AudioMixer {
    /// This level, and any below it, is silence.
    static constexpr float kSilence = -80;

    float volume = 0;  ///< Decibels.

    [[nodiscard]] float Gain() const { return volume > kSilence ? std::pow(10.0f, volume / 20) : 0; }
};

}  // namespace oncoming
