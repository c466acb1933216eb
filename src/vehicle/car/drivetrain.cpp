#include "vehicle/car/drivetrain.h"

#include "engine/base/math.h"
#include "engine/base/time.h"

namespace oncoming {
namespace {

constexpr float kFirstGearSpeed = 58 / kKmhPerMetreASecond;
constexpr float kReverseSpeed = 45 / kKmhPerMetreASecond;
/// The top gear runs out a little past the speed limit.
constexpr float kTopGearReach = 1.05f;
/// The push fades out over this many m/s below the limit.
constexpr float kLimiterBand = 1;
/// Livelier than the figures would be on a real road.
constexpr float kLiveliness = 1.1f;
constexpr float kChangeSeconds = 0.16f;
constexpr float kPushWhileChanging = 0.35f;
constexpr float kLaunchRpm = 3200;
/// Share of the wheels' revs that the clutch passes on while it slips at a launch.
constexpr float kClutchBite = 0.3f;
constexpr float kRevRate = 14;

// Shares of the rev limit.
constexpr float kChangeUpGently = 0.6f;
constexpr float kChangeUpFlatOut = 0.97f;
constexpr float kChangeDownMargin = 0.14f;
constexpr float kPeakTorqueRevs = 0.7f;

/// m/s at the rev limit. The gears are spaced evenly up to the speed limit, whatever that is.
float ReachOf(int gear, const PerformanceLimits& limits) {
    const float top = limits.speed / kKmhPerMetreASecond * kTopGearReach;
    return Lerp(kFirstGearSpeed, top, static_cast<float>(gear) / (Drivetrain::kGearCount - 1));
}

float PushIn(int gear, float revs, const PerformanceLimits& limits) {
    constexpr float kLimitRadiansASecond = Drivetrain::kLimitRpm / 60 * 2 * kPi;
    const float offPeak = revs - kPeakTorqueRevs;
    return limits.torque * (1 - offPeak * offPeak) * kLiveliness * kLimitRadiansASecond / ReachOf(gear, limits);
}

}  // namespace

float Drivetrain::PushAtTopSpeed(const PerformanceLimits& limits) { return PushIn(kGearCount - 1, 1, limits); }

void Drivetrain::ForceGear(int gear, bool changing) {
    gear_ = std::clamp(gear, 0, kGearCount - 1);
    changeLeft_ = changing ? kChangeSeconds : 0;
}

void Drivetrain::ChooseGear(const PerformanceLimits& limits, const Load& load) {
    changeLeft_ = std::max(changeLeft_ - Time::kFixedStep, 0.0f);
    if (direction < 0) gear_ = 0;
    if (direction < 0 || IsChangingGear()) return;

    const float changeUpAt = Lerp(kChangeUpGently, kChangeUpFlatOut, load.throttle);
    if (gear_ + 1 < kGearCount && load.speed > ReachOf(gear_, limits) * changeUpAt && load.throttle > 0) {
        ForceGear(gear_ + 1, true);
    } else if (gear_ > 0 && load.speed < ReachOf(gear_ - 1, limits) * (changeUpAt - kChangeDownMargin)) {
        ForceGear(gear_ - 1, true);
    }
}

float Drivetrain::Step(const PerformanceLimits& limits, const Load& load) {
    ChooseGear(limits, load);
    const float speed = load.speed * static_cast<float>(direction);
    const float geared = std::abs(speed) / ReachOf(gear_, limits) * kLimitRpm;
    // The clutch slips from the launch revs until the wheels catch up, and spinning wheels take the revs up towards
    // the limit; either way the revs rise with the wheels.
    const float slipping = Lerp(kIdleRpm, kLaunchRpm, load.throttle) + kClutchBite * geared;
    const float spinning = Lerp(geared, kLimitRpm, load.throttle * load.wheelspin);
    rpm_ = Lerp(rpm_, std::min(std::max(slipping, spinning), kLimitRpm), Approach(kRevRate, Time::kFixedStep));

    const float limit = direction < 0 ? kReverseSpeed : limits.speed / kKmhPerMetreASecond;
    const float share =
        load.throttle * Clamp01((limit - speed) / kLimiterBand) * (IsChangingGear() ? kPushWhileChanging : 1);
    return PushIn(gear_, rpm_ / kLimitRpm, limits) * share * static_cast<float>(direction);
}

}  // namespace oncoming
