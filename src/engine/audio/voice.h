// One clip on its way to the speakers. For `AudioSource`, not for game code.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"

namespace oncoming {

/// Sounds from construction to destruction. Without a sound device it keeps time in silence.
/// A loop rises from silence, since its first sample need not be near zero, and every voice fades out when it is
/// destroyed, so that neither a start nor a stop clicks.
class Voice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        Vec3 direction;  ///< In the listener's space. Shorter than 1 spreads it over both ears; zero is flat.
    };

    /// Seconds in which a loop rises to its full level.
    static constexpr float kFadeIn = 0.03f;

    Voice(SharedClip clip, bool loop, float volumeScale, const Settings& settings);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// False once the clip has ended.
    bool Advance(float seconds, const Settings& settings);

private:
    void Apply(const Settings& settings);
    [[nodiscard]] bool HasBegun() const;

    SharedClip clip_;
    bool loop_;
    float volumeScale_;
    float secondsLeft_;
    float rise_;  ///< 0..1, of the fade-in.
    float peak_ = 0;
    float gain_ = 0;
    unsigned source_ = 0;
};

}  // namespace oncoming
