// The game's clock, in seconds.
#pragma once

#include <cstdint>

#include "engine/base/run.h"

namespace oncoming {

class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    /// Game time since the start; inside a physics step, the time of that step.
    [[nodiscard]] static double Now() { return inFixedStep_ ? fixedNow_ : now_; }
    /// The length of this frame; inside a physics step, `kFixedStep`.
    [[nodiscard]] static float DeltaTime() { return inFixedStep_ ? kFixedStep : delta_; }
    [[nodiscard]] static std::int64_t FrameCount() { return frame_; }
    [[nodiscard]] static bool InFixedStep() { return inFixedStep_; }
    /// How far this frame lies past the last physics step, in 0..1 of a step.
    [[nodiscard]] static float StepShare() { return static_cast<float>((now_ - fixedNow_) / kFixedStep); }

    /// For the game loop.
    static void BeginFrame(float seconds) {
        delta_ = seconds;
        now_ += seconds;
        ++frame_;
    }

    /// For the game loop: enters the next physics step, or returns false when this frame has had them all.
    static bool NextFixedStep() {
        inFixedStep_ = fixedNow_ + kFixedStep <= now_;
        if (inFixedStep_) fixedNow_ += kFixedStep;
        return inFixedStep_;
    }

private:
    static inline PerRun<double, RunLevel::Engine> now_;
    static inline PerRun<double, RunLevel::Engine> fixedNow_;
    static inline PerRun<float, RunLevel::Engine> delta_;
    static inline PerRun<std::int64_t, RunLevel::Engine> frame_;
    static inline PerRun<bool, RunLevel::Engine> inFixedStep_;
};

/// Held while the game deals with something that lives by the wall clock, such as a server.
/// A loop that would run game time as fast as it can keeps to real time while any exists.
class RealTimeHold {
public:
    RealTimeHold();
    RealTimeHold(const RealTimeHold&) : RealTimeHold() {}
    RealTimeHold& operator=(const RealTimeHold&) = default;
    ~RealTimeHold();

    [[nodiscard]] static bool Any();
};

}  // namespace oncoming
