/*
 * Keeps the state of the tweens in one list, which `Run` extends and `AdvanceAll` steps. Handles
 * point to it weakly, so their setters do nothing once it is gone. Cancelling merely clears a
 * flag; removal waits for the end of `AdvanceAll`, which keeps its indices valid.
 */
#include "engine/base/tween.h"

#include "engine/base/failure.h"
#include "engine/base/math.h"

namespace oncoming {
namespace {

float Square(float x) { return x * x; }
float Cube(float x) { return x * x * x; }

/// A fall and three ever smaller hops.
float Bounce(float t) {
    // The four parabolas join at height 1, where `x` is 1, 2 and 2.5: at 2, for example, 0.25
    // squared plus 0.9375 is 1. The last one also ends at 1, with `x` at 2.75.
    const float x = t * 2.75f;
    if (x < 1) return Square(x);
    if (x < 2) return Square(x - 1.5f) + 0.75f;
    if (x < 2.5f) return Square(x - 2.25f) + 0.9375f;
    return Square(x - 2.625f) + 0.984375f;
}

}  // namespace

float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InOutQuart:
            // Both halves give 0.5 in the middle, as 8 times 0.5 to the fourth is 0.5.
            return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - 8 * std::pow(1 - t, 4.0f);
        case Ease::InBack:
            return 1 - Eased(Ease::OutBack, 1 - t);
        case Ease::InQuad:
            return Square(t);
        case Ease::OutQuad:
            return 1 - Square(1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * Square(t) : 1 - 2 * Square(1 - t);
        case Ease::OutCubic:
            return 1 - Cube(1 - t);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * Cube(t) : 1 - 4 * Cube(1 - t);
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InExpo:
            // The power alone would start at about 0.001, so zero is a case of its own.
            return t == 0 ? 0 : std::exp2(10 * (t - 1));
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::OutCirc:
            return std::sqrt(1 - Square(1 - t));
        case Ease::OutBack:
            // Starts at 1 - 2.7 + 1.7 = 0 and passes the target on the way: at 0.5 it is 1 -
            // 0.3375 + 0.425 = 1.0875.
            return 1 - 2.7f * Cube(1 - t) + 1.7f * Square(1 - t);
        case Ease::OutBounce:
            return Bounce(t);
    }
    return t;
}

struct Tween::State : Job {
    void Cancel() override { running = false; }
    [[nodiscard]] bool IsRunning() const override { return running; }

    void Advance(float step) {
        elapsed += step;
        // `elapsed` includes the delay: with a delay of 1 and 2 seconds to run, an `elapsed` of 2
        // is a share of 0.5.
        if (elapsed < delay) return;
        // A tween of zero seconds is at its last step straight away, so the division below is not
        // reached.
        const bool last = elapsed - delay >= seconds;
        apply(last ? 1 : Eased(ease, (elapsed - delay) / seconds));
        // `apply` may have cancelled this very tween, and then the completion must not run.
        if (!last || !running) return;
        // Cleared before the call, so the completion already sees the tween as ended.
        running = false;
        if (onComplete) onComplete();
    }

    std::function<void(float)> apply;
    std::function<void()> onComplete;
    Ease ease = Ease::Linear;
    float seconds = 0;
    float delay = 0;
    float elapsed = 0;
    bool running = true;
};

std::vector<std::shared_ptr<Tween::State>>& Tween::Running() {
    static std::vector<std::shared_ptr<State>> running;
    return running;
}

Tween Tween::Run(const Tracked& owner, float seconds, std::function<void(float)> apply) {
    // A copy of the pointer, not a reference into the list, which may move when it grows.
    const auto state = Running().emplace_back(std::make_shared<State>());
    state->apply = std::move(apply);
    state->seconds = seconds;
    owner.Adopt(state, Job::Kind::Tween);
    Tween tween;
    tween.state_ = state;
    return tween;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = state_.lock()) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto state = state_.lock()) state->delay = seconds;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (const auto state = state_.lock()) state->onComplete = std::move(action);
    return *this;
}

void Tween::Cancel() const {
    if (const auto state = state_.lock()) state->Cancel();
}

bool Tween::IsRunning() const {
    const auto state = state_.lock();
    return state && state->running;
}

void Tween::AdvanceAll(float seconds) {
    // Tweens that these start begin with the next frame.
    for (std::size_t i = 0, count = Running().size(); i < count; ++i) {
        // Refers to the state itself, which stays put when a callback starts a tween and the list
        // reallocates.
        State& state = *Running()[i];
        try {
            if (state.running) state.Advance(seconds);
        } catch (...) {
            // One that throws is stopped, or it could throw again each frame; the others still
            // advance.
            state.Cancel();
            ReportFailure(std::current_exception(), "a tween");
        }
    }
    std::erase_if(Running(), [](const auto& state) { return !state->running; });
}

}  // namespace oncoming
