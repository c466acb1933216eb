#include "content/cars/running_gear.h"
#include "engine/audio/audio_device.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"
#include "vehicle/controls/player_controls.h"

namespace oncoming {
namespace {

using CarSound = EngineTest;

TEST_F(CarSound, TheEngineFollowsTheThrottleAndNothingClips) {
    struct Heard {
        float level = 0;
        float peak = 0;
    };
    const auto hear = [&](DriverInput input, float seconds) {
        PlayerControls::autopilot = input;
        Wait(seconds);
        Heard heard;
        const std::vector<Vec2> frames = AudioDevice::Hear(0.5f);
        for (const Vec2 frame : frames) {
            heard.level += std::abs(frame.x) / static_cast<float>(frames.size());
            heard.peak = std::max(heard.peak, std::abs(frame.x));
        }
        return heard;
    };
    Scene::Root().AddChild("Ground").Add<BoxCollider>(Vec3(4000, 2, 4000), -kUp);
    Build([](Object& car) { AddRunningGear(car, {}); });

    const Heard idle = hear({}, 1);
    const Heard flatOut = hear({.throttle = 1}, 10);
    const Heard everything = hear({.throttle = 1, .steer = 1, .handbrake = 1, .boost = 1}, 1);
    EXPECT_GT(idle.level, 0.01f);
    EXPECT_GT(flatOut.level, 2 * idle.level);
    EXPECT_LT(everything.peak, 1);
}

TEST(CarSounds, NoLoopClicksAtItsSeam) {
    using namespace CarSounds;
    std::vector loops{Squeal(), Wind(), Nitro(), Scrape(), Horn()};
    for (const EngineKind kind : {EngineKind::Four, EngineKind::Six, EngineKind::Eight}) {
        loops.insert(loops.end(), {CarSounds::Engine(kind).onLoad, CarSounds::Engine(kind).offLoad});
    }
    for (const SharedClip& loop : loops) {
        float largestStep = 0;
        for (std::size_t i = 1; i < loop->samples.size(); ++i) {
            largestStep = std::max(largestStep, std::abs(loop->samples[i] - loop->samples[i - 1]));
        }
        EXPECT_LE(std::abs(loop->samples.front() - loop->samples.back()), largestStep);
    }
}

}  // namespace
}  // namespace oncoming
