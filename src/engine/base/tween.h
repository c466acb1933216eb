// Values that move to a target over game time.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/ref.h"

namespace oncoming {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutCubic,
    InOutQuart,
    InBack,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutCirc,
    OutBack,
    OutBounce
};

/// Maps 0..1 to 0..1; the `Back` ones overshoot on the way.
[[nodiscard]] float Eased(Ease ease, float t);

/// A handle to a running tween. It ends with its owner, and a cancelled one runs no completion.
class Tween {
public:
    Tween() = default;

    /// Calls `apply` each frame with the eased share of `seconds` that has passed, and last with exactly 1.
    static Tween Run(const Tracked& owner, float seconds, std::function<void(float)> apply);

    template <class T, class Apply>
    static Tween Value(const Tracked& owner, T from, std::type_identity_t<T> to, float seconds, Apply apply) {
        return Run(owner, seconds, [=](float t) { apply(t == 1 ? to : from + (to - from) * t); });
    }

    static void CancelAll(const Tracked& owner) { owner.CancelJobs(Job::Kind::Tween); }

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween OnComplete(std::function<void()> action) const;
    void Cancel() const;
    [[nodiscard]] bool IsRunning() const;

    /// For the game loop.
    static void AdvanceAll(float seconds);

private:
    struct State;

    static std::vector<std::shared_ptr<State>>& Running();

    std::weak_ptr<State> state_;
};

}  // namespace oncoming
