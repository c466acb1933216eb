/*
 * Checks what a player hears by measuring samples. The tests with a car set a driver input, a horn
 * press or a collision, let time pass and then compare the recorded frames, while the last two
 * tests read the clips' samples directly. Many limits are relative to a reference taken in the
 * same test, such as the car idling or the horn held, so the reference has to be recorded before
 * the sound is changed. The input and the player's car are static state shared by the tests, which
 * the fixture clears at the end of each.
 */
#include "content/cars/car_template.h"
#include "content/data/car_table.h"
#include "content/sounds/interface_sounds.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "game/race/cars/vehicle_beep_manager.h"
#include "support/hearing_test.h"
#include "vehicle/controls/player_controls.h"
#include "vehicle/sound/car_noises.h"
#include "vehicle/sound/engine_sound.h"

namespace oncoming {
namespace {

class CarSound : public HearingTest {
protected:
    // Both are static and would outlive the test: the next one would start with this one's driver
    // input, or with a player's car that belongs to a scene already finished.
    ~CarSound() override {
        PlayerControls::autopilot.reset();
        CarController::activePlayerVehicle = nullptr;
    }

    static void AddRoad(Object& scene) {
        scene.AddChild("Ground").Add<MeshCollider>(MakeMesh(MeshBuilder().Floor({}, {8000, 8000}).Take()));
    }
    /// The first car of the table.
    static Object& AddCar(Object& scene) {
        // The lambda holds its own copy of the gear, so it doesn't depend on this local.
        const RunningGear gear = RunningGearOf(CarTable::Get().cars.begin()->first);
        return scene.Instantiate([=](Object& car) { AddRunningGear(car, gear); });
    }

    /// A car that stands with its engine off, so that only what a test makes it do is heard.
    CarController& SilentCar() {
        AddRoad(Scene::Root());
        CarController& car = *AddCar(Scene::Root()).Get<CarController>();
        Step();
        car.switches.engineRunning = false;
        Step(3);
        return car;
    }
};

TEST_F(CarSound, TheEngineFollowsTheThrottleAndNothingClips) {
    struct Heard {
        float level = 0;
        float peak = 0;
    };
    // What is heard during the first `seconds` is thrown away, so that the change of input has
    // settled; the half second after it is measured, on the x channel alone. The car carries over
    // between calls: the flat-out run begins from the idling car.
    const auto hear = [&](DriverInput input, float seconds) {
        PlayerControls::autopilot = input;
        std::ignore = Listen(seconds);
        Heard heard;
        const std::vector<Vec2> frames = AudioDevice::Hear(0.5f);
        for (const Vec2 frame : frames) {
            // Adds up to the mean of the absolute samples: frames of 0.2 and -0.4 give a level of
            // 0.3. With no frames the level stays 0, which fails the idle check below.
            heard.level += std::abs(frame.x) / static_cast<float>(frames.size());
            heard.peak = std::max(heard.peak, std::abs(frame.x));
        }
        return heard;
    };
    AddRoad(Scene::Root());
    AddCar(Scene::Root());

    const Heard idle = hear({}, 1);
    const Heard flatOut = hear({.throttle = 1}, 10);
    EXPECT_GT(idle.level, 0.01f);
    EXPECT_GT(flatOut.level, 2 * idle.level);
}

TEST_F(CarSound, WithTheCarSliderAtFullEverythingAtOnceStaysUnderFullScale) {
    // The limits below are meant for both mixers at volume 0. At another setting the result would
    // say nothing about them, so the test stops here.
    ASSERT_EQ(VehicleSettings::engineMixer.volume, 0);
    ASSERT_EQ(VehicleSettings::effectsMixer.volume, 0);
    AddRoad(Scene::Root());
    Object& car = AddCar(Scene::Root());
    Object& camera = car.AddChild("Camera");
    camera.SetLocalPosition({0, 2, -6});
    camera.Add<AudioListener>();
    PlayerControls::autopilot = DriverInput{.throttle = 1};
    Wait(8);
    // Steering, handbrake and boost come on top of full throttle at the speed gained in eight
    // seconds, so that their sounds overlap with the engine's.
    PlayerControls::autopilot = DriverInput{.throttle = 1, .steer = 1, .handbrake = 1, .boost = 1};
    const std::vector<Vec2> sliding = Listen(1);
    auto& noises = *car.Get<CarNoises>();
    // The collision is handed straight to the handler, so its strength is the same on each run and
    // the car needs nothing to hit. The drive goes on, and the crash is heard on top of it.
    noises.OnCollisionEnter({Scene::Root(), Vec3(0, 0, 1e5f), {}, {}});
    const std::vector<Vec2> crashing = Listen(1);
    EXPECT_LT(Peak(sliding), 1);
    EXPECT_LT(Peak(crashing), 1);
    // Keeps the test honest: a crash that made no sound would pass the upper limit too.
    EXPECT_GT(Peak(crashing), 0.5f);
}

TEST_F(CarSound, YourOwnCrashIsHeardAtFullWeightWhereverTheCameraIsFlung) {
    CarController& car = SilentCar();
    Object& camera = Scene::Root().AddChild("Camera");
    camera.Add<AudioListener>();
    // The camera is placed in world axes, 2 up and `metresAhead` along z from the car, and a step
    // passes before the crash so that the new place is in effect. The wait afterwards lets one
    // crash die away before the next is measured.
    const auto crash = [&](bool own, float metresAhead) {
        CarController::activePlayerVehicle = own ? Ref(car) : nullptr;
        camera.SetPosition(car.GetObject().Position() + Vec3(0, 2, metresAhead));
        Step();
        car.GetObject().Get<CarNoises>()->OnCollisionEnter({Scene::Root(), Vec3(0, 0, 1e5f), {}, {}});
        const float peak = Peak(Listen(0.5f));
        Wait(1.5f);
        return peak;
    };
    // The chase camera sits behind the car; a crash at 164 km/h flings it 49 m ahead.
    const float own = crash(true, -6);
    // The peaks below are divided by this one, so it must be well above zero for the ratios to
    // mean something.
    ASSERT_GT(own, 0.2f);
    // If the player's own crash peaks at 0.4 from behind, it must stay within 0.38 to 0.42 from 49
    // m ahead; another car's must come within 0.36 to 0.44 when near and stay below 0.1 when far.
    EXPECT_NEAR(crash(true, 49) / own, 1, 0.05f);
    EXPECT_NEAR(crash(false, -6) / own, 1, 0.1f) << "another car's crash, near";
    EXPECT_LT(crash(false, 49) / own, 0.25f) << "another car's crash, far off";
}

TEST_F(CarSound, TheHornStartsAndStopsWithoutAClick) {
    CarController& car = SilentCar();
    auto& horn = car.GetObject().Add<VehicleBeepManager>();
    horn.m_AudioSource = AddCarSound(car.GetObject(), CarSounds::Horn());
    horn.m_AudioSource->loop = true;

    InputManager::BeepTurnCondition(true);
    const std::vector<Vec2> pressed = Listen(0.1f);
    const std::vector<Vec2> held = Listen(0.5f);
    // The steady horn has steps of its own between samples. A click would stand out as a larger
    // one, so pressing and releasing may exceed this by a tenth at most.
    const float own = LargestStep(held);
    ASSERT_GT(own, 0.01f);
    InputManager::BeepTurnCondition(false);
    const std::vector<Vec2> released = Listen(0.2f);
    EXPECT_LT(Level(pressed, 1, 220), 0.1f * Level(held, 0, 4410)) << "rises from silence";
    EXPECT_LE(LargestStep(pressed), 1.1f * own);
    EXPECT_GT(Level(released, 1, 220), 0.5f * Level(held, -220, 220)) << "fades rather than stops dead";
    EXPECT_LE(LargestStep(released), 1.1f * own);
    // The fade must also end: the last 100 frames of the release are all but silent.
    EXPECT_LT(Peak({released.end() - 100, released.end()}), 1e-4f);
}

TEST_F(CarSound, LeavingTheSceneFadesTheCarOut) {
    Scene::Register("Road", [](Object& scene) {
        AddRoad(scene);
        AddCar(scene);
    });
    // The menu is empty, so what is still heard after loading it comes from the car left behind.
    Scene::Register("Menu", [](Object&) {});
    Scene::Load("Road");
    PlayerControls::autopilot = DriverInput{.throttle = 1, .boost = 1};
    Wait(3);
    const std::vector<Vec2> driving = Listen(0.5f);
    const float own = LargestStep(driving);
    ASSERT_GT(own, 0.01f);
    Scene::Load("Menu");
    const std::vector<Vec2> leaving = Listen(0.3f);
    EXPECT_GT(Level(leaving, 1, 220), 0.5f * Level(driving, -220, 220)) << "fades rather than stops dead";
    EXPECT_LE(LargestStep(leaving), 1.1f * own);
    EXPECT_LT(Peak({leaving.end() - 100, leaving.end()}), 1e-4f);
}

TEST_F(CarSound, InFirstGearTheRevsFollowTheWheelsFromTheLaunch) {
    AddRoad(Scene::Root());
    Object& object = AddCar(Scene::Root());
    Wait(1);
    const CarController& car = *object.Get<CarController>();
    const EngineSound& engine = *object.Find("Engine sound")->Get<EngineSound>();
    PlayerControls::autopilot = DriverInput{.throttle = 1};
    // Skips the moment of launch, so the first pitch is taken with the car already under throttle.
    Wait(0.3f);
    // Each quarter of a second of first gear is heard higher than the one before.
    std::vector<float> pitches;
    // Gear 0 is first gear. The cap of 80 readings, 20 seconds at four a second, ends the loop if
    // the car never changes up.
    while (car.drivetrain.Gear() == 0 && pitches.size() < 80) {
        pitches.push_back(engine.onLoad->pitch);
        Wait(0.25f);
    }
    ASSERT_GE(pitches.size(), 3);
    // Each reading must be over 1% above the last: after 1.00, a pitch of 1.01 still fails.
    for (std::size_t i = 1; i < pitches.size(); ++i) EXPECT_GT(pitches[i], pitches[i - 1] * 1.01f) << i;
    // At a quarter of a second each, 24 readings make the six seconds.
    EXPECT_LT(pitches.size(), 24) << "first gear takes no more than six seconds";
}

/// Every loop of the game, the music too.
std::vector<std::pair<std::string, SharedClip>> EveryLoop() {
    using namespace CarSounds;
    // The names only label failures. Each engine kind adds two loops to these six, one on load and
    // one off load.
    std::vector<std::pair<std::string, SharedClip>> loops{
        {"squeal", Squeal()}, {"wind", Wind()}, {"nitro", Nitro()},
        {"scrape", Scrape()}, {"horn", Horn()}, {"music", InterfaceSounds::MakeMusic()}};
    for (const EngineKind kind : {EngineKind::Four, EngineKind::Six, EngineKind::Eight}) {
        const std::string name = fmt::format("engine {}", static_cast<int>(kind));
        loops.emplace_back(name + " on load", CarSounds::Engine(kind).onLoad);
        loops.emplace_back(name + " off load", CarSounds::Engine(kind).offLoad);
    }
    return loops;
}

TEST(CarSounds, NoLoopClicksAtItsSeamOrCarriesAnOffset) {
    for (const auto& [name, loop] : EveryLoop()) {
        const std::vector<float>& samples = loop->samples;
        std::vector<float> steps;
        for (std::size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
        // Puts the median step in the middle without sorting the rest. The median is the yardstick
        // because a few steep steps hardly move it: at 0.01, the jump from the last sample back to
        // the first may be 0.04.
        std::ranges::nth_element(steps, steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2));
        const float median = steps[steps.size() / 2];
        EXPECT_LE(std::abs(samples.front() - samples.back()), 4 * median) << name;
        // Starting from 0.0 sums in double, so that rounding over a long clip doesn't blur a limit
        // as small as 1e-4.
        const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
        EXPECT_LT(std::abs(mean), 1e-4) << name;
    }
}

TEST(CarSounds, ANoiseLoopKeepsItsLevelWhereItWraps) {
    using namespace CarSounds;
    // Where a loop wraps, its end is blended into its start over the first 50 ms.
    constexpr std::size_t kWindow = AudioClip::kSampleRate / 20;
    for (const auto& [name, loop] : std::vector<std::pair<const char*, SharedClip>>{
             {"squeal", Squeal()}, {"wind", Wind()}, {"nitro", Nitro()}, {"scrape", Scrape()}}) {
        const std::vector<float>& samples = loop->samples;
        std::vector<float> levels;
        // Windows of 50 ms start every 12.5 ms and so overlap. The first covers exactly the
        // blended stretch, and one that would run past the end is left out.
        for (std::size_t start = 0; start + kWindow <= samples.size(); start += kWindow / 4) {
            float power = 0;
            for (std::size_t i = start; i < start + kWindow; ++i) power += samples[i] * samples[i];
            levels.push_back(std::sqrt(power / kWindow));
        }
        // Must be read before the sort, which moves the first window's level elsewhere.
        const float atTheSeam = levels.front();
        std::ranges::sort(levels);
        // With 80 windows this is index 8, so the seam must be at least as loud as the ninth
        // quietest.
        EXPECT_GE(atTheSeam, levels[levels.size() / 10]) << name << ": quieter than nine in ten stretches";
    }
}

}  // namespace
}  // namespace oncoming
