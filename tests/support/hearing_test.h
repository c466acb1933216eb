// A fixture that listens to the real mix, as a sound card would play it between frames.
#pragma once

#include "engine/audio/audio_device.h"
#include "support/engine_test.h"

namespace oncoming {

class HearingTest : public EngineTest {
protected:
    /// What is heard over that many seconds of frames, each mixed before the frame that follows it.
    std::vector<Vec2> Listen(float seconds) {
        std::vector<Vec2> heard;
        for (float time = 0; time < seconds; time += kFrame) {
            const std::vector<Vec2> frame = AudioDevice::Hear(kFrame);
            heard.insert(heard.end(), frame.begin(), frame.end());
            Step();
        }
        return heard;
    }

    /// The largest change from one sample to the next at the left ear: a click is a step far larger than the
    /// sound's own.
    static float LargestStep(const std::vector<Vec2>& frames) {
        float largest = 0;
        for (std::size_t i = 1; i < frames.size(); ++i) {
            largest = std::max(largest, std::abs(frames[i].x - frames[i - 1].x));
        }
        return largest;
    }

    /// The root-mean-square level at the left ear over `count` frames from `from`; from the end when negative.
    static float Level(const std::vector<Vec2>& frames, std::ptrdiff_t from, std::size_t count) {
        const std::size_t start =
            from < 0 ? frames.size() - static_cast<std::size_t>(-from) : static_cast<std::size_t>(from);
        float power = 0;
        for (std::size_t i = start; i < start + count; ++i) power += frames.at(i).x * frames.at(i).x;
        return std::sqrt(power / static_cast<float>(count));
    }

    static float Peak(const std::vector<Vec2>& frames) {
        float peak = 0;
        for (const Vec2 frame : frames) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
        return peak;
    }
};

}  // namespace oncoming
