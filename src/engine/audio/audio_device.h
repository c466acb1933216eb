// The sound card, or a stand-in from which a test can take what would have been heard.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"

namespace oncoming {

/// There is one at a time. A machine without sound gives silence, not a failure.
class AudioDevice {
public:
    explicit AudioDevice(bool offscreen);
    ~AudioDevice();

    /// Silences everything while the game is in the background.
    void SetPaused(bool paused);

    /// Offscreen only: mixes the next `seconds` of what is playing now. x is the left ear and y the right.
    [[nodiscard]] static std::vector<Vec2> Hear(float seconds);

    /// For `Voice`: the device's copy of a clip, kept for as long as the clip exists; 0 without a device.
    [[nodiscard]] static unsigned BufferOf(const SharedClip& clip);

private:
    struct State;

    static inline State* current_ = nullptr;
    std::unique_ptr<State> state_;
};

}  // namespace oncoming
