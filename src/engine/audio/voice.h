// One clip on its way to the speakers. For `AudioSource`, not for game code.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"

namespace oncoming {

/// Sounds from construction to destruction. Without a sound device it keeps time in silence.
class Voice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        Vec3 direction;  ///< In the listener's space. Shorter than 1 spreads it over both ears; zero is flat.
    };

    Voice(SharedClip clip, bool loop, float volumeScale, const Settings& settings);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// False once the clip has ended.
    bool Advance(float seconds, const Settings& settings);

private:
    void Apply(const Settings& settings) const;

    SharedClip clip_;
    bool loop_;
    float volumeScale_;
    float secondsLeft_;
    unsigned source_ = 0;
};

}  // namespace oncoming
