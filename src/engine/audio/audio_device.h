// The sound card, or a stand-in from which a test can take what would have been heard.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"

namespace oncoming {

/// There is one at a time. A machine without sound gives silence, not a failure.
///
/// It keeps the mix under full scale: from how loud each sound may be, its clip's loudest sample times its gain, it
/// reckons how loud they may be together, turns the whole mix down at once when that would pass full scale, and
/// back up slowly, so that nothing clips and the level does not pump after a loud knock.
class AudioDevice {
public:
    /// The loudest that the mix may reach.
    static constexpr float kCeiling = 0.95f;
    /// Seconds by which the device may play behind the game's clock.
    static constexpr float kLag = 0.1f;

    explicit AudioDevice(bool offscreen);
    ~AudioDevice();

    /// Silences everything while the game is in the background.
    void SetPaused(bool paused);
    /// Once a frame: fades out what has stopped, and lets the mix back up towards its full level.
    void Update(float seconds);

    /// Offscreen only: mixes the next `seconds` of what is playing now. x is the left ear and y the right.
    [[nodiscard]] static std::vector<Vec2> Hear(float seconds);
    /// What the whole mix is scaled by now to keep it under `kCeiling`; 1 when there is room.
    [[nodiscard]] static float MixGain();

    /// For `Voice`: the device's copy of a clip, kept for as long as the clip exists; no id without a device.
    struct Buffer {
        unsigned id = 0;
        float peak = 0;  ///< The clip's loudest sample.
    };
    [[nodiscard]] static Buffer BufferOf(const SharedClip& clip);
    /// For `Voice`: how loud a voice may be now, its clip's peak times its gain; 0 once it has stopped.
    static void SetLevel(const void* voice, float level);
    /// For `Voice`: takes over a playing source, fades it out from `gain` and deletes it.
    static void FadeOut(unsigned source, SharedClip clip, float gain, float peak);

private:
    struct State;

    static inline State* current_ = nullptr;
    std::unique_ptr<State> state_;
};

}  // namespace oncoming
