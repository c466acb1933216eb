// The choices that hold for every car and for the chase camera. The game's settings write them.
#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/base/enum.h"
#include "engine/base/event.h"
#include "engine/base/run.h"

namespace oncoming {

/// The on-screen controls. `WithoutGas` steers with buttons and holds the throttle down for the player.
BOOST_DEFINE_ENUM_CLASS(MobileInputType, TouchScreen, Gyro, SteeringWheel, Joystick, WithoutGas)

/// The chase camera's views: from behind, near and far, and from the driver's seat. The numbers are saved.
BOOST_DEFINE_ENUM_CLASS(CameraMode, TPS, TPS2, FPS)

/// How cars handle: races grip and free drive slides.
enum class BehaviourPreset { Realistic = 0, Grip = 1, Drift = 2 };

/// The player's choices for cars and the chase camera. The game's settings hold them, and push the whole record when
/// one changes.
struct CarSettings {
    MobileInputType input = MobileInputType::TouchScreen;
    /// The chase camera swings with the tilt of the device.
    bool tiltCamera = false;
    /// The chase camera shakes with speed.
    bool cameraShake = false;
    bool particles = true;
    bool skidMarks = true;
    /// Degrees that a drag across half the screen turns the chase camera by.
    float orbitSpeed = 100;
};

/// What holds for every car now: the player's choices, and the state of the scene that the cars are in.
struct VehicleSettings {
    static void Apply(const CarSettings& settings) { chosen_ = settings; }
    [[nodiscard]] static const CarSettings& Chosen() { return chosen_; }

    /// Whether the on-screen controls are shown.
    static inline PerRun<bool> mobileControls{false};
    static inline PerRun<BehaviourPreset> preset{BehaviourPreset::Grip};
    /// While false, cars take no input and hold their brakes.
    static inline PerRun<bool> mayMove{true};
    /// Cars are exhibits: they stay where they are put, and their wheels keep the pose that they are given.
    static inline PerRun<bool> onDisplay{false};

    /// Engines; and tyres, wind, impacts, horn and passing cars.
    static inline PerRun<AudioMixer> engineMixer;
    static inline PerRun<AudioMixer> effectsMixer;

    /// The mode in which a chase camera wakes. It writes its new mode here, and raises the event.
    static inline PerRun<CameraMode> cameraMode{CameraMode::TPS};
    static inline PerRun<Event<CameraMode>> cameraModeChanged;

private:
    static inline PerRun<CarSettings> chosen_;
};

}  // namespace oncoming
