// The score of one drift, which grows faster with each second that it lasts.
#pragma once

#include <utility>

namespace oncoming {

class DriftCounter {
public:
    /// A drift goes on counting for 0.2 s after the last step in which the car slid.
    static constexpr int kGraceSteps = 10;
    static constexpr int kStepsPerSecond = 50;

    /// One physics step. Gives the score of a drift that has just ended, and otherwise 0.
    int Step(bool drifting) {
        driftSteps_ += drifting ? 1 : 0;
        graceLeft_ = drifting ? kGraceSteps : graceLeft_ - 1;
        if (graceLeft_ < 0) return std::exchange(*this, {}).score_;
        score_ += (driftSteps_ + kStepsPerSecond - 1) / kStepsPerSecond;
        return 0;
    }

    [[nodiscard]] int Score() const { return score_; }

private:
    int driftSteps_ = 0;
    int graceLeft_ = 0;
    int score_ = 0;
};

}  // namespace oncoming
